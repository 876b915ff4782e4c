// SPDX-License-Identifier: MIT
// The themes the art generator draws: the game's own table, so the pictures it makes are the
// ones the game loads and the colours the preview tints with are the game's.
#pragma once

#include "ui/theme.h"

namespace artgen {

// The game's own theme table: the file names it loads and the colours it tints with.
using Theme = ui::Theme;
using ui::kThemeCount;
using ui::themeTable;

}  // namespace artgen
