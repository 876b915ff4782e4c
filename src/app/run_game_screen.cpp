// SPDX-License-Identifier: MIT
// One frame of the running game: the game screen draws and takes the input; what it asks of
// the application is carried out here, after the frame.
#include "app/game_app.h"
#include "app/themes.h"
#include "play/dialog_list.h"
#include "ui/game_screen.h"

namespace app {

// A file problem waits for the game to be set up and for whatever box is open to close, so it
// never takes the place of the player's dialog.
bool GameApp::isNoticeDue(const play::GameState& game) {
    return game.shared.noticePending != 0 && game.gameReady != 0 &&
           game.shared.DialogId == play::kNoDialog;
}

namespace {

void showPendingNotice(play::GameState& game) {
    if (!GameApp::isNoticeDue(game)) return;
    game.shared.noticePending = 0;
    game.shared.DialogId = play::kFileNotice;
}

}  // namespace

void GameApp::runGameScreen() {
    carryOutImport();
    showPendingNotice(game);
    if (panelPicturesOwed == PanelPicturesOwed::Now || ui::drawsPanels(game, view))
        loadOwedPanelPictures();
    ui::runGameScreen(screen);
    if (panelPicturesOwed == PanelPicturesOwed::AfterAFrame)
        panelPicturesOwed = PanelPicturesOwed::Now;
    ui::ScreenRequests& requests = screen.requests;
    if (requests.applyTheme >= 0)
        applyTheme(images, state.currentTheme, game.shared.themeIndex, requests.applyTheme,
                   modules.backBuffer.scale);
    if (requests.quit) state.AppPhase = Phase::Exiting;
    requests = {};
}

}  // namespace app
