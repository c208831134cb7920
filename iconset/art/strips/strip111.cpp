// The wide list's small pictures: 32 x 15 cells with the picture standing
// in the left half, the middle or the right half, so that two columns of
// the list can share a cell.  Envelopes, page, card and computers come from
// the 16-pixel motifs (painted a row higher where their top row is empty);
// the rest is drawn here.
#include "../grid.h"
#include "../motifs/card16.h"
#include "../motifs/computer16.h"
#include "../motifs/envelope16.h"
#include "../motifs/page16.h"
#include "../motifs/red_x_tb.h"
#include "../palette.h"
#include "../primitives.h"
#include "../strips.h"

namespace {

// A 16-pixel list picture stands in the right half of a cell, from kHalf.
constexpr int kHalf = 16;

// paintShaded: a silhouette ('#') lit in the house style from its outline
// alone: the edge in ramp.line, the row under a top edge in ramp.hi, the
// row over a bottom edge in ramp.shade, the rest ramp.base.  Suits arrows
// and triangles, whose outline follows the shape exactly.
void paintShaded(Image& img, int x, int y, const Grid& shape, const pal::Ramp& ramp) {
  const int w = gridWidth(shape), h = gridHeight(shape);
  auto inside = [&](int i, int j) { return i >= 0 && j >= 0 && i < w && j < h && shape[size_t(j)][i] == '#'; };
  auto edge = [&](int i, int j) {
    return inside(i, j) && !(inside(i - 1, j) && inside(i + 1, j) && inside(i, j - 1) && inside(i, j + 1));
  };
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      if (!inside(i, j)) continue;
      Rgb c = ramp.base;
      if (edge(i, j))
        c = ramp.line;
      else if (edge(i, j - 1) || edge(i - 1, j))
        c = ramp.hi;
      else if (edge(i, j + 1) || edge(i + 1, j))
        c = ramp.shade;
      img.set(x + i, y + j, c);
    }
}

// clang-format off
const Grid kFlag = {
    "................",
    "...k............",
    "...pFFFFFFFFF...",
    "...pFhhhhhhrF...",
    "...pFhrrrrrrF...",
    "...pFrrrrrrsF...",
    "...pFrrrrrssF...",
    "...pFFFFFFFFF...",
    "...p............",
    "...p............",
    "...p............",
    "...p............",
    "...p............",
    "..ppp...........",
    "................",
};
// clang-format on
const Legend kFlagInks = {
    {'k', pal::gold.base}, {'p', pal::metal.line}, {'F', pal::red.line},
    {'h', pal::red.hi},    {'r', pal::red.base},   {'s', pal::red.shade},
};

// A glossy ball, lit from the top left with a white glint.
// clang-format off
const Grid kBall = {
    "...KKKKK...",
    ".KKhhhbbKK.",
    ".KhwwbbbbK.",
    "KhwwbbbbbsK",
    "KhwbbbbbbsK",
    "KhbbbbbbbsK",
    "KbbbbbbbbsK",
    "KbbbbbbbssK",
    ".KbbbbbssK.",
    ".KKsssssKK.",
    "...KKKKK...",
};
// clang-format on

// Concentric rings, the same round outline as the ball: a blue ring, a
// white one and a solid blue middle.  At real size one more ring and a dot
// in the middle ran together into a speckled disc.
// clang-format off
const Grid kRings = {
    "...KKKKK...",
    ".KKbbbbbKK.",
    ".KbbwwwbbK.",
    "KbbwwwwwbbK",
    "KbwwbbbwwbK",
    "KbwwbbbwwbK",
    "KbwwbbbwwbK",
    "KbbwwwwwbbK",
    ".KbbwwwbbK.",
    ".KKbbbbbKK.",
    "...KKKKK...",
};
// clang-format on

// A capital H in the house's outline: four-pixel stems and a bar across
// the middle, each a dark blue edge round a lit left column and a mid blue
// core, so that the letter is a strong blue on white and keeps its core on
// black, where its outline goes; a light rim round it would fill the
// counters and double the strokes.  (Plain strokes in the
// light and mid blue read pale on white.)
// clang-format off
const Grid kLetterH = {
    "KKKK...KKKK",
    "KhbK...KhbK",
    "KhbK...KhbK",
    "KhbKKKKKhbK",
    "KhbhhhhhbbK",
    "KhbbbbbbbsK",
    "KhbKKKKKbsK",
    "KhbK...KbsK",
    "KbsK...KbsK",
    "KKKK...KKKK",
};
// clang-format on

