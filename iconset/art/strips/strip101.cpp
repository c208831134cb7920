#include "../strips.h"

void drawStrip101(Image& strip) { (void)strip; }
