#include "../icons.h"

void drawIcon121(IconGroup& group) { (void)group; }
