// SPDX-License-Identifier: MIT
// The save files at the two ends of a run: read at start, written at exit.
#include "app/game_app.h"
#include "app/themes.h"
#include "platform/files.h"
#include "play/assist_settings.h"
#include "play/config.h"
#include "play/saved_games.h"

namespace app {

// At start: the configuration file "gameconfig.sav" (statistics, sound and marks flags) and the
// assists' "assists.sav", then
// the game in progress from "gamestate.sav", which sets the intro text "Resuming Last Sudoku
// . . ." and brings back its theme (loadGame has already clamped the index). Without the
// files nothing changes and the first running frame creates a new game.
void GameApp::readSaveFiles() {
    play::loadConfig(game);
    play::loadAssists(game);
    if (play::loadGame(game, 0) == 1) {
        applyTheme(images, state.currentTheme, game.shared.themeIndex, game.shared.themeIndex,
                   modules.backBuffer.scale);
    }
}

// At exit: "gameconfig.sav" and "assists.sav", then the game in progress into "gamestate.sav"
// (not while the puzzle is solved, nor before a game is dealt, so the older file stays). A save
// that fails leaves the old file, says why on standard error, and makes the host end with its
// failure status.
void GameApp::writeSaveFiles() {
    bool saved = true;
    if (play::saveConfig(game) != 1) {
        if (!play::isConfigUnreadable(game)) platform::reportSaveFailure();
        saved = false;
    }
    if (play::saveAssists(game) != 1) {
        if (!play::isAssistsFileUnreadable(game)) platform::reportSaveFailure();
        saved = false;
    }
    if (game.solved != 1 && game.gameReady != 0 && play::saveGame(game, 0) != 1) {
        if (!play::isUnreadable(game, 0)) platform::reportSaveFailure();
        saved = false;
    }
    if (!saved) noteExitSaveFailed();
}

}  // namespace app
