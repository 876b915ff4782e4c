// SPDX-License-Identifier: MIT
// The game clock: play time advances in whole seconds on frames without a dialog or the pause.
#include "play/dialogs.h"
#include "play/operations.h"

namespace play {

bool isDialogShown(int dialogId) {
    switch (dialogId) {
    case kWellDoneBox:
    case kConfirmSolve:
    case kGradeMessage:
    case kInvalidPuzzle:
    case kSaveList:
    case kLoadList:
    case kAutoMarksNotice:
    case kHelpBox:
    case kAboutBox:
    case kConfirmQuit:
    case kStatisticsDialog:
    case kNewBestTimeDialog:
    case kOverwriteWarning:
    case kFileNotice: return true;
    default: return false;
    }
}

void tickGameClock(GameState& game, uint32_t clockMillis) {
    if (isDialogShown(game.shared.DialogId)) return;
    if (game.ownPuzzle == 1 || game.view.introFade != kIntroDone || game.view.paused == 1) return;
    // Unsigned difference, so the step survives the millisecond clock wrapping around.
    if (clockMillis - static_cast<uint32_t>(game.shared.clockTick) < 1000) return;
    game.shared.clockTick = static_cast<int32_t>(clockMillis);
    // Stops at the largest time a save may hold rather than running on into a refused one.
    if (game.elapsedSeconds < kMostElapsedSeconds) ++game.elapsedSeconds;
}

}  // namespace play
