#include "../strips.h"

void drawStrip102(Image& strip) { (void)strip; }
