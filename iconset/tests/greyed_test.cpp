// The greyed form of a toolbar cell, against the etching the system's
// toolbar control does for a disabled button, on a small picture.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
