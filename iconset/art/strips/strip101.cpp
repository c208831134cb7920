// The main toolbar: 37 buttons of 20x19 on the grey face, composed from the
// shared toolbar motifs; objects that only this strip shows (computer,
// window, printer, magnifier, gears, keypad, clock, key, the word New) are
// drawn here.  Every picture keeps a margin of at least one pixel.
#include "../grid.h"
#include "../motifs/address_cards_tb.h"
#include "../motifs/arrows_tb.h"
#include "../motifs/binoculars_tb.h"
#include "../motifs/clipboard_tb.h"
#include "../motifs/folder_tb.h"
#include "../motifs/keyboard_hand_tb.h"
#include "../motifs/letter_arrows_tb.h"
#include "../motifs/letter_tb.h"
#include "../motifs/material_legend.h"
#include "../motifs/mailbox_tb.h"
#include "../motifs/notepad_tb.h"
#include "../motifs/page_tb.h"
#include "../motifs/pencil_tb.h"
#include "../motifs/red_x_tb.h"
#include "../motifs/scissors_tb.h"
#include "../motifs/sparkle_tb.h"
#include "../motifs/tray_tb.h"
#include "../motifs/tree_of_letters_tb.h"
#include "../motifs/two_pages_tb.h"
#include "../motifs/wrench_tb.h"
#include "../palette.h"
#include "../primitives.h"
#include "../strips.h"

