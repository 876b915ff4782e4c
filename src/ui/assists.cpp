// SPDX-License-Identifier: MIT
// Switching the assists, and the pause's keys and taps.
#include "ui/assists.h"

#include "platform/input.h"
#include "ui/screen_layout.h"

namespace ui {
namespace {

// Turns key codes and taps into changes of two assist flags in the game state and of the pause
// flag in the view. Both handlers test the pause first, so input during a pause can resume the
// game but switches no assist. Their result tells the caller whether the input was used up.
uint8_t flipped(uint8_t flag) { return flag == 1 ? 0 : 1; }

}  // namespace

void toggleSameDigits(play::GameState& game) {
    game.assists.sameDigits = flipped(game.assists.sameDigits);
}
void toggleConflicts(play::GameState& game) {
    game.assists.conflicts = flipped(game.assists.conflicts);
}

bool isPaused(const ViewState& view) { return view.paused == 1; }
void pauseGame(ViewState& view) { view.paused = 1; }
void resumeGame(ViewState& view) { view.paused = 0; }

bool handleAssistKey(play::GameState& game, ViewState& view, int code) {
    if (isPaused(view)) {
        resumeGame(view);
        return true;
    }
    switch (code) {
    case platform::kKeyPause: pauseGame(view); return true;
    case platform::kKeySameDigits: toggleSameDigits(game); return true;
    case platform::kKeyConflicts: toggleConflicts(game); return true;
    default: return false;
    }
}

bool handleAssistTap(ViewState& view, int x, int y) {
    const bool onClock = layout::kClockTap.contains(x, y);
    if (isPaused(view)) {
        if (onClock || layout::kPauseVeilTap.contains(x, y)) resumeGame(view);
        // A tap that missed both areas is used up too, so it can't act on the board under the
        // veil.
        return true;
    }
    if (!onClock) return false;
    pauseGame(view);
    return true;
}

}  // namespace ui
