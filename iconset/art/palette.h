#pragma once
#include "image.h"

// The one palette of the icon set.  Every material is a short ramp lit from
// the top left: hi (the highlight line just inside the outline on the lit
// side), base, shade (the side away from the light) and line (the outline, a
// dark shade of the material itself).  Pictures draw from these ramps only,
// so that all strips look drawn by one hand.  None of them is a strip's key
// colour: no 192,192,192 (the toolbar face), no 255,0,255.
namespace pal {

struct Ramp {
  Rgb hi, base, shade, line;
};

constexpr Ramp paper{rgb(255, 255, 255), rgb(240, 240, 236), rgb(208, 208, 200), rgb(96, 96, 104)};
constexpr Ramp metal{rgb(236, 236, 236), rgb(176, 176, 184), rgb(128, 128, 136), rgb(56, 56, 64)};
constexpr Ramp blue{rgb(136, 184, 255), rgb(48, 104, 224), rgb(24, 64, 168), rgb(8, 32, 104)};
constexpr Ramp navy{rgb(88, 112, 200), rgb(32, 48, 144), rgb(16, 24, 104), rgb(8, 8, 64)};
constexpr Ramp cyan{rgb(168, 240, 248), rgb(40, 184, 216), rgb(16, 128, 168), rgb(8, 72, 104)};
// blueLight: the blue ramp a step up, for blue bodies (arrows, trays) that
// must keep their shape on a dark toolbar, not only their rim.  Its outline
// stays the blue one so the shape still closes on white.
constexpr Ramp blueLight{cyan.hi, blue.hi, blue.base, blue.line};
constexpr Ramp teal{rgb(96, 200, 184), rgb(24, 144, 136), rgb(8, 104, 96), rgb(0, 64, 56)};
constexpr Ramp green{rgb(152, 232, 128), rgb(64, 176, 64), rgb(32, 128, 40), rgb(16, 80, 24)};
constexpr Ramp yellow{rgb(255, 244, 160), rgb(248, 208, 64), rgb(208, 152, 24), rgb(128, 80, 8)};
constexpr Ramp orange{rgb(255, 200, 120), rgb(248, 144, 32), rgb(200, 96, 16), rgb(120, 56, 8)};
constexpr Ramp red{rgb(255, 136, 120), rgb(216, 40, 32), rgb(160, 24, 16), rgb(96, 8, 8)};
constexpr Ramp pink{rgb(255, 200, 224), rgb(240, 128, 176), rgb(200, 72, 128), rgb(120, 32, 72)};
constexpr Ramp purple{rgb(200, 160, 240), rgb(136, 80, 200), rgb(96, 48, 152), rgb(56, 24, 96)};
constexpr Ramp brown{rgb(224, 168, 112), rgb(176, 112, 56), rgb(128, 72, 32), rgb(80, 40, 16)};
constexpr Ramp skin{rgb(255, 224, 188), rgb(240, 188, 140), rgb(200, 140, 96), rgb(128, 80, 48)};
constexpr Ramp gold{rgb(255, 236, 136), rgb(232, 184, 40), rgb(176, 128, 16), rgb(104, 64, 0)};
// mint: pale green paper (a tinted page); glow: the bright green of a
// moving highlight, light enough to read on the near-black animation ground.
constexpr Ramp mint{rgb(240, 255, 232), rgb(216, 244, 200), rgb(176, 216, 160), rgb(64, 112, 56)};
constexpr Ramp glow{rgb(200, 255, 184), rgb(64, 255, 96), rgb(24, 208, 64), rgb(8, 136, 40)};

constexpr Rgb black = rgb(0, 0, 0);
constexpr Rgb ink = rgb(32, 32, 40);        // text strokes and glyphs
constexpr Rgb white = rgb(255, 255, 255);   // paper and glints
constexpr Rgb sparkle = rgb(255, 248, 96);  // the "new item" star

// Key colours: the backgrounds of the strips, never used inside a picture.
constexpr Rgb toolbarFace = rgb(192, 192, 192);
constexpr Rgb magentaKey = rgb(255, 0, 255);
constexpr Rgb nightKey = rgb(4, 4, 4);

// hole: a deliberate see-through hole, closed all round by the picture (a
// scissors finger ring, a key's bow, the counter of a letter, a clip's
// loop).  A grid's legend marks such pixels with it; the finished strip
// holds the strip's key colour there, so that a host which paints its own
// background over the key shows it through the hole too.  It is never a
// colour of a finished strip or icon image.
constexpr Rgb hole = rgb(3, 250, 5);

// Greyed variants: the colour twin's silhouette with each colour mapped to
// grey by luminance, dark colours to 72..127 and light ones to 136..240.
Rgb greyed(Rgb c);

// ramps / rampCount: every ramp above, for the checks that keep each
// drawn pixel inside the palette.  A new ramp goes into this list too.
const Ramp* ramps();
int rampCount();
// loose: the single colours above that belong to no ramp.
const Rgb* looseColours();
int looseColourCount();

// The standard 16-colour palette, in index order.  4-bit icon images use
// these only, and the 8-bit colour tables start with them so that both
// depths share indices.
extern const Rgb standard16[16];

}  // namespace pal
