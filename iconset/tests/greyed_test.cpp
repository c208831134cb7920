// The greyed form of a toolbar cell, against the etching the system's
// toolbar control does for a disabled button, on a small picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "greyed.h"
#include "palette.h"

namespace {

const Rgb M = pal::toolbarFace, W = pal::white, D = pal::ink, P = pal::paper.base;

TEST(Greyed, EtchesEveryDrawnPixelButPureWhite) {
  // A dark pixel beside a white one, a near-white paper pixel below it, and
  // the mask round them.
  Image picture = makeImage(3, 3, M);
  picture.set(0, 0, D);
  picture.set(1, 0, W);
  picture.set(0, 1, P);
  const ButtonFace& face = buttonFaces()[1];
  Image out = greyedOnFace(picture, M, face);
  ASSERT_EQ(out.width, 4);
  ASSERT_EQ(out.height, 4);
  // s shadow, h highlight, . face: the shadow covers the highlight that
  // falls on a drawn pixel; the white pixel is open, its neighbour's
  // highlight shows through it only where it lies down and right of ink.
  const char* expected[] = {
      "s...",
      "sh..",
      ".h..",
      "....",
  };
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      char e = expected[y][x];
      Rgb want = e == 's' ? face.shadow : e == 'h' ? face.highlight : face.face;
      Rgb got = out.at(x, y);
      EXPECT_TRUE(got == want) << "pixel " << x << "," << y << " is " << int(got.r) << "," << int(got.g) << ","
                               << int(got.b) << ", expected '" << e << "'";
    }
}

TEST(Greyed, EnabledButtonShowsThePictureOnTheFace) {
  Image picture = makeImage(2, 1, M);
  picture.set(1, 0, D);
  for (int f = 0; f < buttonFaceCount(); ++f) {
    const ButtonFace& face = buttonFaces()[f];
    Image out = onFace(picture, M, face);
    EXPECT_TRUE(out.at(0, 0) == face.face) << face.name;
    EXPECT_TRUE(out.at(1, 0) == D) << face.name;
    EXPECT_TRUE(out.at(1, 1) == face.face && out.at(2, 0) == face.face) << face.name;
  }
}

// Pictures in characters: '#' ink, 'w' pure white, '.' the mask.
Image picture(const std::vector<const char*>& rows) {
  Image out = makeImage(int(std::string(rows[0]).size()), int(rows.size()), M);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.set(x, y, rows[size_t(y)][x] == '#' ? D : rows[size_t(y)][x] == 'w' ? W : M);
  return out;
}

TEST(Greyed, FormCountsWhitePiecesAndShutInOpenings) {
  struct Case {
    const char* what;
    std::vector<const char*> rows;
    int drawn, white, parts, openings;
  } cases[] = {
      {"a ring round white", {".....", ".###.", ".#w#.", ".###.", "....."}, 9, 1, 1, 1},
      {"a ring round the mask", {".....", ".###.", ".#.#.", ".###.", "....."}, 8, 0, 1, 1},
      {"ink touching across a corner is one piece", {"....", ".#..", "..#.", "...."}, 2, 0, 1, 0},
      {"white parts two pieces", {"......", ".#w#..", "......"}, 3, 1, 2, 0},
      {"an open pixel between corners is shut in", {".....", "..#..", ".#.#.", "..#..", "....."}, 4, 0, 1, 1},
      {"an opening to the edge is not shut in", {"###..", "#.#..", "#.#..", "....."}, 7, 0, 1, 0},
      {"all white", {"....", ".ww.", "...."}, 2, 2, 0, 0},
  };
  for (const Case& c : cases) {
    GreyedForm f = greyedForm(picture(c.rows), M);
    EXPECT_EQ(f.drawn, c.drawn) << c.what;
    EXPECT_EQ(f.white, c.white) << c.what;
    EXPECT_EQ(f.parts, c.parts) << c.what;
    EXPECT_EQ(f.openings, c.openings) << c.what;
  }
}

}  // namespace
