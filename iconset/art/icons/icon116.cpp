#include "../icons.h"

void drawIcon116(IconGroup& group) { (void)group; }
