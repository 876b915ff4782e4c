// SPDX-License-Identifier: MIT
// One frame of the running game: the whole screen drawn from the game state, the game clock,
// then at most one action from the input.
#pragma once

#include "ui/screen_context.h"

namespace ui {

void runGameScreen(ScreenContext& context);

}  // namespace ui
