#include "keyboard_hand_tb.h"

#include "../grid.h"
#include "../palette.h"

namespace {

// The hand is a white glove pointing down, drawn over the keyboard so that
// its fingertip presses the top row of keys.
const Grid kKeyboard = {
    "MMMMMMMMMMMMMMMM",
    "MhhhhhhhhhhhhhsM",
    "MhkhkhkhkhkhkhsM",
    "MhhkhkhkhkhkhksM",
    "MhkhkkkkkkkhkhsM",
    "MMMMMMMMMMMMMMMM",
};

const Grid kHand = {
    "..KKKKKK.",
    "..KbbbbK.",
    "..KwwwwK.",
    ".KwwwwwwK",
    "KwwwwwwsK",
    "KwwwwwwsK",
    "KKwwKwKwK",
    ".KwsKKKK.",
    ".KwsK....",
    ".KwsK....",
    "..KK.....",
};

}  // namespace

void paintKeyboardHandTb(Image& img, int x, int y) {
  const Legend legend = {
      {'K', pal::black},       {'w', pal::white},       {'h', pal::metal.hi},   {'b', pal::blue.base}, {'s', pal::paper.shade},
      {'M', pal::metal.line},  {'k', pal::metal.shade}, {'S', pal::metal.base},
  };
  paintGrid(img, x, y + 10, kKeyboard, legend, "keyboard_hand_tb keyboard");
  paintGrid(img, x + 4, y, kHand, legend, "keyboard_hand_tb hand");
}
