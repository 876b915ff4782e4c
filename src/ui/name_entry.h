// SPDX-License-Identifier: MIT
// The best-time dialog: the player's name typed on the on-screen keyboard.
#pragma once

#include "ui/screen_context.h"

namespace ui {

void drawBestTimeDialog(const DrawContext& context);
// Applies key i (0..36) of the on-screen keyboard to the name.
void typeNameKey(play::GameState& game, int key);
// A character typed on a keyboard: the on-screen key that shows it, a lower-case letter as its
// capital. False, changing nothing, for a character no key shows.
bool typeNameCharacter(play::GameState& game, int character);
void handleNameEntryKey(ScreenContext& context, int code);
void handleNameEntryTap(ScreenContext& context, int x, int y);

}  // namespace ui
