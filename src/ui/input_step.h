// SPDX-License-Identifier: MIT
// The input step of a frame: at most one action, from the jog wheel, then a typed character,
// then the first button event, then the stylus, dispatched by what the screen shows.
#pragma once

#include "ui/screen_context.h"

namespace ui {

void handleInput(ScreenContext& context);

// What acts on the game screen itself, with no dialog and the menu closed.
void handleGameKey(ScreenContext& context, int code);
void handleGameTap(ScreenContext& context, int x, int y);

}  // namespace ui