// clang-format off
const Grid kLeftArrow = {
    "...##........",
    "..###........",
    ".############",
    "#############",
    "#############",
    ".############",
    "..###........",
    "...##........",
};
// clang-format on

// clang-format off
const Grid kRightTriangle = {
    "#.....",
    "##....",
    "###...",
    "####..",
    "#####.",
    "######",
    "#####.",
    "####..",
    "###...",
    "##....",
    "#.....",
};
// clang-format on

// The expand and collapse boxes of a tree: a small square with a plus or a
// minus; 'P' is the upright of the plus, absent from the minus.  The
// highlighted box keeps the same mid-grey frame and is filled in the blue
// of a selection, so its frame shows on a light and on a dark list alike.
// clang-format off
const Grid kSignBox = {
    "KKKKKKKKK",
    "KwwwwwwwK",
    "KwwwPwwsK",
    "KwwwPwwsK",
    "KwSSSSSsK",
    "KwwwPwwsK",
    "KwwwPwwsK",
    "KwssssssK",
    "KKKKKKKKK",
};
// clang-format on

void paintSignBox(Image& img, int x, int y, bool plus, bool highlighted) {
  const Rgb sign = highlighted ? pal::white : pal::ink;
  const Legend legend = {
      {'K', pal::metal.shade},
      {'w', highlighted ? pal::blue.base : pal::white},
      {'s', highlighted ? pal::blue.shade : pal::paper.shade},
      {'S', sign},
      {'P', plus ? sign : (highlighted ? pal::blue.base : pal::white)},
  };
  paintGrid(img, x, y, kSignBox, legend, "strip111 sign box");
}

// A card crossed out: two strokes from near corner to near corner, two
// bright red pixels wide with a dark red edge, over the card's middle only
// so that its frame still shows round the cross; all edges first, then both
// fills, so that the strokes cross cleanly.
void paintCrossedCard(Image& img, int x, int y) {
  paintCard16(img, x, y);
  for (int r = 4; r <= 11; ++r) {
    int step = r - 4;
    for (int from : {x + 3 + step, x + 11 - step}) {
      img.set(from - 1, y + r, pal::red.line);
      img.set(from + 2, y + r, pal::red.line);
    }
  }
  for (int r = 4; r <= 11; ++r) {
    int step = r - 4;
    hline(img, x + 3 + step, y + r, 2, pal::red.base);
    hline(img, x + 11 - step, y + r, 2, pal::red.base);
  }
}

// A small letter card standing on a stand: the list's card (white, a red
// stamp at the top right, a grey line of writing beside it and two blue
// lines of address), cut down to ten by seven so that it is still plainly
// wider than tall, standing on a low black plinth two columns wider than
// the card either side.  The plinth's top edge is lit grey and the rest is
// edged in mid grey, so that it shows on a black list as well as on a white
// one.  (A card taller than wide in a black holder read as a page sticking
// out of a slot, a stamp or a tombstone.)
// clang-format off
const Grid kCardOnBase = {
    "................",
    "................",
    "..KKKKKKKKKKKK..",
    "..KwiiiwwwRRRK..",
    "..KwwwwwwwRrRK..",
    "..KwiiwwwwRRRK..",
    "..KwwBBBBBBBsK..",
    "..KwwBBBBBBwsK..",
    "..KKKKKKKKKKKK..",
    ".gLLLLLLLLLLLLg.",
    ".gkkkkkkkkkkkkg.",
    ".gggggggggggggg.",
    "................",
    "................",
    "................",
};
// clang-format on
const Legend kCardOnBaseInks = {
    {'K', pal::paper.line}, {'w', pal::white},       {'s', pal::paper.shade}, {'i', pal::metal.shade},
    {'R', pal::red.shade},  {'r', pal::red.base},    {'B', pal::blue.base},   {'k', pal::black},
    {'L', pal::metal.hi},   {'g', pal::metal.shade},
};

