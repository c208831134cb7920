#include "../icons.h"

void drawIcon115(IconGroup& group) { (void)group; }
