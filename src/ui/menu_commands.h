// SPDX-License-Identifier: MIT
// What the menu's rows and submenu entries do, the same whether chosen by keys or by taps; the
// rows and entries themselves are in menu_table.h.
#pragma once

#include "play/game_state.h"
#include "ui/menu_table.h"
#include "ui/screen_context.h"

namespace ui {

// A row without a submenu: Save Game, Load Game, Help, About and Exit show their dialog over
// the menu, which stays open underneath; the spacer row and any other number do nothing.
void runMenuRow(ScreenContext& context, int row);

// Entry `entry` (from 1) of the submenu of row `submenu`; numbers outside a submenu do nothing.
void runSubmenuEntry(ScreenContext& context, int submenu, int entry);

}  // namespace ui