namespace {

// whiteLit: the ramp with pure white on its lit side, for the boxes of
// shadedBox: the lit top and left edge is what a greyed button keeps of a box
// inside its silhouette.
pal::Ramp whiteLit(const pal::Ramp& ramp) { return pal::Ramp{pal::white, ramp.base, ramp.shade, ramp.line}; }

// clang-format off
const Grid kPrinter = {
    "....KKKKKKK.....",
    "....KwwwwwK.....",
    "....KwkkkwK.....",
    "..KKKKKKKKKKKK..",
    ".KhhhhhhhhhhhhK.",
    "KhhhhhhhhhhhhhsK",
    "KhbbbbbbbbbbgbsK",
    "KhbbbbbbbbbbbbsK",
    "KhbKKKKKKKKKKbsK",
    "KssKwwwwwwwwKssK",
    "KKKKwwwwwwwwKKKK",
    "...KwkkkkkkwK...",
    "...KwwwwwwwwK...",
    "...KwkkkkwwwK...",
    "...KKKKKKKKKK...",
};
// clang-format on

// clang-format off
const Grid kMagnifier = {
    "..KKKK....",
    ".KwwwwK...",
    "KwwwwwwK..",
    "KwwwwwcK..",
    "KwwwwwcK..",
    "KwwwwcCK..",
    ".KcCCCKD..",
    "..KKKKDDD.",
    ".......DDD",
    "........DD",
};
// clang-format on

// The gear: eight square teeth round a bold ring with a wide see-through
// hub ('o'), the tips of the lit teeth white.  Greyed, the ring and teeth stay one dark
// toothed ring round the open hub; a second, smaller gear beside it broke
// into specks there.
// clang-format off
const Grid kGear = {
    "....KKK....",
    ".KK.KhK.KK.",
    ".KhKKbKKsK.",
    "..KbbbbsK..",
    "KKKbooosKKK",
    "KhbbooosssK",
    "KKKbooosKKK",
    "..KbssssK..",
    ".KbKKsKKsK.",
    ".KK.KsK.KK.",
    "....KKK....",
};
// clang-format on

// The clock: a round white face in a dark ring, a mark at each quarter
// hour, and two hands from the middle, to twelve and to three, each
// stopping a pixel short of its mark, so that greyed the open face shows
// the marks and the hands and is a clock, not a magnifier's lens.
// clang-format off
const Grid kClock = {
    "...KKKKK...",
    ".KKwwKwwKK.",
    ".KwwwwwwwK.",
    "KwwwwHwwwwK",
    "KwwwwHwwwwK",
    "KKwwwHHHwKK",
    "KwwwwwwwwwK",
    "KwwwwwwwwwK",
    ".KwwwwwwwK.",
    ".KKwwKwwKK.",
    "...KKKKK...",
};
// clang-format on

// The pause sign: two upright bars, each a light-blue column with its dark
// edge on the far side, a column of background between them.
// clang-format off
const Grid kPauseBars = {
    "KK.KK",
    "bK.bK",
    "bK.bK",
    "bK.bK",
    "bK.bK",
    "bK.bK",
    "bK.bK",
    "bK.bK",
    "KK.KK",
};
// clang-format on

// Send and receive: one wide tray, its outgoing half green and its incoming
// half light blue, a light-blue arrow rising out of the green half and one
// coming down into the blue half.  The arrows stand a row apart in height
// so that each one's head sits beside the other's shaft, with background
// between them.
// clang-format off
const Grid kSendReceive = {
    "....................",
    "....................",
    ".....B..............",
    "....BHB.....BBBBB...",
    "...BHMSB....BHMSB...",
    "..BHMMMSB...BHMSB...",
    "..BBHMSBB...BHMSB...",
    "...BHMSB....BHMSB...",
    "...BHMSB...BBHMSBB..",
    "...BHMSB...BHMMMSB..",
    "...BHMSB....BHMSB...",
    "...BHMSB.....BHB....",
    ".K.BHMSB......B...B.",
    ".KhKKKKKKBBBBBBBBSB.",
    ".KhhhhhhhHHHHHHHHSB.",
    ".KhbbbbbbMMMMMMMMSB.",
    ".KhssssssSSSSSSSSSB.",
    ".KKKKKKKKBBBBBBBBBB.",
    "....................",
};
// clang-format on

// A sturdy key in the metal ramp: a round bow with a see-through hole
// ('o'), a shank two pixels wide (a lit and a shaded column, so that on a
// dark toolbar it shows as a bar and not as a thin light line) and a bit of
// two teeth.  Standing on end, as tall as the upright wrench, it keeps
// clear of the tree beside it.
// clang-format off
const Grid kKey = {
    "..KKKK..",
    ".KhhhbK.",
    "KhhKKbsK",
    "KhKooKsK",
    "KhKooKsK",
    "KbbKKssK",
    ".KbsssK.",
    "..KhsK..",
    "..KhsK..",
    "..KhsK..",
    "..KhsKK.",
    "..KhsbsK",
    "..KhsKKK",
    "..KhsK..",
    "..KhsKK.",
    "..KhsbsK",
    "..KKKKKK",
};
// clang-format on

// The word New on a white tag: one-pixel letters in mid tones stand off
// white paper, and the tag with its grey outline stands off a light and a
// dark-blue toolbar alike, so the letters keep their colours on any ground.
// The capital N stands a row taller than the small e and w, whose tops sit
// a row lower: letters all of one height read as NeW.
// clang-format off
const Grid kNewTag = {
    ".KKKKKKKKKKKKKKKK.",
    "KwwwwwwwwwwwwwwwwK",
    "KwNwwNwwwwwwwwwwwK",
    "KwNNwNwwewwOwwwOwK",
    "KwNwNNweeewOwwwOwK",
    "KwNwwNwewwwOwOwOwK",
    "KwNwwNwweewwOwOwwK",
    "KwwwwwwwwwwwwwwwwK",
    "KssssssssssssssssK",
    ".KKKKKKKKKKKKKKKK.",
};
// clang-format on

void paintComputerWindow(Image& img, int x, int y) {
  shadedBox(img, x, y, 16, 12, whiteLit(pal::metal));
  fillRect(img, x + 2, y + 2, 12, 8, pal::cyan.base);
  frameRect(img, x + 2, y + 2, 12, 8, pal::metal.line);
  // the window on the screen: title bar and white body
  frameRect(img, x + 4, y + 3, 8, 6, pal::navy.line);
  hline(img, x + 5, y + 4, 6, pal::blue.base);
  fillRect(img, x + 5, y + 5, 6, 3, pal::white);
  // stand
  fillRect(img, x + 6, y + 12, 4, 1, pal::metal.shade);
  shadedBox(img, x + 3, y + 13, 10, 3, whiteLit(pal::metal));
}

// The window's tell-tale parts are its caption (icon, text, buttons) and the
// frame; the arrow is bold enough to stay an arrow at 1x and stops one
// pixel short of the client corner so that it points into it rather than
// merging with the frame.
// clang-format off
const Grid kWindowCornerArrow = {
    "KKKKKKKKKKKKKKKKKK",
    "KNNNNNNNNNNNNNNNNK",
    "KnynNNNNNnnmmnmmnK",
    "KnynnnnnnnnmdnmdnK",
    "KKKKKKKKKKKKKKKKKK",
    "KwwwwwwwwwwwwwwwpK",
    "KwBBBBBBBwwwwwwwpK",
    "KwBhhhhBwwwwwwwwpK",
    "KwBhbbBwwwwwwwwwpK",
    "KwBhbbsBwwwwwwwwpK",
    "KwBhBbbsBwwwwwwwpK",
    "KwBBwBbbsBwwwwwwpK",
    "KwBwwwBbbsBwwwwwpK",
    "KwwwwwwBbbsBwwwwpK",
    "KwwwwwwwBBBBwwwwpK",
    "KppppppppppppppppK",
    "KKKKKKKKKKKKKKKKKK",
};
// clang-format on

void paintKeypad(Image& img, int x, int y) {
  shadedBox(img, x, y, 13, 17, whiteLit(pal::yellow));
  fillRect(img, x + 2, y + 2, 9, 3, pal::teal.line);  // the display
  hline(img, x + 3, y + 3, 5, pal::green.hi);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      int kx = x + 2 + col * 3, ky = y + 6 + row * 3;
      fillRect(img, kx, ky, 2, 2, pal::white);
      img.set(kx + 1, ky + 1, pal::yellow.shade);
    }
}

