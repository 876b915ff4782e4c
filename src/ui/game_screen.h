// SPDX-License-Identifier: MIT
// One frame of the running game: the whole screen drawn from the game state, the game clock,
// then at most one action from the input.
#pragma once

#include "ui/screen_context.h"

namespace ui {

void runGameScreen(ScreenContext& context);

// True when the frame draws a menu or a dialog over the board, with their pictures and fonts.
bool drawsPanels(const play::GameState& game, const ViewState& view);

// The frame's picture from the game and the animations' values stepView returned; it changes
// nothing, so drawing it twice gives the same picture.
void drawFrame(const DrawContext& context);

}  // namespace ui
