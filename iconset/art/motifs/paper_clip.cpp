#include "paper_clip.h"

#include "../grid.h"
#include "../palette.h"
#include "../primitives.h"

namespace {

// The outer wire is four pixels across: the metal's dark outline round a
// core two pixels wide, lit on the left and top (h) and a step darker on the
// far side (b).  The light core is what shows on a dark toolbar, where the
// outline melts into the ground, so it carries the clip's shape by itself.
// The inner leg is three across, a lit core in its outline, so that a pixel
// of background stands on both sides of it within the clip's 13 columns.
// With an outline and that gap on each side, three pixels of dark part the inner leg's core from each outer
// one, and the inner loop still shows on a dark toolbar; pressed against the
// outer wire with no gap it merged with it there, leaving a hook.
// clang-format off
const Grid kClip = {
    ".KKKKKK......",
    "KhhhhhhK.....",
    "KhbbbbhK.....",
    "KhbKKKhK.....",
    "KhbK.KhK.....",
    "KhbK.KhK..KK.",
    "KhbK.KhK.KhbK",
    "KhbK.KhK.KhbK",
    "KhbK.KhK.KhbK",
    "KhbK.KhK.KhbK",
    "KhbK..K..KhbK",
    "KhbK.....KhbK",
    "KhbK.....KhbK",
    "KhbKKKKKKKhbK",
    "KhhhhhhhhhhbK",
    ".KbbbbbbbbbK.",
    "..KKKKKKKKK..",
};
// clang-format on

}  // namespace

void paintPaperClip(Image& img, int x, int y, Rgb background) {
  const Legend legend = {{'K', pal::metal.line}, {'h', pal::white}, {'b', pal::metal.base}};
  const Rgb outline[] = {pal::metal.line};
  paintGrid(img, x, y, kClip, legend, "paper clip");
  lightHalo(img, x - 1, y, kPaperClipShort + 2, kPaperClipLong, background, outline, 1, pal::white);
}