// pasteRinged: object (drawn on the toolbar face) over what the cell
// already holds, with a ring one pixel wide in the colour ring round it
// wherever it comes near another object, so that its dark outline and the
// other's do not run together.
void pasteRinged(Image& strip, int x, int y, const Image& object, Rgb ring) {
  auto inObject = [&](int u, int v) {
    return u >= 0 && v >= 0 && u < object.width && v < object.height && !(object.at(u, v) == pal::toolbarFace);
  };
  for (int v = -1; v <= object.height; ++v)
    for (int u = -1; u <= object.width; ++u) {
      bool near = false;
      for (int dv = -1; dv <= 1; ++dv)
        for (int du = -1; du <= 1; ++du) near = near || inObject(u + du, v + dv);
      if (inObject(u, v))
        strip.set(x + u, y + v, object.at(u, v));
      else if (near && !(strip.at(x + u, y + v) == pal::toolbarFace))
        strip.set(x + u, y + v, ring);
    }
}

// pasteApart: the ring is a gap of background.
void pasteApart(Image& strip, int x, int y, const Image& object) { pasteRinged(strip, x, y, object, pal::toolbarFace); }

// pasteOverWithWhite: the ring is pure white, the highlight that parts two
// objects, which a greyed button keeps open, so that the two stay apart
// there on every face.
void pasteOverWithWhite(Image& strip, int x, int y, const Image& object) {
  pasteRinged(strip, x, y, object, pal::white);
}

// partFromTray: whatever stands in the tray whose top left corner is (x, y)
// and whose width is w gets a white row just above the front panel, the
// highlight that parts it from the tray, so that a greyed button, which
// keeps only the white open, still shows the two apart.  Paint after the
// tray.
void partFromTray(Image& strip, const StripSpec& spec, int x, int y, int w) {
  for (int u = x + 3; u <= x + w - 4; ++u)
    if (!(strip.at(u, y + 1) == spec.background)) strip.set(u, y + 1, pal::white);
}

