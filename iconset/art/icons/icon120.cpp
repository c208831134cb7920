#include "../icons.h"

void drawIcon120(IconGroup& group) { (void)group; }
