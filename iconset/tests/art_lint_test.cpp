// Checks on the pictures as the artwork program draws them: what a person
// reviewing the sheets would otherwise have to catch by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "greyed.h"
#include "ico_file.h"
#include "icons.h"
#include "palette.h"
#include "strips.h"

namespace {

struct Cell {
  const StripSpec* spec;
  int index;
  int left() const { return index * spec->cellWidth; }
};

std::string where(const Cell& c) { return "bitmap " + std::to_string(c.spec->id) + " cell " + std::to_string(c.index); }

std::string show(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

bool isPlainBackground(const Image& strip, const Cell& c) {
  for (int y = 0; y < c.spec->cellHeight; ++y)
    for (int x = 0; x < c.spec->cellWidth; ++x)
      if (strip.at(c.left() + x, y) != c.spec->background) return false;
  return true;
}

// Cells that hold nothing but background, and must.
bool meantBlank(const StripSpec& spec, int cell) {
  return std::find(spec.facts.blank.begin(), spec.facts.blank.end(), cell) != spec.facts.blank.end();
}

// The colours a picture may use: every ramp, the loose colours, their
// greyed twins and (for icons) the standard 16.
std::set<uint32_t> paletteColours() {
  auto key = [](Rgb c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; };
  std::vector<Rgb> base;
  for (int i = 0; i < pal::rampCount(); ++i) {
    const pal::Ramp& r = pal::ramps()[i];
    base.insert(base.end(), {r.hi, r.base, r.shade, r.line});
  }
  base.insert(base.end(), pal::looseColours(), pal::looseColours() + pal::looseColourCount());
  std::set<uint32_t> out;
  for (Rgb c : base) {
    out.insert(key(c));
    out.insert(key(pal::greyed(c)));
  }
  return out;
}

uint32_t colourKey(Rgb c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

int colourBudget(const StripSpec& s) {
  if (s.cellWidth >= 30 && s.cellHeight >= 30) return 32;
  if (s.cellWidth == 16) return 12;
  return 16;
}

Image cellImage(const Image& strip, const StripSpec& spec, int cell) {
  Image out = makeImage(spec.cellWidth, spec.cellHeight, spec.background);
  for (int y = 0; y < spec.cellHeight; ++y)
    for (int x = 0; x < spec.cellWidth; ++x) out.set(x, y, strip.at(cell * spec.cellWidth + x, y));
  return out;
}

bool samePicture(const Image& a, const Image& b) { return a.pixels == b.pixels; }

class StripLint : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    spec = &stripSpecs()[GetParam()];
    strip = drawStrip(*spec);
  }
  const StripSpec* spec = nullptr;
  Image strip;
};

TEST_P(StripLint, GeometryMatchesTheTable) {
  int expectedWidth = spec->cells * spec->cellWidth + spec->extraColumns;
  EXPECT_EQ(strip.width, expectedWidth) << "bitmap " << spec->id;
  EXPECT_EQ(strip.height, spec->cellHeight) << "bitmap " << spec->id;
}

TEST_P(StripLint, BlankCellsAreBlankAndTheOthersAreNot) {
  if (!spec->keyed) return;  // edge-to-edge cells have no background
  for (int i = 0; i < spec->cells; ++i) {
    Cell c{spec, i};
    EXPECT_EQ(isPlainBackground(strip, c), meantBlank(*spec, i))
        << where(c) << (meantBlank(*spec, i) ? " should be plain background" : " has no picture");
  }
  for (int x = spec->cells * spec->cellWidth; x < strip.width; ++x)
    for (int y = 0; y < strip.height; ++y)
      ASSERT_EQ(strip.at(x, y), spec->background)
          << "bitmap " << spec->id << " column " << x << " behind the last cell holds a picture pixel";
}

TEST_P(StripLint, EveryPixelIsAPaletteColour) {
  static const std::set<uint32_t> palette = paletteColours();
  for (int y = 0; y < strip.height; ++y)
    for (int x = 0; x < strip.width; ++x) {
      Rgb c = strip.at(x, y);
      if (spec->keyed && c == spec->background) continue;
      ASSERT_TRUE(palette.count(colourKey(c))) << "bitmap " << spec->id << " pixel " << x << "," << y << " is "
                                               << show(c) << ", which is not a palette colour (a blend?)";
    }
}

TEST_P(StripLint, ColoursPerCellWithinBudget) {
  for (int i = 0; i < spec->cells; ++i) {
    Cell c{spec, i};
    std::set<uint32_t> used;
    for (int y = 0; y < spec->cellHeight; ++y)
      for (int x = 0; x < spec->cellWidth; ++x) {
        Rgb p = strip.at(c.left() + x, y);
        if (!spec->keyed || p != spec->background) used.insert(colourKey(p));
      }
    EXPECT_LE(int(used.size()), colourBudget(*spec)) << where(c);
  }
}

// reachedFromBorder: which pixels of a cell the cell's border reaches
// through pixels of the key colour alone.
std::vector<char> reachedFromBorder(const Image& strip, const Cell& c) {
  const int w = c.spec->cellWidth, h = c.spec->cellHeight;
  std::vector<char> reached(size_t(w * h), 0);
  std::vector<std::pair<int, int>> todo;
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h || reached[size_t(y * w + x)]) return;
    if (strip.at(c.left() + x, y) != c.spec->background) return;
    reached[size_t(y * w + x)] = 1;
    todo.push_back({x, y});
  };
  for (int x = 0; x < w; ++x) visit(x, 0), visit(x, h - 1);
  for (int y = 0; y < h; ++y) visit(0, y), visit(w - 1, y);
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
  }
  return reached;
}

