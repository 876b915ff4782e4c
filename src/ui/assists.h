// SPDX-License-Identifier: MIT
// The assists a player can switch on, and the pause: the commands that switch them, what the
// keys and taps of the game screen do with them, and what a frame shows of them.
#pragma once

#include <cstdint>

#include "play/game_state.h"
#include "ui/screen_context.h"
#include "ui/view_state.h"

namespace ui {

void toggleSameDigits(play::GameState& game);
void toggleConflicts(play::GameState& game);
bool isPaused(const ViewState& view);
// The clock stops and a veil hides the board until the player comes back.
void pauseGame(ViewState& view);
void resumeGame(ViewState& view);

// A key press on the game screen: while paused any key only resumes; otherwise the pause and
// the assists' own keys. False for a key the game keys go on to handle.
bool handleAssistKey(play::GameState& game, ViewState& view, int code);
// A tap on the game screen: while paused a tap on the veil or the clock resumes and any other
// tap does nothing, so nothing changes under the veil; otherwise a tap on the clock pauses.
// False for a tap the game taps go on to handle.
bool handleAssistTap(ViewState& view, int x, int y);

}  // namespace ui
