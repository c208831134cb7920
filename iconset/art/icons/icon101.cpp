#include "../icons.h"

void drawIcon101(IconGroup& group) { (void)group; }
