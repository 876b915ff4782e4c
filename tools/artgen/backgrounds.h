// SPDX-License-Identifier: MIT
// The nine theme backgrounds, the size of the screen: the theme's backdrop, the board with its
// grid (the cells where ui/screen_layout.h puts them, box lines heavier) and the bottom tray
// that holds the digit bar, the menu button, Undo and Redo and the clock.
#pragma once

#include <string>

#include "canvas.h"

namespace artgen {

// Draws theme number `theme` (0 to 8)'s background onto a 240 x 320 canvas of any scale.
void drawBackground(Canvas& canvas, int theme);

// Writes "1back.png" to "9back.png" into the output's folder at its scale; false on the
// first failure.
bool writeBackgrounds(const Output& out);

}  // namespace artgen
