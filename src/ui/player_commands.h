// SPDX-License-Identifier: MIT
// The game's actions as the player gives them, the same whether by a key, a tap or a menu
// entry: what play does, and what the screen adds to it (the button flash, the sound of the
// pencil, the automatic marks brought up to date).
#pragma once

#include "ui/screen_context.h"

namespace ui::command {

// Undo or redo, with its button shown pressed for kButtonFlashFrames frames.
constexpr int32_t kButtonFlashFrames = 6;
void undo(ScreenContext& context);
void redo(ScreenContext& context);

// Pencil mode on or off, with the pencil's sound.
void togglePencil(ScreenContext& context);

// Digit d (0..8) into cell (x, y), or the cell's digit erased; either way the automatic marks
// are then refreshed (unless the player keeps manual marks). A refusal changes nothing else.
void enter(ScreenContext& context, int x, int y, int d);
void erase(ScreenContext& context, int x, int y);

}  // namespace ui::command
