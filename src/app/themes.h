// The switch from one theme to another.
#pragma once

#include <iterator>

#include "app/game_images.h"
#include "app/theme_table.h"
#include "play/game_state.h"

namespace app {

static_assert(std::size(themeTable) == play::kThemeCount);

// Makes theme `index` current (its number into themeIndex, its record into currentTheme) and
// reloads its digit font and background into `images`. The index must be 0..8: callers clamp
// it. A picture that does not load leaves its object empty.
void applyTheme(GameImages& images, Theme& currentTheme, int16_t& themeIndex, int index);

}  // namespace app