// A key-coloured pixel that cannot be reached from the cell's border through
// other key-coloured pixels sits inside a picture: the host shows its own
// background there.  That is right for a hole the grid marks as one (a
// finger ring, a letter's counter) and a fault anywhere else.
TEST_P(StripLint, KeyColourInsideAPictureOnlyInMarkedHoles) {
  if (!spec->keyed) return;
  Image marked = drawStripMarked(*spec);
  for (int i = 0; i < spec->cells; ++i) {
    Cell c{spec, i};
    std::vector<char> reached = reachedFromBorder(marked, c);
    for (int y = 0; y < spec->cellHeight; ++y)
      for (int x = 0; x < spec->cellWidth; ++x)
        if (!reached[size_t(y * spec->cellWidth + x)] && marked.at(c.left() + x, y) == spec->background)
          ADD_FAILURE() << where(c) << ": key colour " << show(spec->background) << " enclosed at " << x << "," << y
                        << " where no hole is marked";
  }
}

// A marked hole must be closed all round; one that opens to the border is
// plain background under another name, and the picture's outline has a gap.
TEST_P(StripLint, MarkedHolesAreClosed) {
  if (!spec->keyed) return;
  Image marked = drawStripMarked(*spec);
  for (int i = 0; i < spec->cells; ++i) {
    Cell c{spec, i};
    std::vector<char> reached = reachedFromBorder(strip, c);
    for (int y = 0; y < spec->cellHeight; ++y)
      for (int x = 0; x < spec->cellWidth; ++x)
        if (marked.at(c.left() + x, y) == pal::hole) {
          EXPECT_FALSE(reached[size_t(y * spec->cellWidth + x)])
              << where(c) << ": the hole marked at " << x << "," << y << " opens to the cell's border";
        }
  }
}

TEST_P(StripLint, NothingCrossesACellEdge) {
  if (!spec->keyed) return;
  for (int i = 1; i < spec->cells; ++i) {
    int x = i * spec->cellWidth;
    for (int y = 0; y < spec->cellHeight; ++y)
      EXPECT_FALSE(strip.at(x - 1, y) != spec->background && strip.at(x, y) != spec->background)
          << "bitmap " << spec->id << ": cells " << i - 1 << " and " << i << " touch at row " << y;
  }
}

TEST_P(StripLint, EncodesAtItsDepth) {
  std::vector<uint8_t> file = encodeBmpFile(strip, spec->bitsPerPixel, "lint");
  ASSERT_FALSE(file.empty()) << "bitmap " << spec->id << " does not fit its colour table";
  uint32_t stride = (uint32_t(spec->width) * uint32_t(spec->bitsPerPixel) / 8 + 3) & ~3u;
  EXPECT_EQ(file.size(), 14 + 40 + (spec->bitsPerPixel == 8 ? 1024u : 0u) + stride * uint32_t(spec->height));
}

