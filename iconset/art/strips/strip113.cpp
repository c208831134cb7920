#include "../strips.h"

void drawStrip113(Image& strip) { (void)strip; }
