// SPDX-License-Identifier: MIT
// When the game screen can next look different without input: the board's animations, the
// pending digit-bar choice and the game clock, read from the fields the frame steps.
#pragma once

#include <cstdint>

#include "platform/application.h"
#include "play/game_state.h"

namespace ui {

// For a frame of the running game screen at `clockMillis`: NextFrame while anything moves (the
// intro fade, the cursor fade, an entry zoom on a shown digit, the Undo or Redo flash, the
// wrong-cell marker, the digit bar's sliding frame), a new game is due or the digit bar's
// choice is still to be made; otherwise AtClock the next second of a running game clock (now,
// when it is due), whose step changes only the clock's corner of the screen, or OnInput when
// the clock stands (a dialog, an own puzzle). The sound has no fades to wait for.
platform::NextChange nextScreenChange(const play::GameState& game, uint32_t clockMillis);

}  // namespace ui
