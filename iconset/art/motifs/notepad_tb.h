#pragma once
#include "../image.h"
#include "../palette.h"

// The toolbar note pad: a ruled pad with a spiral binding along its top.
// 11x14 with its top left at (x, y).  ramp colours the binding and the
// rules, page the sheet: white for a toolbar pad (pal::blue for the plain
// one, pal::green for the green one), since a greyed button keeps only the
// white and shows the rules and the pencil on it.  The binding's lit row is
// white as well, between the rings of the spiral.
constexpr int kNotepadTbWidth = 11;
constexpr int kNotepadTbHeight = 14;

// paintNotepadTb: paints the pad; clipped by the image.
void paintNotepadTb(Image& img, int x, int y, const pal::Ramp& ramp, Rgb page);