// The lit-side rim of the toolbars inside a cell's margin, for objects whose
// outline is one of the dark colours.  It is pure white: on a dark toolbar
// it shows as the light rim it is for, and a greyed button keeps it open,
// so that it does not thicken the object's greyed silhouette.
const Rgb kRim = pal::white;
void rimCell(Image& strip, const StripSpec& spec, int x, const Rgb* dark, int darkCount) {
  lightRim(strip, x + 1, 1, spec.cellWidth - 2, spec.cellHeight - 2, spec.background, dark, darkCount, kRim);
}

// The blue outline of the large binoculars, the arrows and the trays melts
// into a dark toolbar: they get the toolbars' light rim on their lit side.
const Rgb kBlueLine[] = {pal::blue.line};
void rimBlueLine(Image& strip, const StripSpec& spec, int x) { rimCell(strip, spec, x, kBlueLine, 1); }

// 0: send and receive: one tray of two halves under two arrows
void paintSendReceiveCell(Image& strip, const StripSpec& spec, int x) {
  paintGrid(strip, x, 0, kSendReceive,
            Legend{{'K', pal::green.line},
                   {'h', pal::white},
                   {'b', pal::green.base},
                   {'s', pal::green.shade},
                   {'B', pal::blueLight.line},
                   {'H', pal::white},
                   {'M', pal::blueLight.base},
                   {'S', pal::blueLight.shade}},
            "send and receive");
  // The rim on the lit side, as in 1 and 2: all round, the arrows' rims
  // would fill the gap between them on a dark toolbar.
  const Rgb lines[] = {pal::green.line, pal::blueLight.line};
  rimCell(strip, spec, x, lines, 2);
}

// 1: up out of the green tray
void paintSendCell(Image& strip, const StripSpec& spec, int x) {
  paintUpArrowTb(strip, x + 7, 3, pal::blueLight);
  paintTrayTb(strip, x + 2, 10, 16, pal::green);
  rimBlueLine(strip, spec, x);
}

// 2: bent down into the blue tray
void paintReceiveCell(Image& strip, const StripSpec& spec, int x) {
  paintBentDownArrowTb(strip, x + 3, 1, pal::blueLight);
  paintTrayTb(strip, x + 2, 10, 16, pal::blueLight);
  rimBlueLine(strip, spec, x);
}

// The two-way arrow over the two mailboxes of 3, its heads five rows tall
// at the ends of a three-row shaft.
// clang-format off
const Grid kMailboxesArrow = {
    "..K............K..",
    ".KhKKKKKKKKKKKKbK.",
    "KhbbbbbbbbbbbbbbsK",
    ".KsKKKKKKKKKKKKsK.",
    "..K............K..",
};
// clang-format on

// 3: two mailboxes joined by arrows: the two mailboxes side by side, their
// doors at the outer ends, the right one in front of the left one's back
// end and parted from it by white, under one bold two-way arrow across the
// button.  One above the other on the diagonal with an arrow in each free
// corner the boxes were small and the parts many, greyed a speckled
// cluster.  The light rim keeps the dark outlines on a black toolbar.
void paintJoinedMailboxesCell(Image& strip, const StripSpec& spec, int x) {
  paintGrid(strip, x + 1, 1, kMailboxesArrow, litMaterialLegend(pal::blueLight), "mailboxes arrow");
  paintSmallMailboxTb(strip, x + 1, 6, pal::metal, false);
  Image front = makeImage(kSmallMailboxTbWidth, kSmallMailboxTbHeight, pal::toolbarFace);
  paintSmallMailboxTb(front, 0, 0, pal::metal, true);
  pasteOverWithWhite(strip, x + 9, 6, front);
  const Rgb lines[] = {pal::blueLight.line, pal::metal.line, pal::red.line};
  rimCell(strip, spec, x, lines, 3);
}

// 4: window on a computer screen
void paintComputerCell(Image& strip, const StripSpec&, int x) { paintComputerWindow(strip, x + 2, 1); }

