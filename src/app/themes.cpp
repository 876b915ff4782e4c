// Switching the current theme: its record and its two pictures.
#include "app/themes.h"

#include "app/app_state.h"
#include "app/resource_loader.h"

namespace app {

// The game in progress is not touched; the change shows from the next drawn frame on.
void applyTheme(ui::GameImages& images, int index) {
    platform::freeSurface(images.digitFont);
    platform::freeSurface(images.backgroundImage);
    play::shared.themeIndex = static_cast<int16_t>(index);
    appState.currentTheme = ui::themeTable[index];
    loadGridFont(images.digitFont, appState.currentTheme.digitFontFile);
    loadFromImageArchive(images.backgroundImage, appState.currentTheme.backgroundFile);
}

}  // namespace app
