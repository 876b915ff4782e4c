// SPDX-License-Identifier: MIT
// What a frame shows of the assists: the cells and marks the same-digit assist lights, the
// digits the conflict assist shows, and the pause's veil. Worked out from the board as it is
// shown (the solution, while it is shown), by the rules alone, never from the solution.
#pragma once

#include <cstdint>

#include "play/game_state.h"

namespace ui {

struct AssistView {
    int8_t sameDigit = -1;                 // the lit digit 0..8, -1 for none
    bool litCell[play::kCellCount] = {};   // holds sameDigit, other than the cursor cell
    bool litMark[play::kCellCount] = {};   // an empty cell showing the mark of sameDigit
    bool conflict[play::kCellCount] = {};  // an equal digit stands in its row, column or box
    bool anyConflict = false;
    bool veiled = false;  // the pause hides the board
};

// `paused`: the pause veils the board.
AssistView assistViewOf(const play::GameState& game, bool paused);

}  // namespace ui
