// How to draw, review and write a strip: iconset/art/README.md.
// The message editor's bar: 20 x 19 buttons.  Pictures it shares with the
// main bar (scissors, pages, clipboard, the letter) come from the motifs so
// the two bars show the same objects.
#include "../grid.h"
#include "../motifs/arrows_tb.h"
#include "../motifs/clipboard_tb.h"
#include "../motifs/dropdown_tb.h"
#include "../motifs/letter_arrows_tb.h"
#include "../motifs/letter_tb.h"
#include "../motifs/material_legend.h"
#include "../motifs/page_pen_fmt.h"
#include "../motifs/page_tb.h"
#include "../motifs/paper_clip.h"
#include "../motifs/pointing_hand_tb.h"
#include "../motifs/scissors_tb.h"
#include "../motifs/tray_tb.h"
#include "../motifs/two_pages_tb.h"
#include "../palette.h"
#include "../primitives.h"
#include "../strips.h"

namespace {

// The hourglass of a letter waiting to be sent later: wooden ends, sand
// in both bulbs and running through the neck.
// clang-format off
const Grid kHourglass = {
    "NNNNNNN",
    ".LwwwL.",
    ".LyyyL.",
    ".LyyyL.",
    "..LyL..",
    "..LyL..",
    ".LwywL.",
    ".LyyyL.",
    ".LyyyL.",
    "NNNNNNN",
};
// clang-format on
const Legend kHourglassInks = {
    {'N', pal::brown.line},
    {'L', pal::metal.line},
    {'w', pal::white},
    {'y', pal::yellow.base},
};

// A grid of cells with a red pen drawing on it.
// clang-format off
const Grid kGridPen = {
    "....................",
    "...............BB...",
    "..............BcbB..",
    ".............BcbB...",
    "..LLLLLLLLLLBcbB....",
    "..LwwwLwwwLBcbB.....",
    "..LwwwLwwwBcbBL.....",
    "..LwwwLwwBcbBwL.....",
    "..LLLLLLBcbBLLL.....",
    "..LwwwLBmmBwwwL.....",
    "..LwwwBmBwLwwwL.....",
    "..LwwwkBwwLwwwL.....",
    "..LLLLLLLLLLLLL.....",
    "..LwwwLwwwLwwwL.....",
    "..LwwwLwwwLwwwL.....",
    "..LwwwLwwwLwwwL.....",
    "..LLLLLLLLLLLLL.....",
    "....................",
    "....................",
};
// clang-format on
// The table's rules in the dark step of the paper they are drawn on, not in
// black, as every object is outlined in its own material.
const Legend kGridPenInks = {
    {'L', pal::paper.line}, {'w', pal::white},    {'B', pal::red.line}, {'c', pal::red.hi},
    {'b', pal::red.base},   {'m', pal::metal.hi}, {'k', pal::black},
};

// A page holding two text boxes, laid on the white sheet with its folded
// corner: each box a blue frame round a white field with a line of text
// in it, the first short beside the fold, the second wide with two lines.
// White stands between each frame and the page's edge and between the
// boxes, so that greyed they stay closed frames on the paper; frames that
// stood out past the page's edge read as bars, and greyed as a zigzag.
// clang-format off
const Grid kTextBoxes = {
    "....................",
    "....................",
    "....................",
    "....UUUUUUUUU.......",
    "....U.......U.......",
    "....U.kkkkk.U.......",
    "....U.......U.......",
    "....UUUUUUUUU.......",
    "....................",
    "....UUUUUUUUUUUU....",
    "....U..........U....",
    "....U.kkkkkkkk.U....",
    "....U..........U....",
    "....U.kkkkk....U....",
    "....U..........U....",
    "....UUUUUUUUUUUU....",
    "....................",
    "....................",
    "....................",
};
// clang-format on
const Legend kTextBoxInks = {{'k', pal::ink}, {'U', pal::blue.base}};

// The page sent on: a narrow page of text with a blue pen writing on it,
// the pen coming in over the page's top right corner from outside, and
// beside it, over the lower two thirds of the button, two bold blue heads
// pointing right, the second standing on the point of the first, eleven
// rows tall.  The heads are lit as the set's arrows are, white just inside
// their left edges and a white rim over their upper edges, the body in the
// light blue, so that they keep their whole shape on a black toolbar; a
// column of background parts them from the page, and the rim stops short
// of the notch between the heads, which stays open.  (Beside the wider page of the
// formatting bar's button the heads could be only nine rows tall and read
// as a crowded speck.)
// clang-format off
const Grid kPagePenSent = {
    ".............",
    "..........BB.",
    ".........BcbB",
    ".LLLLLLLBcbB.",
    ".LwwwwwBcbB..",
    ".LwiiiBcbB...",
    ".LwwwBcbB....",
    ".LwwBmmB.....",
    ".LwBmBsL.....",
    ".LikwwsL.....",
    ".LwwwwsL.....",
    ".LwiiisL.....",
    ".LwwwwsL.....",
    ".LwiiisL.....",
    ".LwwwwsL.....",
    ".LwiiwsL.....",
    ".LsssssL.....",
    ".LLLLLLL.....",
    ".............",
};
const Grid kSendOnArrows = {
    ".W...W.....",
    ".KW..KW....",
    ".KKW.KKW...",
    ".KhK.KhKW..",
    ".KhbKKhbKW.",
    ".KhbbKhbbKW",
    ".KhbbKhbbbK",
    ".KhbsKhbsK.",
    ".KhsKKhsK..",
    ".KsK.KsK...",
    ".KK..KK....",
    ".K...K.....",
};
// clang-format on

// Undo: an arc over the top ending in a head that points down on the left.
// clang-format off
const Grid kUndo = {
    "..................",
    "..................",
    ".......BBBBBB.....",
    ".....BBBccccBBB...",
    "....BBccbbbbccBB..",
    "....BcbbBBBBcbcB..",
    "....BcbBB..BBcbB..",
    ".BBBBcbBBB..BcbB..",
    ".BccccbbbbB.BcbB..",
    ".BBbbbbbbBB.BcbB..",
    "..BBbbbbBB..BcbB..",
    "...BBbbBB...BcbB..",
    "....BBBB....BcbB..",
    "............BcbB..",
    "............BBBB..",
    "..................",
    "..................",
    "..................",
    "..................",
};
// clang-format on
// Redo: the undo arrow turned round, drawn on its own rather than mirrored
// so that its highlights stay on the top and left like every other picture.
// clang-format off
const Grid kRedo = {
    "..................",
    "..................",
    ".....BBBBBB.......",
    "...BBBccccBBB.....",
    "..BBccbbbbccBB....",
    "..BcbbBBBBcbbB....",
    "..BcbBB..BBcbB....",
    "..BcbB..BBBcbBBBB.",
    "..BcbB.BccccbbbbB.",
    "..BcbB.BBbbbbbbBB.",
    "..BcbB..BBbbbbBB..",
    "..BcbB...BBbbBB...",
    "..BcbB....BBBB....",
    "..BcbB............",
    "..BBBB............",
    "..................",
    "..................",
    "..................",
    "..................",
};
// clang-format on
Legend arrowInks(const pal::Ramp& r) { return {{'B', r.line}, {'c', pal::white}, {'b', r.base}}; }
// Dark red: the red ramp's body in its darkest outline, built as the undo
// is (white lit side, the light rim outside), so the pair reads as one pair
// and the redo keeps its body on a black toolbar.
const pal::Ramp kDarkRed{pal::red.hi, pal::red.base, pal::red.line, pal::red.line};

// Text lines for the three alignment buttons: lengths per row, placed by
// the caller to the left, centre or right of the same box.  Three rows
// apart, so each line keeps the light rim above it that shows it on a dark
// toolbar.
const int kLineLengths[] = {14, 10, 14, 8, 12};
enum class Align { left, centre, right };
void alignedLines(Image& img, int cellX, Align how) {
  const int left = 3, width = 14;
  for (int i = 0; i < 5; ++i) {
    int n = kLineLengths[i];
    int x = how == Align::left ? left : how == Align::right ? left + width - n : left + (width - n) / 2;
    hline(img, cellX + x, 3 + 3 * i, n, pal::ink);
  }
}

// Rows of dots set as a list: each row led by a round black bullet with a
// glint, its text a dotted line, so the rows read as the lines of a list and
// not as a grid of squares.  The rim of the toolbars is drawn in the grid:
// on the bullets' lit side and as a line over each dotted row, since a rim
// between the dots would fill the gaps that make them dots.
// clang-format off
const Grid kDottedList = {
    "....................",
    "....rr..............",
    "...rkkr..rrrrrrrrr..",
    "..rkwkk..k.k.k.k.k..",
    "..rkkkk.............",
    "...rkk..............",
    "....................",
    "....rr..............",
    "...rkkr..rrrrr......",
    "..rkwkk..k.k.k......",
    "..rkkkk.............",
    "...rkk..............",
    "....................",
    "....rr..............",
    "...rkkr..rrrrrrr....",
    "..rkwkk..k.k.k.k....",
    "..rkkkk.............",
    "...rkk..............",
    "....................",
};
// clang-format on
const Legend kDottedListInks = {{'k', pal::ink}, {'w', pal::white}, {'r', pal::white}};

// Pink dotted lines, each led by a blue mark: the mark a lit square box
// like a bullet, the dots square blocks of two by two a pixel apart, in the
// pink's mid tone, so that they hold their colour at real size on every
// ground and do not read as the one-pixel dots of the list beside it.  The
// marks are drawn a step lighter than the blue ramp, so that they still
// show on a dark toolbar.
void markedDottedLines(Image& img, int cellX) {
  const pal::Ramp mark{pal::white, pal::blue.hi, pal::blue.hi, pal::blue.shade};
  for (int row = 0; row < 3; ++row) {
    int y = 2 + 5 * row;
    shadedBox(img, cellX + 2, y, 4, 4, mark);
    for (int x = 7; x < 18; x += 3) fillRect(img, cellX + x, y + 1, 2, 2, pal::pink.shade);
  }
}

// Spelling: the letters ABC over a red tick, the letters in the heavy hand
// of the formatting bar's B, I and U: dark strokes ringed all round by the
// pale rim, their counters ('o') filled with it, so that on a dark toolbar
// the word shows as dark letters on a pale ground.
// clang-format off
const Grid kSpelling = {
    "....................",
    "....................",
    "...kkk..kkk....kkk..",
    "..kkokk.kkok.kk.....",
    "..kkokk.kkk..kk.....",
    "..kkkkk.kkok.kk.....",
    "..kk.kk.kkok.kk.....",
    "..kk.kk.kkk....kkk..",
    "....................",
    "...............RRRR.",
    "..............RRccR.",
    ".............RRcbRR.",
    "......RRRR..RRcbRR..",
    "......RccRRRRcbRR...",
    "......RRccRRcbRR....",
    ".......RRcccbRR.....",
    "........RRcbRR......",
    ".........RRRR.......",
    "....................",
};
// clang-format on
const Legend kSpellingInks = {
    {'k', pal::ink}, {'o', pal::white}, {'R', pal::red.line}, {'c', pal::red.hi}, {'b', pal::red.base},
};

// A page with a floppy disk in front: the file is saved.  The disk's body
// is the light blue of the arrows, not navy, so that it keeps its shape on a
// dark toolbar; the grey shutter with its slot and the white label each
// keep an outline or an edge of their own against it.
// clang-format off
const Grid kPageDisk = {
    "....................",
    ".LLLLLLLLL..........",
    ".LwwwwwwwLL.........",
    ".LwwwwwwwLsL........",
    ".LwwwwwwwLLLL.......",
    ".LwiiiiiiwwsL.......",
    ".LwwwwwwwwwsL.......",
    ".LwiiiiiiwwsL.......",
    ".LwwwwwwwNNNNNNNNN..",
    ".LwiiiiwwNhNmmkmNbN.",
    ".LwwwwwwwNhNmmkmNbN.",
    ".LwwwwwwwNhNNNNNNbN.",
    ".LwwwwwwwNhbbbbbbdN.",
    ".LwwwwwwwNhbwwwwbdN.",
    ".LwwwwwwwNhbwiiwbdN.",
    ".LsssssssNhbwwwwbdN.",
    ".LLLLLLLLNhdddddddN.",
    ".........NNNNNNNNNN.",
    "....................",
};
// clang-format on
const Legend kPageDiskInks = {
    {'L', pal::paper.line},     {'w', pal::white},      {'s', pal::paper.shade},    {'i', pal::metal.shade},
    {'N', pal::blueLight.line}, {'h', pal::white},      {'b', pal::blueLight.base}, {'d', pal::blueLight.shade},
    {'m', pal::white},          {'k', pal::metal.line},
};

// The letters in the orange's shade, a mid tone that stands as far from the
// grey face as from a dark-blue toolbar or a white one, so they read on all
// of them without a rim (a rim runs one-pixel letters together).
// clang-format off
const Grid kHtml = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "..k.k.kkk.k...k.k...",
    "..k.k..k..kk.kk.k...",
    "..kkk..k..k.k.k.k...",
    "..k.k..k..k...k.k...",
    "..k.k..k..k...k.kkk.",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
};
// clang-format on

