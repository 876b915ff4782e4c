// SPDX-License-Identifier: MIT
// The dialog that DialogId names: what is drawn over the board, and what its answers do.
#pragma once

#include "ui/screen_context.h"

namespace ui {

// Draws the box or dialog of DialogId, if any, on top of everything.
void drawDialog(const DrawContext& context);
// Input while a dialog is shown: a pressed button, a tap, wheel steps (non-zero).
void handleDialogKey(ScreenContext& context, int code);
void handleDialogTap(ScreenContext& context, int x, int y);
void handleDialogWheel(ScreenContext& context, int steps);

}  // namespace ui
