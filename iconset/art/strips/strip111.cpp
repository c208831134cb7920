#include "../strips.h"

void drawStrip111(Image& strip) { (void)strip; }
