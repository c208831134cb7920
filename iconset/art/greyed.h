#pragma once
#include <vector>

#include "image.h"

// A host cannot ask the plug-in for a greyed toolbar strip: the system's
// toolbar control greys a disabled button itself, from its normal picture.
// These functions draw a toolbar cell the way that control does, so that the
// greyed form can be judged and checked before the module ships.

// ButtonFace: one colour scheme of the system's buttons.  face replaces the
// strip's mask colour; shadow and highlight etch a disabled picture.
struct ButtonFace {
  const char* name;
  Rgb face, shadow, highlight;
};

// buttonFaces / buttonFaceCount: the schemes a toolbar picture is judged on,
// in this order: classic grey, light, beige, high contrast (black face).
const ButtonFace* buttonFaces();
int buttonFaceCount();

// etchedInk: for each pixel of picture (row-major), whether the control
// paints it in the shadow colour when the button is disabled: every drawn
// pixel, that is every pixel that is neither the mask colour nor pure white
// (255,255,255).  Both of those stay open and show the face.
std::vector<char> etchedInk(const Image& picture, Rgb mask);

// onFace: picture as an enabled button shows it, the mask colour replaced by
// face.face.  The result is one pixel wider and taller than picture, the
// extra column and row plain face, so that it lines up with greyedOnFace.
Image onFace(const Image& picture, Rgb mask, const ButtonFace& face);

// greyedOnFace: picture as a disabled button shows it: every etchedInk pixel
// first in the highlight colour one pixel down and right, then in the shadow
// colour in its own place; everything else face.  One pixel wider and taller
// than picture, because the highlight of the last column and row falls
// there.
Image greyedOnFace(const Image& picture, Rgb mask, const ButtonFace& face);

// GreyedForm: what a disabled button shows of a picture, in figures for a
// person to read: how much of it is pure white (the light that keeps its
// parts apart when greyed), how many separate pieces the etched ink forms
// (touching across a corner counts as one piece) and how many open places
// it shuts in (white or see-through areas the ink closes all round).  A
// picture of a thing with no white and one piece is a bare silhouette.
struct GreyedForm {
  int drawn = 0;     // pixels that are not the mask colour
  int white = 0;     // of those, pure white
  int parts = 0;     // separate pieces of etched ink
  int openings = 0;  // open areas closed all round by ink
};

// greyedForm: those figures for picture on mask.
GreyedForm greyedForm(const Image& picture, Rgb mask);
