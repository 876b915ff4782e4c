// SPDX-License-Identifier: MIT
// The menu pictures: the main menu and its highlighted twin (72 x 142, ten 14-pixel rows), the
// submenu background, highlight bar and separator, the tick, and the menu button.
#pragma once

#include <string>

#include "canvas.h"

namespace artgen {

// Writes menu_main.png, mainmenu_mask.png, menu_back.png, menu_mask.png, menu_line.png,
// check.png, menu_up.png and menu_down.png into the output's folder at its scale; false on the
// first failure.
bool writeMenus(const Output& out);

}  // namespace artgen
