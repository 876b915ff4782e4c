// The game's bitmap fonts: the nine theme digit fonts and the pencil-mark font (grid fonts,
// grey glyphs on magenta for the tint), and the four proportional fonts (marker-row layout).
#pragma once

#include <string>

#include "canvas.h"

namespace artgen {

// Grid fonts: one row of ten equal cells, '0' to '9'.
// Every glyph carries a one-pixel dark edge inside its cell: a rim round the digits, a shadow
// right of and below the marks.
constexpr int kDigitCellSize = 17;  // digit fonts are 170 x 17; a digit is drawn at (X+15, Y+15)
constexpr int kMarkCellWidth = 6;   // the mark font is 60 x 7: a 5 x 6 pixel digit and its
constexpr int kMarkCellHeight = 7;  // shadow, so marks at 8-pixel steps keep a free pixel between
constexpr int kMarkCoreWidth = 5;
constexpr int kMarkCoreHeight = 6;
constexpr int kDigitInkAlpha = 48;  // coverage (of 255) from which a digit pixel counts as ink

// Draws theme number `theme` (0 to 8)'s digit font onto a 170 x 17 canvas.
void drawDigitFont(Canvas& canvas, int theme);
// Draws the mark font onto a 60 x 7 canvas.
void drawMarkFont(Canvas& canvas);

// Writes every font file of the fonts archive into folder; false on the first failure.
bool writeFonts(const Output& out);

}  // namespace artgen
