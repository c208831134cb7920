// How to draw, review and write a strip: iconset/art/README.md.
#include "../strips.h"

void drawStrip105(Image& strip) { (void)strip; }
