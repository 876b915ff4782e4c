// The presence flags of a digit in its column, row and box, kept together with the board.
#pragma once

#include <cstdint>

#include "play/game_state.h"

namespace play {

inline int boxOf(int x, int y) { return (x / 3) * 3 + y / 3; }

inline void setPresence(GameState& game, int x, int y, int d, uint8_t flag) {
    game.colHas[x * 9 + d] = flag;
    game.rowHas[y * 9 + d] = flag;
    game.boxHas[boxOf(x, y) * 9 + d] = flag;
}

}  // namespace play
