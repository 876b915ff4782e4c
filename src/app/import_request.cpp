// SPDX-License-Identifier: MIT
// A puzzle brought in from outside, carried out at the start of a frame of the running game.
#include <cstdio>
#include <string>

#include "app/game_app.h"
#include "platform/files.h"
#include "play/dialog_list.h"
#include "play/puzzle_import.h"
#include "play/saved_games.h"

namespace app {

void GameApp::requestImport(const play::Givens* givens, const std::string& unreadableReason) {
    importRequest.pending = true;
    importRequest.readable = givens != nullptr;
    if (givens) importRequest.givens = *givens;
    std::snprintf(importRequest.reason, sizeof importRequest.reason, "%s",
                  givens ? "" : unreadableReason.c_str());
}

void GameApp::carryOutImport() {
    // The new best time is already recorded; only its name is still being typed.
    if (!importRequest.pending || game.shared.DialogId == play::kNewBestTimeDialog) return;
    importRequest.pending = false;
    const play::ImportVerdict verdict =
        importRequest.readable ? play::importPuzzle(game, modules.audio, importRequest.givens)
                               : play::ImportVerdict::BreaksRules;
    if (!importRequest.readable || verdict != play::ImportVerdict::Accepted) {
        const std::string why = importRequest.readable
                                    ? play::verdictText(verdict, importRequest.givens)
                                    : std::string(importRequest.reason);
        std::snprintf(game.shared.importRefusal, sizeof game.shared.importRefusal, "%s",
                      why.c_str());
        game.shared.DialogId = play::kInvalidPuzzle;
        return;
    }
    // Kept at once: a puzzle brought in is not lost to a crash before the exit.
    if (play::saveGame(game, 0) != 1) platform::reportSaveFailure();
}

}  // namespace app
