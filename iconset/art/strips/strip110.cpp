#include "../strips.h"

void drawStrip110(Image& strip) { (void)strip; }