// The table's facts about cells name cells of their own strip.
TEST_P(StripLint, CellFactsNameCellsOfTheStrip) {
  auto inStrip = [&](int cell) { return cell >= 0 && cell < spec->cells; };
  for (int cell : spec->facts.blank) EXPECT_TRUE(inStrip(cell)) << "bitmap " << spec->id << " blank cell " << cell;
  for (const auto* pairs : {&spec->facts.same, &spec->facts.variant, &spec->facts.greyed, &spec->facts.greyedByHand})
    for (const CellPair& p : *pairs)
      EXPECT_TRUE(inStrip(p.a) && inStrip(p.b) && p.a != p.b)
          << "bitmap " << spec->id << " pairs cells " << p.a << " and " << p.b;
}

// Cells that the strip table says hold the same picture, and pairs that are
// a picture and a visibly changed variant of it.
TEST_P(StripLint, TwinsAreIdenticalAndVariantsDiffer) {
  for (bool same : {true, false})
    for (const CellPair& p : same ? spec->facts.same : spec->facts.variant)
      EXPECT_EQ(samePicture(cellImage(strip, *spec, p.a), cellImage(strip, *spec, p.b)), same)
          << "bitmap " << spec->id << " cells " << p.a << " and " << p.b
          << (same ? " should hold the same picture" : " should differ");
}

// A greyed cell, painted from its colour twin or drawn by hand, is the
// twin's exact silhouette in shades of grey.
TEST_P(StripLint, GreyedCellsShareTheirTwinsSilhouette) {
  for (const auto* pairs : {&spec->facts.greyed, &spec->facts.greyedByHand})
    for (const CellPair& p : *pairs) {
      Image grey = cellImage(strip, *spec, p.b), colour = cellImage(strip, *spec, p.a);
      bool anyColour = false;
      for (size_t i = 0; i < grey.pixels.size(); ++i) {
        bool g = grey.pixels[i] != spec->background, c = colour.pixels[i] != spec->background;
        EXPECT_EQ(g, c) << "bitmap " << spec->id << " cell " << p.b << " pixel " << i % size_t(spec->cellWidth) << ","
                        << i / size_t(spec->cellWidth) << ": greyed and colour silhouettes differ";
        if (g) {
          EXPECT_TRUE(grey.pixels[i].r == grey.pixels[i].g && grey.pixels[i].g == grey.pixels[i].b)
              << "bitmap " << spec->id << " greyed cell " << p.b << " has colour " << show(grey.pixels[i]);
        }
        Rgb cc = colour.pixels[i];
        anyColour = anyColour || (c && !(cc.r == cc.g && cc.g == cc.b));
      }
      EXPECT_TRUE(anyColour) << "bitmap " << spec->id << " colour cell " << p.a << " has no colour";
    }
}

// An animation's frames: no two alike, or the picture stands still.
TEST_P(StripLint, AnimationFramesAllDiffer) {
  if (!spec->facts.framesDiffer) return;
  for (int a = 0; a < spec->cells; ++a)
    for (int b = a + 1; b < spec->cells; ++b)
      EXPECT_FALSE(samePicture(cellImage(strip, *spec, a), cellImage(strip, *spec, b)))
          << "bitmap " << spec->id << " frames " << a << " and " << b << " are identical";
}

