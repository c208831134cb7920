#include "../icons.h"

void drawIcon117(IconGroup& group) { (void)group; }