// 5: note pad, pencil, sparkle
void paintNewNoteCell(Image& strip, const StripSpec&, int x) {
  paintNotepadTb(strip, x + 4, 4, pal::blue, pal::white);
  paintPencilTb(strip, x + 8, 7, kSmallPencilTbSize);
  paintSparkleTb(strip, x + 1, 1);
}

// 6: letter, red arrow turning back
void paintReplyCell(Image& strip, const StripSpec&, int x) {
  paintLetterTb(strip, x + 6, 9);
  paintReplyArrowTb(strip, x + 2, 1, pal::red);
}

// 7: letter, two blue arrows out
void paintForwardCell(Image& strip, const StripSpec& spec, int x) {
  paintLetterTb(strip, x + 2, 6);
  paintOutArrowTb(strip, x + 11, 1, pal::blue);
  paintOutArrowTb(strip, x + 11, 11, pal::blue);
  rimBlueLine(strip, spec, x);
}

// 8: red X
void paintDeleteCell(Image& strip, const StripSpec&, int x) { paintRedXTb(strip, x + 4, 3); }

// 9: tree of small letters
void paintTreeCell(Image& strip, const StripSpec&, int x) { paintTreeOfLettersTb(strip, x + 2, 1); }

// 10: yellow pencil
void paintPencilCell(Image& strip, const StripSpec&, int x) { paintPencilTb(strip, x + 3, 2, kPencilTbSize); }

// 11: keyboard with a pointing hand
void paintKeyboardCell(Image& strip, const StripSpec&, int x) { paintKeyboardHandTb(strip, x + 1, 1); }

// 12: green wrench over a grey mailbox: the large mailbox across the
// button, its tunnel top, door and raised flag clear, and the upright
// wrench of 13 and 34 standing in front of its back end at the right,
// parted from it by white.  The wrench lying across the mailbox's foot made
// one mass with it, greyed a lump nobody could name.
void paintMailboxSetupCell(Image& strip, const StripSpec&, int x) {
  paintMailboxTb(strip, x + 1, 1, pal::metal);
  Image wrench = makeImage(kUprightWrenchTbWidth, kUprightWrenchTbHeight, pal::toolbarFace);
  paintUprightWrenchTb(wrench, 0, 0, pal::green);
  pasteOverWithWhite(strip, x + 11, 2, wrench);
}

// 13: cyan wrench with a yellow gear: the gear at the left, the wrench
// standing upright beside it on the right, its jaws at the top, each with
// its own outline and background between them.  With the wrench lying
// across the gear the two closed, greyed, into a tangle.
void paintGearsCell(Image& strip, const StripSpec&, int x) {
  Legend gearInks = litMaterialLegend(pal::yellow);
  gearInks.push_back({'o', pal::hole});
  paintGrid(strip, x + 1, 5, kGear, gearInks, "gear");
  paintUprightWrenchTb(strip, x + 11, 2, pal::cyan);
}

// 14: stack of address cards
void paintAddressBookCell(Image& strip, const StripSpec&, int x) { paintAddressCardsTb(strip, x + 2, 1); }

// 15: green note pad with a pencil
void paintNotesCell(Image& strip, const StripSpec&, int x) {
  paintNotepadTb(strip, x + 3, 3, pal::green, pal::white);
  paintPencilTb(strip, x + 8, 7, kSmallPencilTbSize);
}

// 16: yellow folder with a sparkle
void paintNewFolderCell(Image& strip, const StripSpec&, int x) {
  paintFolderTb(strip, x + 2, 5, pal::yellow);
  paintSparkleTb(strip, x + 12, 1);
}