// The list's paper clip, lying on its side across the middle of the wide
// cell: one wire bent into a wide loop open to the right and, inside it, a
// narrower loop open to the left, the legs parallel with two pixels of
// background between them, so that the loops read as a clip's at real size
// and not as a squiggle.  The wire is a light core in the metal's dark
// outline, lit on the outer loop's top and left, so that on a dark list
// the core alone still draws the clip.
// clang-format off
const Grid kListClip = {
    "..KKKKKKKKKKKKKKKKKKKK......",
    ".KhhhhhhhhhhhhhhhhhhhhK.....",
    "KhKKKKKKKKKKKKKKKKKKKK......",
    "KhK.........................",
    "KhK.........................",
    "KhK...KKKKKKKKKKKKKKKKKKKK..",
    "KhK..KbbbbbbbbbbbbbbbbbbbbK.",
    "KhK...KKKKKKKKKKKKKKKKKKKKbK",
    "KhK......................KbK",
    "KhK......................KbK",
    "KhKKKKKKKKKKKKKKKKKKKKKKKKbK",
    ".KbbbbbbbbbbbbbbbbbbbbbbbbK.",
    "..KKKKKKKKKKKKKKKKKKKKKKKK..",
};
// clang-format on
const Legend kListClipInks = {{'K', pal::metal.line}, {'h', pal::metal.hi}, {'b', pal::metal.base}};

// The delete X faded: the red X's shape in muted rose, for a deletion that
// is only marked, not done.  A rose body inside a darker rose outline, so
// that it is plainly dimmer than the red X and still stands off a white
// list.
void paintFadedX(Image& img, int x, int y) {
  Image tile = makeImage(kRedXTbWidth, kRedXTbHeight, pal::magentaKey);
  paintRedXTb(tile, 0, 0);
  for (int j = 0; j < kRedXTbHeight; ++j)
    for (int i = 0; i < kRedXTbWidth; ++i) {
      Rgb c = tile.at(i, j);
      if (c == pal::magentaKey) continue;
      Rgb faded = c == pal::red.line ? pal::pink.shade : c == pal::red.hi ? pal::pink.hi : pal::pink.base;
      img.set(x + i, y + j, faded);
    }
}

Legend rampLegend(const pal::Ramp& r) {
  return {{'K', r.line}, {'h', r.hi}, {'b', r.base}, {'s', r.shade}, {'w', pal::white}, {'B', r.base}};
}

}  // namespace

void drawStrip111(Image& strip) {
  const StripSpec& spec = *findStrip(111);
  auto at = [&](int cell) { return cellLeft(spec, cell); };
  const int w = spec.cellWidth, h = spec.cellHeight, right = kHalf;
  paintEnvelope16Closed(strip, at(0) + right, 0, pal::green);
  paintLowEnvelope16Open(strip, at(1) + right, 0);
  const pal::Ramp text{pal::metal.hi, pal::metal.shade, pal::metal.line, pal::ink};
  paintLowPage16(strip, at(2) + right, 0, pal::paper, PageMarks::lines, 3, text);
  paintCard16(strip, at(3) + right, 0);
  paintCrossedCard(strip, at(4) + right, 0);
  paintGrid(strip, at(5), 0, kFlag, kFlagInks, "strip111 flag");
  paintGrid(strip, at(6) + right, 0, kCardOnBase, kCardOnBaseInks, "strip111 card on base");
  paintGrid(strip, at(7) + 2, 1, kListClip, kListClipInks, "strip111 paper clip");
  const pal::Ramp* balls[] = {&pal::red, &pal::yellow, &pal::green, &pal::blue};
  for (int i = 0; i < 4; ++i) paintGrid(strip, at(8 + i) + 2, 2, kBall, rampLegend(*balls[i]), "strip111 ball");
  paintGrid(strip, at(12) + kHalf - 5, h - 11, kLetterH, rampLegend(pal::blue), "strip111 H");
  paintGrid(strip, at(13) + w - 12, 2, kRings, rampLegend(pal::blue), "strip111 rings");
  paintFadedX(strip, at(14) + right + 2, 1);
  paintShaded(strip, at(15) + kHalf - 6, 1, kLeftArrow, pal::blue);
  paintSignBox(strip, at(16) + 3, 3, true, false);
  paintSignBox(strip, at(17) + 3, 3, false, false);
  paintSignBox(strip, at(18) + 3, 3, true, true);
  paintShaded(strip, at(19) + 5, 2, kRightTriangle, pal::blue);
  paintLowComputer16(strip, at(19) + right, 0, pal::green);
  paintLowComputer16(strip, at(20) + right, 0, pal::blue);
  // The blue arrow and triangle get the toolbars' light rim on their lit
  // side, so they show on a dark list too.
  const Rgb dark[] = {pal::blue.line, pal::navy.line};
  lightRim(strip, at(15) + 1, 1, w - 2, h - 2, spec.background, dark, 2, pal::metal.hi);
  lightRim(strip, at(19) + 1, 1, kHalf - 1, h - 2, spec.background, dark, 2, pal::metal.hi);
}
