// SPDX-License-Identifier: MIT
// The game clock: play time advances in whole seconds on frames without a dialog or the pause.
#include "play/dialog_list.h"
#include "play/operations.h"

namespace play {

void tickGameClock(GameState& game, uint32_t clockMillis, bool boardShown) {
    if (stopsClock(game.shared.DialogId)) return;
    if (game.ownPuzzle == 1 || !boardShown) return;
    // Unsigned difference, so the step survives the millisecond clock wrapping around.
    if (clockMillis - static_cast<uint32_t>(game.shared.clockTick) < 1000) return;
    game.shared.clockTick = static_cast<int32_t>(clockMillis);
    // Stops at the largest time a save may hold rather than running on into a refused one.
    if (game.elapsedSeconds < kMostElapsedSeconds) ++game.elapsedSeconds;
}

}  // namespace play
