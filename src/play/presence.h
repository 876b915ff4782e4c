// SPDX-License-Identifier: MIT
// The presence flags of a digit in its column, row and box, kept together with the board.
#pragma once

#include <cstdint>

#include "play/game_state.h"

namespace play {

inline int boxOf(int x, int y) { return (x / 3) * 3 + y / 3; }

// Setting a flag marks digit d in the unit. Clearing it, as the digit leaves cell (x, y), keeps
// the flag of a unit where another cell still holds the digit: with manual marks a digit may
// stand twice in a unit, and erasing one copy must not hide the other.
inline void setPresence(GameState& game, int x, int y, int d, uint8_t flag) {
    uint8_t inColumn = flag, inRow = flag, inBox = flag;
    if (flag == 0) {
        const char digit = static_cast<char>('1' + d);
        const int boxX = x / 3 * 3, boxY = y / 3 * 3;
        for (int i = 0; i < 9; ++i) {
            if (i != y && game.engine.board[cellIndex(x, i)] == digit) inColumn = 1;
            if (i != x && game.engine.board[cellIndex(i, y)] == digit) inRow = 1;
            const int bx = boxX + i / 3, by = boxY + i % 3;
            if ((bx != x || by != y) && game.engine.board[cellIndex(bx, by)] == digit) inBox = 1;
        }
    }
    game.colHas[x * 9 + d] = inColumn;
    game.rowHas[y * 9 + d] = inRow;
    game.boxHas[boxOf(x, y) * 9 + d] = inBox;
}

}  // namespace play
