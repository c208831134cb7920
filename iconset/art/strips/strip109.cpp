#include "../strips.h"

void drawStrip109(Image& strip) { (void)strip; }
