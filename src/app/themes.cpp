// SPDX-License-Identifier: MIT
// Switching the current theme: its record and its two pictures.
#include "app/themes.h"

#include "app/resource_loader.h"

namespace app {

// The game in progress is not touched; the change shows from the next drawn frame on.
void applyTheme(ui::GameImages& images, ui::Theme& currentTheme, int16_t& themeIndex, int index,
                int32_t scale) {
    platform::freeSurface(images.digitFont);
    platform::freeSurface(images.backgroundImage);
    themeIndex = static_cast<int16_t>(index);
    currentTheme = ui::themeTable[index];
    loadGridFont(images.digitFont, currentTheme.digitFontFile, scale);
    loadFromImageArchive(images.backgroundImage, currentTheme.backgroundFile, scale);
}

}  // namespace app
