// One frame of the running game: the game screen draws and takes the input; what it asks of
// the application is carried out here, after the frame.
#include "app/game_app.h"
#include "app/themes.h"
#include "ui/game_screen.h"

namespace app {

void GameApp::runGameScreen() {
    carryOutImport();
    ui::runGameScreen(screen);
    ui::ScreenRequests& requests = screen.requests;
    if (requests.applyTheme >= 0)
        applyTheme(images, state.currentTheme, game.shared.themeIndex, requests.applyTheme,
                   modules.backBuffer.scale);
    if (requests.quit) state.AppPhase = Phase::Exiting;
    requests = {};
}

}  // namespace app
