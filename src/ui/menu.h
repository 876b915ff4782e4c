// SPDX-License-Identifier: MIT
// The menu: its button, the main column of ten rows, the four submenus and their commands.
#pragma once

#include "ui/screen_context.h"

namespace ui {

void drawMenu(const DrawContext& context);
// A tap with no dialog shown: when it is on the menu button, flips menuOpen (nothing else) and
// returns true. Either way the tap then goes on to handleMenuTap or the game taps.
bool tapMenuButton(ScreenContext& context, int x, int y);
// A pressed button while the menu is open and no dialog is shown.
void handleMenuKey(ScreenContext& context, int code);
// A tap while the menu is open and no dialog is shown, after the menu button.
void handleMenuTap(ScreenContext& context, int x, int y);

}  // namespace ui
