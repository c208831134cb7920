#include "../strips.h"

void drawStrip112(Image& strip) { (void)strip; }
