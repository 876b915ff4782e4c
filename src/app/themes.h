// SPDX-License-Identifier: MIT
// The switch from one theme to another.
#pragma once

#include "ui/game_images.h"
#include "ui/theme.h"

namespace app {

// Makes theme `index` current (its number into themeIndex, its record into currentTheme) and
// reloads its digit font and background into `images`. The index must name a theme: callers clamp
// it. A picture that does not load leaves its object empty. The pictures load at `scale`, the
// display's.
void applyTheme(ui::GameImages& images, ui::Theme& currentTheme, int16_t& themeIndex, int index,
                int32_t scale = 1);

}  // namespace app
