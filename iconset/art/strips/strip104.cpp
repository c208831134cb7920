// How to draw, review and write a strip: iconset/art/README.md.
// The formatting bar: 16 x 15 buttons, so every picture is a grid drawn at
// that size; the text-style buttons keep their letters big and plain.
#include "../grid.h"
#include "../motifs/dropdown_tb.h"
#include "../motifs/page_pen_fmt.h"
#include "../palette.h"
#include "../primitives.h"
#include "../strips.h"

namespace {

// Text lines.
const Legend kText = {{'i', pal::ink}};

// Lines of differing length read as a list of paragraph styles; the first,
// doubled, is the heading.
// clang-format off
const Grid kStyleList = {
    "................",
    "................",
    ".iiiiiiii.......",
    ".iiiiiiii.......",
    "................",
    "................",
    ".iiiiii.........",
    "................",
    "................",
    ".iiiiiii........",
    "................",
    "................",
    ".iiiiii.........",
    "................",
    "................",
};
// clang-format on

// The letters B, I and U: heavy dark glyphs whose counters ('o') are filled
// with the white ring drawn round them, so the counters keep the letter's
// shape on a dark toolbar, where a see-through counter would be as dark as
// the ink.  The body stays the ink of text: a lighter one shows better on
// black but reads as a greyed button beside the black lines on grey.
const Legend kStyleLetter = {{'k', pal::ink}, {'o', pal::white}};

// clang-format off
const Grid kBold = {
    "................",
    "................",
    "...kkkkkkk......",
    "....kkoookk.....",
    "....kkoookk.....",
    "....kkoookk.....",
    "....kkkkkk......",
    "....kkoookk.....",
    "....kkooookk....",
    "....kkooookk....",
    "....kkoookk.....",
    "...kkkkkkk......",
    "................",
    "................",
    "................",
};
// clang-format on

// The slant steps one column every three rows, evenly, with wide serifs
// centred on the stem's ends, so it reads as a letter and not as a slash.
// clang-format off
const Grid kItalic = {
    "................",
    "................",
    "......kkkkkk....",
    "........kk......",
    "........kk......",
    "........kk......",
    ".......kk.......",
    ".......kk.......",
    ".......kk.......",
    "......kk........",
    "......kk........",
    "....kkkkkk......",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
const Grid kUnderline = {
    "................",
    "................",
    "...kkk...kkk....",
    "....kk...kk.....",
    "....kk...kk.....",
    "....kk...kk.....",
    "....kk...kk.....",
    "....kk...kk.....",
    "....kk...kk.....",
    ".....kkkkk......",
    "................",
    "..kkkkkkkkkk....",
    "................",
    "................",
    "................",
};
// clang-format on

// A painter's palette: white enamel inside a wooden rim two pixels thick,
// a kidney whose right lobe ends above the drop-down, its lower left lobe
// solid wood round the thumb hole ('o', see-through).  Three paints sit on
// the enamel in solid 2x2 dabs with white all round each and at least two
// pixels between them.  Nothing that carries the shape is one pixel thin: greyed,
// a one-pixel rim or ring beside its etched highlight broke into checkered
// speckle on a black face, where the thick rim stays a band round open
// enamel, the dabs stay spots and the thumb hole an opening in the wood.
// clang-format off
const Grid kPalette = {
    "..LLLLLLLLLLL...",
    ".LbbbbbbbbbbbLL.",
    "LbbwwwwwwwwwwbbL",
    "LbwwwwYYwwGGwwbL",
    "LbwwwwYYwwGGwwbL",
    "LbwRRwwwwwwwwbbL",
    "LbwRRwwwwwbbbbL.",
    "LbbwwwwbbbLLLL..",
    "LbbbbbbbL.......",
    "LbooobbL........",
    "LbooobbL........",
    "LbbbbbL.........",
    ".LLLLL..........",
    "................",
    "................",
};
// clang-format on
const Legend kPaletteInks = {
    {'L', pal::brown.line},  {'b', pal::brown.base}, {'w', pal::white}, {'R', pal::red.base},
    {'Y', pal::yellow.base}, {'G', pal::green.base}, {'o', pal::hole},
};

// Digits and bullets are drawn heavy, strokes two pixels wide, in the hand
// of the bar's B, I and U: a greyed button etches them in its shadow only,
// and on a beige or light face, where its white highlight hardly shows,
// one-pixel digits and ringed bullets faded to a trace.
// clang-format off
const Grid kNumbered = {
    "................",
    "................",
    "..nn............",
    ".nnn..iiiiiiiii.",
    "..nn............",
    "..nn............",
    ".nnnn.iiiiiii...",
    "................",
    ".nnn............",
    "...nn.iiiiiiiii.",
    "..nn............",
    ".nn.............",
    ".nnnn.iiiiii....",
    "................",
    "................",
};
// clang-format on
// The digits in the orange's shade, a mid tone that shows on a light and a
// dark toolbar without a rim, which would run the digits together.
const Legend kNumberedInks = {{'n', pal::orange.shade}, {'i', pal::ink}};

// Square bullets in the blue's mid tone, lit white at the top left, with
// no dark outline: the mid tone holds on a light toolbar and the white and
// the rim on a dark one.
// clang-format off
const Grid kBulleted = {
    "................",
    "................",
    "................",
    "..cbb...........",
    "..bbb.iiiiiiiii.",
    "..bbb...........",
    "................",
    "..cbb...........",
    "..bbb.iiiiiii...",
    "..bbb...........",
    "................",
    "..cbb...........",
    "..bbb.iiiiiiii..",
    "..bbb...........",
    "................",
};
// clang-format on
const Legend kBulletInks = {{'c', pal::white}, {'b', pal::blue.base}, {'i', pal::ink}};

// Indent buttons: the same text, the arrow says which way the middle lines
// move.
// clang-format off
const Grid kIndentLines = {
    "................",
    "................",
    ".iiiiiiiiiiiiii.",
    "................",
    "................",
    ".........iiiii..",
    "................",
    "................",
    ".........iiiiii.",
    "................",
    "................",
    ".........iiii...",
    "................",
    ".iiiiiiiiiiiii..",
    "................",
};
const Grid kArrowRight = {
    "...B...",
    "...BB..",
    "BBBBcB.",
    "BcccccB",
    "BBBBbB.",
    "...BB..",
    "...B...",
};
// clang-format on
// Outlined in the blue's mid tone round a pale core, as the bullets are: no
// dark step that would melt into a dark toolbar.  The core's lit part is
// pure white, so that greyed the arrow stays open and apart from the lines.
const Legend kArrowInks = {{'B', pal::blue.base}, {'c', pal::white}, {'b', pal::blue.hi}};

// The ridge of the hills ('r') and the sun's core ('c') in white, the light
// of the picture and what a greyed button keeps: greyed, the frame still
// holds the line of the hills and the sun.
// clang-format off
const Grid kLandscape = {
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kSSSSSSSSooSSk.",
    ".kSSSSSSSoccoSk.",
    ".kSSSSSSSoccoSk.",
    ".kSSSSSSSSooSSk.",
    ".kSSSSrSSSSSSSk.",
    ".kSSSrgrSSSSSSk.",
    ".kSSrggGrSSSrSk.",
    ".kSrggGGGrSrgrk.",
    ".krggGGGGGrggGk.",
    ".kggGGGGGGGGGdk.",
    ".kkkkkkkkkkkkkk.",
    "................",
    "................",
};
// clang-format on
Legend landscapeInks(Rgb sky, Rgb sun, Rgb core) {
  return {{'k', pal::metal.line},
          {'S', sky},
          {'o', sun},
          {'c', core},
          {'r', pal::white},
          {'g', pal::green.hi},
          {'G', pal::green.base},
          {'d', pal::green.shade}};
}

// clang-format off
const Grid kTable = {
    "................",
    ".LLLLLLLLLLLLL..",
    ".LhhhLhhhLhhhL..",
    ".LhhhLhhhLhhhL..",
    ".LLLLLLLLLLLLL..",
    ".LwwwLwwwLwwwL..",
    ".LwwwLwwwLwwwL..",
    ".LLLLLLLLLLLLL..",
    ".LwwwLwwwLwwwL..",
    ".LwwwLwwwLwwwL..",
    ".LLLLLLLLLLLLL..",
    ".LwwwLwwwLwwwL..",
    ".LwwwLwwwLwwwL..",
    ".LLLLLLLLLLLLL..",
    "................",
};
// clang-format on
// The rules in the paper's dark step, not black, as in the editor bar's table.
const Legend kTableInks = {{'L', pal::paper.line}, {'h', pal::blue.base}, {'w', pal::white}};

// The ring's eye ('o') is a see-through hole.
// clang-format off
const Grid kAnchor = {
    "................",
    "......NNN.......",
    ".....NoooN......",
    ".....NoooN......",
    "......NNN.......",
    "...NNNNNNNNN....",
    "......NbN.......",
    "......NbN.......",
    "......NbN.......",
    "..N...NbN...N...",
    "..NN..NbN..NN...",
    "...NN.NbN.NN....",
    "....NNNNNNN.....",
    "......NNN.......",
    "................",
};
// clang-format on
// In the blue's mid tone with a pale core, a step lighter than the text
// lines, so that with its rim it stands off a dark-blue toolbar too.
const Legend kAnchorInks = {{'N', pal::blue.base}, {'b', pal::blue.hi}, {'o', pal::hole}};

// A hammer laid slantwise, as a hammer is drawn and no letter is: a solid
// metal head across the top right, lit along its upper edge and its upper
// left end, and a straight wooden handle running down to the lower left
// at right angles to it, lit along its upper side.  The white lies only on
// the lit edges, never inside the head or between handle and outline, so
// that greyed the head stays one solid slab and the handle one clean bar,
// parted from the drop-down by a pixel of face.
// clang-format off
const Grid kHammer = {
    "................",
    "......www.......",
    ".....wbbbw......",
    "......Lbbbw.....",
    ".......Lbbbw....",
    "........Lbbmm...",
    ".......wrLbmL...",
    "......wrN.LL....",
    ".....wrN........",
    "....wrN.........",
    "...wrN..........",
    "..wrN...........",
    ".wrN............",
    ".NN.............",
    "................",
};
// clang-format on
const Legend kHammerInks = {
    {'L', pal::metal.line},  {'w', pal::white},      {'b', pal::metal.base},
    {'m', pal::metal.shade}, {'N', pal::brown.line}, {'r', pal::brown.base},
};

}  // namespace

void drawStrip104(Image& strip) {
  const StripSpec& spec = *findStrip(104);
  auto at = [&](int cell) { return cellLeft(spec, cell); };
  // Cells 0 and 1 stay plain face: the host shows them as spacer buttons.
  paintGrid(strip, at(2), 0, kStyleList, kText, "strip104 style list");
  paintDropDown(strip, at(2) + 9, 6, spec.background);
  paintGrid(strip, at(3), 0, kBold, kStyleLetter, "strip104 bold");
  paintGrid(strip, at(4), 0, kItalic, kStyleLetter, "strip104 italic");
  paintGrid(strip, at(5), 0, kUnderline, kStyleLetter, "strip104 underline");
  // The letters are ringed all round, so that on a dark toolbar the whole
  // letter shows as an outlined glyph and not only its top and left edges.
  const Rgb ink[] = {pal::ink};
  for (int cell : {3, 4, 5})
    lightHalo(strip, at(cell) + 1, 1, spec.cellWidth - 2, spec.cellHeight - 2, spec.background, ink, 1, pal::white);
  paintGrid(strip, at(6), 0, kPalette, kPaletteInks, "strip104 palette");
  paintDropDown(strip, at(6) + 9, 10, spec.background);
  paintGrid(strip, at(7), 0, kNumbered, kNumberedInks, "strip104 numbered");
  paintGrid(strip, at(8), 0, kBulleted, kBulletInks, "strip104 bulleted");
  paintGrid(strip, at(9), 0, kIndentLines, kText, "strip104 outdent lines");
  paintGridMirrored(strip, at(9) + 1, 5, kArrowRight, kArrowInks, "strip104 outdent arrow");
  paintGrid(strip, at(10), 0, kIndentLines, kText, "strip104 indent lines");
  paintGrid(strip, at(10) + 1, 5, kArrowRight, kArrowInks, "strip104 indent arrow");
  paintGrid(strip, at(11), 0, kLandscape, landscapeInks(pal::yellow.base, pal::orange.shade, pal::white),
            "strip104 yellow sky");
  // The two skies from opposite ends of the palette, a full yellow and a
  // deep blue, so the pair differs at a glance; under the blue sky a white
  // cloud instead of the sun.
  paintGrid(strip, at(12), 0, kLandscape, landscapeInks(pal::blue.base, pal::blue.base, pal::blue.base),
            "strip104 blue sky");
  // The cloud has two puffs over a round belly and stands clear of the hill
  // tops, so that greyed, where the sky is etched dark, it still reads as
  // a cloud and not as a wave breaking over the hills.
  const Grid cloud = {".ww.ww.", "wwwwwww", ".wwwww."};
  paintGrid(strip, at(12) + 7, 2, cloud, {{'w', pal::white}}, "strip104 cloud");
  paintGrid(strip, at(13), 0, kTable, kTableInks, "strip104 table");
  paintGrid(strip, at(14), 0, kAnchor, kAnchorInks, "strip104 anchor");
  paintGrid(strip, at(15), 0, kHammer, kHammerInks, "strip104 hammer");
  paintDropDown(strip, at(15) + 9, 10, spec.background);
  paintPagePen(strip, at(16) + 1, 0);
  // Text lines and the anchor get the toolbars' light rim on their
  // lit side, inside the cell's margin.
  const Rgb dark[] = {pal::ink, pal::black, pal::navy.base, pal::blue.line, pal::blue.shade, pal::blue.base};
  for (int cell : {2, 7, 8, 9, 10})
    lightRim(strip, at(cell) + 1, 1, spec.cellWidth - 2, spec.cellHeight - 2, spec.background, dark, 5, pal::white);
  lightRim(strip, at(14) + 1, 1, spec.cellWidth - 2, spec.cellHeight - 2, spec.background, dark, 6, pal::white);
}
