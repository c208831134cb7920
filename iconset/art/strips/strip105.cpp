#include "../strips.h"

void drawStrip105(Image& strip) { (void)strip; }
