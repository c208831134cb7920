#include "../icons.h"

void drawIcon118(IconGroup& group) { (void)group; }
