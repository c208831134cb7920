#include "../strips.h"

void drawStrip104(Image& strip) { (void)strip; }
