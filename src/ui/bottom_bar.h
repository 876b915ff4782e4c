// SPDX-License-Identifier: MIT
// The bar below the board: Undo and Redo, the digit bar with its selection frame, the pencil
// button and the clock.
#pragma once

#include "ui/screen_context.h"

namespace ui {

// Draws the bar and steps its counters: the button flashes, the digit choice and the frame's
// slide.
void drawBottomBar(ScreenContext& context);

// Whether digit button i (0..8) is available: always with manual marks, else only while the
// cursor cell is empty and holds i + 1 among its marks.
bool isDigitAvailable(const play::GameState& game, int i);

}  // namespace ui
