// SPDX-License-Identifier: MIT
// The save and load lists: the ten slots with their time stamps in the message box, a
// highlighted line that keys, wheel and stylus move, and choosing a line to save or load.
#pragma once

#include "ui/screen_context.h"

namespace ui {

// DialogId 6 or 7: the list built from the slot files as they are now.
void drawSlotList(const DrawContext& context);
void handleSlotListKey(ScreenContext& context, int code);
void handleSlotListTap(ScreenContext& context, int x, int y);
// Turning the wheel down (negative steps) moves the highlight down, one line per turn.
void handleSlotListWheel(ScreenContext& context, int steps);

// The overwrite warning's Yes: saves into the highlighted slot and returns to the save list.
void overwriteSlot(ScreenContext& context);

}  // namespace ui
