// SPDX-License-Identifier: MIT
// The game's bitmap fonts: the nine theme digit fonts and the pencil-mark font (grid fonts,
// grey glyphs on magenta for the tint), and the four proportional fonts (marker-row layout).
#pragma once

#include <string>

#include "canvas.h"

namespace artgen {

// Grid fonts: one row of ten equal cells, '0' to '9'. Sizes are in units; a font at scale k is
// k times as wide and as tall. Every digit carries a dark edge inside its cell: at scale 1 a
// one-pixel rim, above it an outline all round, k pixels wide. A mark at scale 1 has a shadow
// right of and below it; above it the mark is ink alone and its halo a font of its own
// (mark_halo.bmp, empty at scale 1), which the board tints light or dark against the ink.
constexpr int kDigitCellSize = 17;  // digit fonts are 170 x 17; a digit is drawn at (X+15, Y+15)
constexpr int kMarkCellWidth = 6;   // the mark font is 60 x 7: a 5 x 6 pixel digit and its
constexpr int kMarkCellHeight = 7;  // shadow, so marks at 8-pixel steps keep a free pixel between
constexpr int kMarkCoreWidth = 5;
constexpr int kMarkCoreHeight = 6;
constexpr int kMarkHaloWidth = 1;  // in pixels at every scale above 1: a thin ring
constexpr int kDigitInkAlpha = 48;
constexpr int kMarkInkAlpha = 128;  // above scale 1 a mark's ink is at least half covered  //
                                    // coverage (of 255) from which a digit pixel counts as ink

// Draws theme number `theme` (0 to 8)'s digit font onto a 170 x 17 canvas of any scale.
void drawDigitFont(Canvas& canvas, int theme);
// Draws the mark font and its halo onto two 60 x 7 canvases of the same scale: at scale 1 the
// hand-set marks and no halo, above it a face and the ring round each digit.
void drawMarkFonts(Canvas& marks, Canvas& halo);

// Writes every font file of the fonts archive into the output's folder at its scale; false on
// the first failure.
bool writeFonts(const Output& out);

}  // namespace artgen