// 17: folders over a blue tray: two folders lying one on the other, as the
// new folder lies, over a flat tray, the front one's foot parted from the
// tray's panel by white and clear of its walls, the back one's tab at the
// top left and the front one's below it, so that both show.  Standing
// upright in the tray, the pair greyed into a sheet of paper in a tray.
void paintFoldersOverTray(Image& strip, const StripSpec& spec, int x) {
  paintLyingFolderPairTb(strip, x + 1, 1, pal::yellow);
  paintFlatTrayTb(strip, x + 1, 12, 18, pal::blue);
  partFromTray(strip, spec, x + 1, 12, 18);
}

void paintFoldersTrayCell(Image& strip, const StripSpec& spec, int x) { paintFoldersOverTray(strip, spec, x); }

// 18: window, arrow to its top left corner
void paintWindowCornerCell(Image& strip, const StripSpec&, int x) {
  paintGrid(strip, x + 1, 1, kWindowCornerArrow,
            Legend{{'K', pal::navy.line},
                   {'N', pal::navy.hi},
                   {'n', pal::navy.base},
                   {'y', pal::yellow.base},
                   {'m', pal::metal.hi},
                   {'d', pal::metal.shade},
                   {'w', pal::white},
                   {'p', pal::paper.shade},
                   {'B', pal::blue.line},
                   {'h', pal::blue.hi},
                   {'b', pal::blue.base},
                   {'s', pal::blue.shade}},
            "window with corner arrow");
}

// 19: printer with a sheet coming out
void paintPrinterCell(Image& strip, const StripSpec&, int x) {
  paintGrid(strip, x + 2, 2, kPrinter,
            Legend{{'K', pal::metal.line},
                   {'h', pal::white},
                   {'b', pal::metal.base},
                   {'s', pal::metal.shade},
                   {'w', pal::white},
                   {'k', pal::metal.shade},
                   {'g', pal::green.base}},
            "printer");
}

// 20: page under a magnifying glass: the glass white inside its dark ring,
// tinted only on its far side, and set apart from the page by a gap, so that
// a greyed button shows a ring with its handle and not a dark wedge on the
// page's lines; the handle in mid grey, which shows on a black toolbar too.
void paintPreviewCell(Image& strip, const StripSpec&, int x) {
  paintPageTb(strip, x + 2, 1, 11, 15, pal::paper);
  paintPageLinesTb(strip, x + 2, 1, 11, 15, pal::metal.shade);
  Image glass = makeImage(10, 10, pal::toolbarFace);
  paintGrid(glass, 0, 0, kMagnifier,
            Legend{{'K', pal::metal.line},
                   {'w', pal::white},
                   {'c', pal::cyan.hi},
                   {'C', pal::cyan.base},
                   {'D', pal::metal.shade}},
            "magnifier");
  pasteApart(strip, x + 8, 8, glass);
}

// 21: letter, reply and forward arrows
void paintLetterArrowsCell(Image& strip, const StripSpec& spec, int x) {
  paintLetterArrowsTb(strip, x + 2, 1);
  rimBlueLine(strip, spec, x);
}

// 22: binoculars beside a tree of letters: the tree of two letters, as
// beside the wrench and the key, down the left and the foot, and the tall
// cut-down pair standing in the top right over the free corner, a column of
// background between them.  With a tiny first letter at the top, a trunk
// down the whole left edge and the pair squeezed in between, the picture
// read as crowded; the pair ends a row above the lower letter, so that the
// two do not touch.  The small pair, light all through, shows on a dark
// toolbar by its body; beside a second object its rim would break into
// specks in the gap between the two and close it.
void paintFindInTreeCell(Image& strip, const StripSpec&, int x) {
  paintSmallTreeOfLettersTb(strip, x + 1, 4);
  paintMiniBinocularsTb(strip, x + 9, 1);
}

// 23: binoculars
void paintFindCell(Image& strip, const StripSpec& spec, int x) {
  paintBinocularsTb(strip, x + 2, 2);
  rimBlueLine(strip, spec, x);
}

