// The mail list's small pictures: computers, cards and mailboxes, then the
// folders of the tree in pairs (a picture and its open or filled state), and
// the two envelopes.  Shared objects come from the 16-pixel motifs; what
// only this strip holds (the pencil, globe and clock in a tray, the folder
// outline) is drawn here.
#include <cstdlib>

#include "../grid.h"
#include "../motifs/binoculars16.h"
#include "../motifs/card16.h"
#include "../motifs/computer16.h"
#include "../motifs/envelope16.h"
#include "../motifs/folder16.h"
#include "../motifs/mailbox16.h"
#include "../motifs/recycle_bin16.h"
#include "../motifs/sparkle16.h"
#include "../motifs/tray16.h"
#include "../palette.h"
#include "../primitives.h"
#include "../strips.h"

namespace {

// The folder motif's size, for the outline drawn from it.
constexpr int kFolderSize = 16;

// A yellow pencil lying on the rising diagonal of an n x n box, point at
// the bottom left.  Worked out along and across its axis so that every part
// is a regular 45-degree band: along runs from 0 at the point, across from
// -2 (the lit upper left side) to 2.
void paintPencil(Image& img, int x, int y, int n) {
  const int end = 2 * (n - 1) - 1;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      int along = i - j + (n - 1), across = i + j - (n - 1);
      if (std::abs(across) > 2 || along > end) continue;
      int half = along < 2 ? 0 : along < 5 ? along / 2 : 2;
      if (std::abs(across) > half) continue;
      Rgb c;
      if (along < 2)
        c = pal::paper.line;  // the lead, in the sheet's ink to save a colour
      else if (std::abs(across) == half || along == end)
        c = pal::yellow.line;
      else if (along < 5)
        c = pal::skin.base;
      else if (along < end - 2)
        c = across < 0 ? pal::yellow.hi : across == 0 ? pal::yellow.base : pal::yellow.shade;
      else
        c = pal::pink.base;
      img.set(x + i, y + j, c);
    }
}

// The globe of the newsgroups: a blue sea lit from the top left with green
// land masses, and white dots along the equator and a meridian for its
// grid, so that it reads as a globe and not as a plain ball or a window.
// clang-format off
const Grid kGlobe = {
    "..KKKKK..",
    ".KhhbGGK.",
    "KhbgggbsK",
    "KbgggwGsK",
    "KwbgwbwsK",
    "KbbbwGGsK",
    "KbbbgggsK",
    ".KsbwgsK.",
    "..KKKKK..",
};
// clang-format on
const Legend kGlobeInks = {
    {'K', pal::blue.line},  {'w', pal::white},      {'h', pal::blue.hi},     {'b', pal::blue.base},
    {'s', pal::blue.shade}, {'g', pal::green.base}, {'G', pal::green.shade},
};

// A round clock face, the long hand up and the short one to the right, with
// ticks at the other quarters.  Its dark outline has a ring of metal round
// it, a bezel, so that the white face keeps its round edge on a black list
// where the dark outline alone goes.
// clang-format off
const Grid kClock = {
    "...RRRRR...",
    ".RRKKKKKRR.",
    ".RKwwkwwKR.",
    "RKwwwkwwwKR",
    "RKwwwkwwwKR",
    "RKkwwkkwkKR",
    "RKwwwwwwsKR",
    "RKwwwwwwsKR",
    "RRKwwkssKRR",
    ".RRKKKKKRR.",
    "...RRRRR...",
};
// clang-format on
const Legend kClockInks = {
    {'R', pal::metal.base}, {'K', pal::navy.line}, {'w', pal::white}, {'s', pal::paper.shade}, {'k', pal::ink},
};

// The tray pairs: the plain tray, and the same tray holding a sheet.
// Whatever stands in it is painted between the tray's back and its front,
// so that it stands in the hollow and the front panel hides its foot.  The
// globe and the clock fill the tray, and a sheet squeezed in beside them
// only read as a stripe or a lump; their twin is the same
// picture sunk a row into the tray with a star in the room freed at the top
// left, as the list's binoculars are marked.
enum class InTray { nothing, pencil, globe, clock };

// Beside a pencil the sheet is a page standing behind it, wide enough that
// its corner and top edge show as paper and not as a striped bar.
void paintBackSheet(Image& img, int x) {
  const int left = x + 1, top = 3, w = 11, h = 9;
  fillRect(img, left, top, w, h, pal::white);
  frameRect(img, left, top, w, h, pal::paper.line);
  // the folded top left corner
  img.set(left, top, pal::magentaKey);
  img.set(left + 1, top, pal::paper.line);
  img.set(left, top + 1, pal::paper.line);
  hline(img, left + 2, top + 3, 3, pal::paper.line);
  hline(img, left + 2, top + 5, 3, pal::paper.line);
}

