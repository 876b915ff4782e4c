// The game clock: play time advances in whole seconds on frames without a dialog.
#include "play/operations.h"

namespace play {

bool isDialogShown(int dialogId) {
    switch (dialogId) {
        case 1: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10:
        case 14: case 15: case 17: case 18:
            return true;
        default:
            return false;
    }
}

void tickGameClock(GameState& game, uint32_t clockMillis) {
    if (isDialogShown(shared.DialogId)) return;
    if (game.ownPuzzle == 1 || game.view.introFade != 256) return;
    // Unsigned difference, so the step survives the millisecond clock wrapping around.
    if (clockMillis - static_cast<uint32_t>(shared.clockTick) < 1000) return;
    shared.clockTick = static_cast<int32_t>(clockMillis);
    ++game.elapsedSeconds;
}

}  // namespace play
