// SPDX-License-Identifier: MIT
// Switching the assists, and the pause's keys and taps.
#include "ui/assists.h"

#include "platform/input.h"
#include "ui/screen_layout.h"

namespace ui {
namespace {

uint8_t flipped(uint8_t flag) { return flag == 1 ? 0 : 1; }

}  // namespace

void toggleSameDigits(play::GameState& game) {
    game.assists.sameDigits = flipped(game.assists.sameDigits);
}
void toggleConflicts(play::GameState& game) {
    game.assists.conflicts = flipped(game.assists.conflicts);
}

bool isPaused(const play::GameState& game) { return game.view.paused == 1; }
void pauseGame(play::GameState& game) { game.view.paused = 1; }
void resumeGame(play::GameState& game) { game.view.paused = 0; }

bool handleAssistKey(play::GameState& game, int code) {
    if (isPaused(game)) {
        resumeGame(game);
        return true;
    }
    switch (code) {
    case platform::kKeyPause: pauseGame(game); return true;
    case platform::kKeySameDigits: toggleSameDigits(game); return true;
    case platform::kKeyConflicts: toggleConflicts(game); return true;
    default: return false;
    }
}

bool handleAssistTap(play::GameState& game, int x, int y) {
    const bool onClock = layout::kClockTap.contains(x, y);
    if (isPaused(game)) {
        if (onClock || layout::kPauseVeilTap.contains(x, y)) resumeGame(game);
        return true;
    }
    if (!onClock) return false;
    pauseGame(game);
    return true;
}

}  // namespace ui
