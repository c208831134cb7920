#include "../strips.h"

void drawStrip103(Image& strip) { (void)strip; }
