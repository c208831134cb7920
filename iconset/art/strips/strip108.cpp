#include "../strips.h"

void drawStrip108(Image& strip) { (void)strip; }