// 24, 25: binoculars, the right way up and upside down, under a bold curved
// arrow: the arrow arches over the pair from its tail at one side to its
// head coming down at the other, beside the pair's top, parted from it by
// white.  Only the arrow gets the rim: the pair's rim there would break into
// specks among the arrow's ends and the eyepieces.  Under a thin, short arc
// the small dark pair read as half a picture and the arrow's way was lost.
Image smallPair(bool upsideDown) {
  Image pair = makeImage(kSmallBinocularsTbWidth, kSmallBinocularsTbHeight, pal::toolbarFace);
  paintSmallBinocularsTb(pair, 0, 0, upsideDown);
  return pair;
}

void paintFindNextCell(Image& strip, const StripSpec& spec, int x) {
  paintShortCurvedArrowTb(strip, x + 3, 1, pal::blueLight, false);
  lightRim(strip, x + 1, 1, spec.cellWidth - 2, 6, spec.background, kBlueLine, 1, kRim);
  pasteOverWithWhite(strip, x + 1, 7, smallPair(false));
}

void paintFindPreviousCell(Image& strip, const StripSpec& spec, int x) {
  paintShortCurvedArrowTb(strip, x + 1, 1, pal::blueLight, true);
  lightRim(strip, x + 1, 1, spec.cellWidth - 2, 6, spec.background, kBlueLine, 1, kRim);
  pasteOverWithWhite(strip, x + 6, 7, smallPair(true));
}

// 26: folders with binoculars and a letter: the folder, cut down to the
// letter's width, at the top left, the small letter under it, and the pair
// at the right, a column of background between the pair and the other two
// and two rows between the folder and the letter.  With the folder across
// the top and the pair standing in front of its far end, the three read as
// one muddy shape.
void paintFindInFoldersCell(Image& strip, const StripSpec&, int x) {
  paintSmallFolderTb(strip, x + 1, 2, pal::yellow);
  paintSmallLetterTb(strip, x + 1, 11);
  paintMiniBinocularsTb(strip, x + 9, 4);
}

// 27: yellow keypad
void paintKeypadCell(Image& strip, const StripSpec&, int x) { paintKeypad(strip, x + 4, 1); }

// 28: cyan page of lines
void paintCyanPageCell(Image& strip, const StripSpec&, int x) {
  paintPageTb(strip, x + 4, 2, 12, 15, pal::cyan);
  // Each line of text has a white line under it, so that a greyed button,
  // which keeps only the white, still shows the lines on the sheet.
  paintPageLinesTb(strip, x + 4, 3, 12, 15, pal::white);
  paintPageLinesTb(strip, x + 4, 2, 12, 15, pal::cyan.line);
}

// 29-31: scissors, two pages, clipboard
void paintCutCell(Image& strip, const StripSpec&, int x) { paintScissorsTb(strip, x + 2, 1); }
void paintCopyCell(Image& strip, const StripSpec&, int x) { paintTwoPagesTb(strip, x + 2, 1); }
void paintPasteCell(Image& strip, const StripSpec&, int x) { paintClipboardTb(strip, x + 2, 1); }

// 32: clock with two pause bars: the clock's round face at the left with
// its light rim all round, so that the ring holds on a dark toolbar, and the
// pause sign standing on its own at the right, as tall as the face and level
// with it, a column of background beside the clock's rim.  Below the face's
// lower right the bars read as a magnifier's handle.
void paintClockCell(Image& strip, const StripSpec& spec, int x) {
  paintGrid(strip, x + 1, 4, kClock, Legend{{'K', pal::metal.line}, {'w', pal::white}, {'H', pal::metal.line}},
            "clock");
  paintGrid(strip, x + 14, 5, kPauseBars, Legend{{'K', pal::blue.line}, {'b', pal::blue.hi}}, "pause bars");
  // the bars' rim only over their tops: their light left edges show on a
  // dark toolbar by themselves, and a rim beside them joined them to the
  // clock's rim and shut the gap between them
  const Rgb barLines[] = {pal::blue.line};
  lightRim(strip, x + 13, 1, 6, 4, spec.background, barLines, 1, kRim);
  const Rgb clockLines[] = {pal::metal.line};
  lightHalo(strip, x + 1, 1, spec.cellWidth - 2, spec.cellHeight - 2, spec.background, clockLines, 1, kRim);
}

