#include "../strips.h"

void drawStrip106(Image& strip) { (void)strip; }