void paintTrayCell(Image& img, int x, const pal::Ramp& ramp, InTray what, bool withSheet) {
  bool beside = what != InTray::nothing;
  bool round = what == InTray::globe || what == InTray::clock;
  int sink = withSheet && round ? 1 : 0;
  paintTray16Back(img, x, 0, ramp);
  if (withSheet && beside && !round) paintBackSheet(img, x);
  if (withSheet && !beside) paintTraySheet16(img, x + 4, 0);
  switch (what) {
    case InTray::nothing:
      break;
    case InTray::pencil:
      paintPencil(img, x + 5, 1, 10);
      break;
    case InTray::globe:
      paintGrid(img, x + 6, 1 + sink, kGlobe, kGlobeInks, "strip110 globe");
      break;
    case InTray::clock:
      paintGrid(img, x + 4, 1 + sink, kClock, kClockInks, "strip110 clock");
      break;
  }
  // The star in front of the round thing's rim, which reaches under it;
  // beside the smaller globe it stands a row lower, over the tray's back
  // edge, so that no pocket of background is shut in between the star, the
  // globe and the edge.
  if (withSheet && round) paintListSparkle16(img, x + 1, what == InTray::globe ? 2 : 1);
  paintTray16(img, x, 0, ramp);
}

// A folder drawn as its outline only, the inside left as background: a
// place for folders rather than a folder.  Taken from the folder motif so it
// matches the coloured folders: its outline in dark grey with a light line
// just inside it all round (where the folder has its highlight and its
// shade), so the shape shows evenly on a light and on a dark list,
// and everything within marked as a hole, so the host's background shows
// through.
void paintFolderOutline(Image& img, int x, bool open) {
  const pal::Ramp marker{pal::ink, pal::sparkle, pal::ink, pal::black};
  Image folder = makeImage(kFolderSize, kFolderSize, pal::magentaKey);
  paintFolder16(folder, 0, 0, marker, open);
  for (int j = 0; j < kFolderSize; ++j)
    for (int i = 0; i < kFolderSize; ++i) {
      Rgb c = folder.at(i, j);
      if (c == pal::magentaKey) continue;
      img.set(x + i, j, c == pal::black ? pal::metal.line : c == pal::ink ? pal::metal.hi : pal::hole);
    }
}

}  // namespace

void drawStrip110(Image& strip) {
  const StripSpec& spec = *findStrip(110);
  auto at = [&](int cell) { return cellLeft(spec, cell); };
  const int w = spec.cellWidth, h = spec.cellHeight;
  // the small computer in the lower right corner, inside the margin
  paintSmallComputer16(strip, at(0) + w - 1 - kSmallComputer16Width, h - 1 - kSmallComputer16Height);
  paintCard16(strip, at(1), 0);
  paintCard16Greyed(strip, at(2), 0);
  // cell 3 stays empty
  paintMailbox16(strip, at(4), 0, pal::red);
  paintMailbox16(strip, at(5), 0, pal::metal);
  paintMailbox16(strip, at(6), 0, pal::red);
  paintMailbox16(strip, at(7), 0, kLightRedMailbox16);
  const pal::Ramp* screens[] = {&pal::cyan, &pal::navy, &pal::red, &pal::yellow};
  for (int i = 0; i < 4; ++i) paintComputer16(strip, at(8 + i), 0, *screens[i]);

  for (int v = 0; v < 2; ++v) {
    bool variant = v == 1;
    paintTrayCell(strip, at(12 + v), pal::blueLight, InTray::nothing, variant);
    paintTrayCell(strip, at(14 + v), pal::green, InTray::nothing, variant);
    paintTrayCell(strip, at(16 + v), pal::green, InTray::pencil, variant);
    paintTrayCell(strip, at(18 + v), pal::green, InTray::globe, variant);
    paintTrayCell(strip, at(20 + v), pal::green, InTray::clock, variant);
    paintRecycleBin16(strip, at(22 + v), 0, variant);
    const pal::Ramp* folders[] = {&pal::blue, &pal::green, &pal::metal, &pal::yellow, &pal::red};
    for (int f = 0; f < 5; ++f) paintFolder16(strip, at(24 + 2 * f + v), 0, *folders[f], variant);
    paintFolderOutline(strip, at(34 + v), variant);
    paintBinoculars16(strip, at(36 + v), 0, variant);
  }
  // The blue trays get the toolbars' light rim on their lit side, so they
  // show on a dark list as the green ones do.
  const Rgb blueLine[] = {pal::blue.line};
  for (int cell = 12; cell <= 13; ++cell)
    lightRim(strip, at(cell) + 1, 1, w - 2, h - 2, spec.background, blueLine, 1, pal::metal.hi);
  paintEnvelope16Closed(strip, at(38), 0, pal::red);
  paintEnvelope16Open(strip, at(39), 0);
}
