// The nine theme backgrounds, 240 x 320: the theme's backdrop, the board with its grid (cells
// 24 x 24 at a 25-pixel pitch from (11, 11), box lines heavier) and the bottom tray that holds
// the digit bar, the menu button, Undo and Redo and the clock.
#pragma once

#include <string>

#include "canvas.h"

namespace artgen {

constexpr int kScreenWidth = 240;
constexpr int kScreenHeight = 320;

// Draws theme number `theme` (0 to 8)'s background onto a 240 x 320 canvas.
void drawBackground(Canvas& canvas, int theme);

// Writes "1back.png" to "9back.png" into folder; false on the first failure.
bool writeBackgrounds(const std::string& folder);

}  // namespace artgen