// clang-format off
const Grid kFace = {
    "..LLLL..",
    ".LHHHHL.",
    "LHHHHHHL",
    "LHhsssHL",
    "LwksswkL",
    "LhswwsdL",
    ".LsssdL.",
    "..LLLL..",
};
// clang-format on
Legend faceInks(const pal::Ramp& hair) {
  return {{'L', pal::skin.line},  {'H', hair.base}, {'h', pal::skin.hi},   {'s', pal::skin.base},
          {'d', pal::skin.shade}, {'k', pal::ink},  {'m', pal::red.shade}, {'w', pal::white}};
}

}  // namespace

void drawStrip103(Image& strip) {
  const StripSpec& spec = *findStrip(103);
  auto at = [&](int cell) { return cellLeft(spec, cell); };
  paintLetterTb(strip, at(0) + 2, 9);
  paintUpArrowTb(strip, at(0) + 9, 1, pal::green);

  // The letter stands in the outgoing tray, which is wider than the letter
  // so that its green walls show on both sides and the two never read as
  // one green envelope; the tray's walls and front come in front.
  paintLetterTb(strip, at(1) + 4, 1);
  paintTrayTb(strip, at(1) + 1, 6, 18, pal::green);
  paintDropDown(strip, at(1) + 13, 14, spec.background);

  paintLetterTb(strip, at(2) + 1, 9);
  paintGrid(strip, at(2) + 12, 2, kHourglass, kHourglassInks, "strip103 hourglass");

  paintGrid(strip, at(3), 0, kGridPen, kGridPenInks, "strip103 grid with pen");
  paintPageTb(strip, at(4) + 2, 1, 16, 17, pal::paper);
  paintGrid(strip, at(4), 0, kTextBoxes, kTextBoxInks, "strip103 text boxes");
  paintPaperClip(strip, at(5) + 3, 1, spec.background);
  paintGrid(strip, at(6) + 2, 0, kUndo, arrowInks(pal::blue), "strip103 undo");
  paintGrid(strip, at(7) + 1, 0, kRedo, arrowInks(kDarkRed), "strip103 redo");
  paintScissorsTb(strip, at(8) + 2, 1);
  paintTwoPagesTb(strip, at(9) + 2, 1);
  paintClipboardTb(strip, at(10) + 2, 1);
  alignedLines(strip, at(11), Align::centre);
  alignedLines(strip, at(12), Align::left);
  alignedLines(strip, at(13), Align::right);
  paintGrid(strip, at(14), 0, kDottedList, kDottedListInks, "strip103 dotted list");
  markedDottedLines(strip, at(15));
  paintPointingHandUpTb(strip, at(16) + 5, 1);
  paintGrid(strip, at(17), 0, kSpelling, kSpellingInks, "strip103 spelling");
  paintGrid(strip, at(18), 0, kPagePenSent, pagePenInks(), "strip103 page with pen");
  Legend sendOnInks = litMaterialLegend(pal::blueLight);
  sendOnInks.push_back({'W', pal::white});
  paintGrid(strip, at(18) + 8, 6, kSendOnArrows, sendOnInks, "strip103 send-on arrows");
  paintGrid(strip, at(19), 0, kPageDisk, kPageDiskInks, "strip103 page with disk");
  paintGrid(strip, at(20), 0, kHtml, {{'k', pal::orange.shade}}, "strip103 html");
  paintGrid(strip, at(21) + 1, 10, kFace, faceInks(pal::brown), "strip103 face left");
  paintGrid(strip, at(21) + 11, 10, kFace, faceInks(pal::gold), "strip103 face right");
  // The lighter blue of the same arrow on the main bar, so its body and
  // not only its rim shows on a dark toolbar.
  paintCurvedArrowTb(strip, at(21) + 2, 1, pal::blueLight);
  paintLetterArrowsTb(strip, at(22) + 2, 1);
  // The glyphs and thin dark shapes get the light rim of the toolbars.
  const Rgb dark[] = {pal::ink, pal::metal.line, pal::blue.line};
  for (int cell : {11, 12, 13, 15})
    lightRim(strip, at(cell), 0, spec.cellWidth, spec.cellHeight, spec.background, dark, 3, pal::white);
  const Rgb ink[] = {pal::ink};
  lightHalo(strip, at(17) + 1, 1, spec.cellWidth - 2, 8, spec.background, ink, 1, pal::white);
  // So do the blue arrows, whose dark outline melts into a dark toolbar.
  const Rgb blueLine[] = {pal::blue.line};
  for (int cell : {6, 21, 22})
    lightRim(strip, at(cell) + 1, 1, spec.cellWidth - 2, spec.cellHeight - 2, spec.background, blueLine, 1, pal::white);
  const Rgb redLine[] = {kDarkRed.line};
  // The redo's rim as the undo's, except in the gap between its tail and its
  // head, which faces the light here: a rim there would close the gap.
  lightRim(strip, at(7) + 1, 1, spec.cellWidth - 2, 5, spec.background, redLine, 1, pal::white);
  lightRim(strip, at(7) + 1, 6, 6, spec.cellHeight - 7, spec.background, redLine, 1, pal::white);
  lightRim(strip, at(7) + 12, 6, 7, 1, spec.background, redLine, 1, pal::white);
}