// 33: cyan wrench over folders and a tray: the folders over the tray as in
// 17, and the wrench standing upright in front of their far end, parted
// from them by white; the tray's far wall, which would show only as specks
// beside the wrench's handle, is left out, so that both tabs, the front
// one's flap and the tray's near wall stand clear at the left.  With the
// folders standing upright beside the wrench, the three merged into one
// mass.
void paintFolderSetupCell(Image& strip, const StripSpec& spec, int x) {
  paintFoldersOverTray(strip, spec, x);
  fillRect(strip, x + 14, 0, spec.cellWidth - 14, spec.cellHeight, spec.background);
  Image wrench = makeImage(kUprightWrenchTbWidth, kUprightWrenchTbHeight, pal::toolbarFace);
  paintUprightWrenchTb(wrench, 0, 0, pal::cyan);
  pasteOverWithWhite(strip, x + 11, 2, wrench);
}

// 34: cyan wrench beside a tree of letters
void paintTreeSetupCell(Image& strip, const StripSpec&, int x) {
  paintSmallTreeOfLettersTb(strip, x + 10, 2);
  paintUprightWrenchTb(strip, x + 1, 2, pal::cyan);
}

// 35: grey key beside a tree of letters (the plain metal ramp: outlined in
// its own dark grey, not black, with the light shank inside the outline
// standing off the button face)
void paintTreeKeyCell(Image& strip, const StripSpec&, int x) {
  paintSmallTreeOfLettersTb(strip, x + 10, 2);
  Legend keyInks = litMaterialLegend(pal::metal);
  keyInks.push_back({'o', pal::hole});
  paintGrid(strip, x + 1, 1, kKey, keyInks, "key");
}

// 36: the word New on its tag, the sparkle on the tag's corner
void paintNewTagCell(Image& strip, const StripSpec&, int x) {
  paintGrid(strip, x + 1, 8, kNewTag,
            Legend{{'K', pal::paper.line},
                   {'w', pal::white},
                   {'s', pal::paper.shade},
                   {'N', pal::red.base},
                   {'e', pal::green.shade},
                   {'O', pal::orange.shade}},
            "New");
  paintSparkleTb(strip, x + 12, 1);
}

// One painter per cell, in cell order; x is the cell's left column.
using CellPainter = void (*)(Image& strip, const StripSpec& spec, int x);
const CellPainter kCells[] = {
    paintSendReceiveCell,  paintSendCell,         paintReceiveCell,       paintJoinedMailboxesCell,
    paintComputerCell,     paintNewNoteCell,      paintReplyCell,         paintForwardCell,
    paintDeleteCell,       paintTreeCell,         paintPencilCell,        paintKeyboardCell,
    paintMailboxSetupCell, paintGearsCell,        paintAddressBookCell,   paintNotesCell,
    paintNewFolderCell,    paintFoldersTrayCell,  paintWindowCornerCell,  paintPrinterCell,
    paintPreviewCell,      paintLetterArrowsCell, paintFindInTreeCell,    paintFindCell,
    paintFindNextCell,     paintFindPreviousCell, paintFindInFoldersCell, paintKeypadCell,
    paintCyanPageCell,     paintCutCell,          paintCopyCell,          paintPasteCell,
    paintClockCell,        paintFolderSetupCell,  paintTreeSetupCell,     paintTreeKeyCell,
    paintNewTagCell,
};

}  // namespace

void drawStrip101(Image& strip) {
  const StripSpec& spec = *findStrip(101);
  const int count = int(sizeof kCells / sizeof kCells[0]);
  if (count != spec.cells)
    artProblem("strip101: " + std::to_string(count) + " cell painters for " + std::to_string(spec.cells) + " cells");
  for (int cell = 0; cell < count && cell < spec.cells; ++cell) kCells[cell](strip, spec, cellLeft(spec, cell));
}
