// SPDX-License-Identifier: MIT
// What makes each theme's background its own: the backdrop texture, the colours of its board,
// and the ornament in the band between the board and the bottom tray (y 241 to 265).
#pragma once

#include "canvas.h"
#include "ui/screen_layout.h"

namespace artgen {

// The bottom tray under the board starts 5 pixels above the digit bar.
constexpr double kTrayTop = ui::layout::kDigitBarTop - 5;

struct BoardLook {
    Rgb boxCells[9];     // cell colour per box, box = (x / 3) * 3 + y / 3
    double cellOpacity;  // below 1 lets the backdrop show through the cells
    Rgb gap;             // the thin lines between cells
    double gapOpacity;
    Rgb box;           // the heavy box lines and the frame
    double cellDepth;  // how much a cell darkens toward its bottom, 0 for flat
    Rgb trayTint;      // the bottom tray, laid over the backdrop
    double trayOpacity;
};

struct ThemeArt {
    BoardLook board;
    void (*backdrop)(cairo_t* cr);  // paints the whole 240 x 320 picture
    void (*ornament)(cairo_t* cr);  // paints the band under the board
};

const ThemeArt& themeArt(int theme);

}  // namespace artgen
