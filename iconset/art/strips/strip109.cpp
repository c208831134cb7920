// How to draw, review and write a strip: iconset/art/README.md.
#include "../strips.h"

void drawStrip109(Image& strip) { (void)strip; }
