#include "../strips.h"

void drawStrip107(Image& strip) { (void)strip; }
