#include "../icons.h"

void drawIcon119(IconGroup& group) { (void)group; }
