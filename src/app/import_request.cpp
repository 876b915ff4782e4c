// SPDX-License-Identifier: MIT
// A puzzle brought in from outside, carried out at the start of a frame of the running game.
#include "app/game_app.h"
#include "platform/files.h"
#include "play/dialog_list.h"
#include "play/puzzle_import.h"
#include "play/saved_games.h"

namespace app {

void GameApp::requestImport(const play::Givens* givens) {
    importRequest.pending = true;
    importRequest.readable = givens != nullptr;
    if (givens) importRequest.givens = *givens;
}

void GameApp::carryOutImport() {
    // The new best time is already recorded; only its name is still being typed.
    if (!importRequest.pending || game.shared.DialogId == play::kNewBestTimeDialog) return;
    importRequest.pending = false;
    bool accepted =
        importRequest.readable && play::importPuzzle(game, modules.audio, importRequest.givens) ==
                                      play::ImportVerdict::Accepted;
    if (!accepted) {
        game.shared.DialogId = play::kInvalidPuzzle;
        return;
    }
    // Kept at once: a puzzle brought in is not lost to a crash before the exit.
    if (play::saveGame(game, 0) != 1) platform::reportSaveFailure();
}

}  // namespace app
