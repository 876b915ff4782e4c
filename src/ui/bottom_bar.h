// SPDX-License-Identifier: MIT
// The bar below the board: Undo and Redo, the digit bar with its selection frame, the pencil
// button and the clock.
#pragma once

#include "ui/screen_context.h"

namespace ui {

// Draws the bar: the buttons as the frame's flashes show them, the digit choice and the
// selection frame's slide as the frame's step left them.
void drawBottomBar(const DrawContext& context);

// Whether digit button i (0..8) is available: always with manual marks, else only while the
// cursor cell is empty and holds i + 1 among its marks.
bool isDigitAvailable(const play::GameState& game, int i);

}  // namespace ui
