// SPDX-License-Identifier: MIT
// The message box: one fixed panel for every notice, confirmation and slot list, with a title,
// a body of "\r\n" lines and an OK or Yes/No pair of buttons. It keeps no state.
#pragma once

#include "ui/screen_context.h"

namespace ui {

enum class BoxButtons { Ok, YesNo };

// Draws the box over everything; a null title shows "Morvane". While DialogId names a slot
// list, line slotIndex of the body is highlighted.
void drawMessageBox(const DrawContext& context, const char* text, const char* title,
                    BoxButtons buttons);

// Where a tap lands on the box's buttons: the OK (or Yes) button, the No button, or neither.
enum class BoxButton { None, Yes, No };
BoxButton buttonAt(BoxButtons buttons, int x, int y);

}  // namespace ui