// The animation is a band sweeping over one still picture: every frame is
// frame 0 except in rows that the band covers, each of one colour from the
// second column to the last but one.  A pixel of the picture that changes
// on its own flickers as the frames play.
TEST_P(StripLint, AnimationChangesOnlyTheBandRows) {
  if (!spec->facts.framesDiffer) return;
  const int w = spec->cellWidth;
  Image still = cellImage(strip, *spec, 0);
  for (int f = 1; f < spec->cells; ++f) {
    Image frame = cellImage(strip, *spec, f);
    for (int y = 0; y < spec->cellHeight; ++y) {
      int changed = 0;
      for (int x = 0; x < w; ++x) changed += !(frame.at(x, y) == still.at(x, y));
      if (changed == 0) continue;
      for (int x = 0; x < w; ++x) {
        const bool inBand = x > 0 && x < w - 1;
        const Rgb want = inBand ? frame.at(1, y) : still.at(x, y);
        EXPECT_TRUE(frame.at(x, y) == want)
            << "bitmap " << spec->id << " frame " << f << " pixel " << x << "," << y << " is " << show(frame.at(x, y))
            << ", frame 0 has " << show(still.at(x, y)) << ", expected " << show(want)
            << (inBand ? " (the band's colour in that row)" : " (the still picture)");
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllStrips, StripLint, ::testing::Range(0, stripSpecCount()),
                         [](const auto& info) { return "bitmap" + std::to_string(stripSpecs()[info.param].id); });

// A disabled toolbar button shows only the greyed form of its picture, and a
// high-contrast face is black.  How much a greyed picture keeps is for
// people to judge (`iconset-art greyed`, stripNNN-faces.png); what is
// checked here is that no drawn cell vanishes: greyed, a picture of pure
// white alone would be an empty button, and on black one of black alone.
TEST(GreyedToolbar, NoDrawnCellVanishesGreyedOrOnBlack) {
  for (int s = 0; s < stripSpecCount(); ++s) {
    const StripSpec& spec = stripSpecs()[s];
    if (!isToolbarStrip(spec)) continue;
    Image strip = drawStrip(spec);
    for (int i = 0; i < spec.cells; ++i) {
      Image cell = cellImage(strip, spec, i);
      GreyedForm form = greyedForm(cell, spec.background);
      if (form.drawn == 0) continue;
      EXPECT_GT(form.parts, 0) << "bitmap " << spec.id << " cell " << i << " is pure white: greyed it is empty";
      bool showsOnBlack = false;
      for (Rgb c : cell.pixels) showsOnBlack = showsOnBlack || (c != spec.background && c != pal::black);
      EXPECT_TRUE(showsOnBlack) << "bitmap " << spec.id << " cell " << i << " is black alone: on black it is empty";
    }
  }
}

class IconLint : public ::testing::TestWithParam<int> {};

TEST_P(IconLint, ImagesHaveTheirSizeDepthAndAnHonestMask) {
  const IconGroupSpec& spec = iconGroupSpecs()[GetParam()];
  IconGroup group = drawIconGroup(spec);
  for (const IconImage& image : group.images) {
    bool ok = false;
    std::vector<uint8_t> bytes = encodeIconImage(image, ok);
    ASSERT_TRUE(ok) << "icon image " << image.id << " does not fit its colour table";
    size_t expected =
        image.size == 16 ? (image.bitsPerPixel == 4 ? 296 : 1384) : (image.bitsPerPixel == 4 ? 744 : 2216);
    EXPECT_EQ(bytes.size(), expected) << "icon image " << image.id;

    // Transparent means mask 1 over colour index 0; a set mask bit over any
    // other index would invert the screen.
    const int n = image.size, tableBytes = (image.bitsPerPixel == 4 ? 16 : 256) * 4;
    const int colourStride = ((n * image.bitsPerPixel / 8) + 3) & ~3, maskStride = ((n / 8) + 3) & ~3;
    int opaque = 0;
    std::set<uint32_t> used;
    for (int row = 0; row < n; ++row)
      for (int x = 0; x < n; ++x) {
        const uint8_t* colourRow = bytes.data() + 40 + tableBytes + row * colourStride;
        const uint8_t* maskRow = bytes.data() + 40 + tableBytes + n * colourStride + row * maskStride;
        int index = image.bitsPerPixel == 8 ? colourRow[x] : (x % 2 ? colourRow[x / 2] & 15 : colourRow[x / 2] >> 4);
        bool transparent = maskRow[x / 8] & (0x80 >> (x % 8));
        if (transparent)
          EXPECT_EQ(index, 0) << "icon image " << image.id << " pixel " << x << " of row " << row;
        else
          ++opaque, used.insert(uint32_t(index));
      }
    EXPECT_GT(opaque, n * n / 8) << "icon image " << image.id << " is (nearly) empty";
    EXPECT_LE(int(used.size()), n == 16 ? 12 : 32) << "icon image " << image.id << " colours";
  }
}

INSTANTIATE_TEST_SUITE_P(AllGroups, IconLint, ::testing::Range(0, iconGroupSpecCount()),
                         [](const auto& info) { return "group" + std::to_string(iconGroupSpecs()[info.param].id); });

}  // namespace
