#include "../strips.h"

void drawStrip114(Image& strip) { (void)strip; }
