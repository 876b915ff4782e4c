// The themes and the board geometry that the art generator draws to, so the preview shows
// what the player will see.
#pragma once

#include <cstdint>
#include <iterator>

#include "ui/theme.h"

namespace artgen {

// The game's own theme table: the file names it loads and the colours it tints with.
using Theme = ui::Theme;
using ui::themeTable;
constexpr int kThemeCount = static_cast<int>(std::size(themeTable));

// Board geometry shared by the backgrounds and the preview: cell (x, y) covers
// (kBoardOrigin + kCellPitch x, ...) to that plus kCellSize, right and bottom exclusive.
constexpr int kBoardOrigin = 11;
constexpr int kCellPitch = 25;
constexpr int kCellSize = 24;

}  // namespace artgen
