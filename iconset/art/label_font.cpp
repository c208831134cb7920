/*
 * Paints text as filled squares: paintLabel looks each character up in a table of 3x5 patterns,
 * and labelWidth works out the width of the same layout without drawing. Both rely on a pitch of
 * four font pixels per character, so they must change together.
 */
#include "label_font.h"

#include <cctype>
#include <cstring>

#include "primitives.h"

namespace {

struct Glyph {
  char c;
  // Each row needs at least three characters, since paintLabel reads columns 0 to 2 unchecked.
  const char* rows[5];
};

// Letters are keyed as capitals because paintLabel upcases before the lookup.
const Glyph kGlyphs[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", ".##", "..#", "###"}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
    {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}}, {'G', {".##", "#..", "#.#", "#.#", ".##"}},
    {'H', {"#.#", "#.#", "###", "#.#", "#.#"}}, {'I', {"###", ".#.", ".#.", ".#.", "###"}},
    {'L', {"#..", "#..", "#..", "#..", "###"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {' ', {"...", "...", "...", "...", "..."}},
    {'-', {"...", "...", "###", "...", "..."}},
};

const Glyph* find(char c) {
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return &g;
  return nullptr;
}

}  // namespace

int labelWidth(const char* text, int scale) {
  int n = int(std::strlen(text));
  // No gap follows the last character: three at scale 2 give (3 * 4 - 1) * 2 = 22. Empty text
  // would otherwise yield -scale.
  return n ? (n * 4 - 1) * scale : 0;
}

void paintLabel(Image& img, int x, int y, const char* text, int scale, Rgb colour) {
  for (; *text; ++text, x += 4 * scale) {
    // The cast matters where char is signed: toupper is undefined for negative values other than
    // EOF.
    const Glyph* g = find(char(std::toupper(static_cast<unsigned char>(*text))));
    for (int row = 0; row < kLabelHeight; ++row)
      for (int col = 0; col < 3; ++col)
        if (!g || g->rows[row][col] == '#') fillRect(img, x + col * scale, y + row * scale, scale, scale, colour);
  }
}
