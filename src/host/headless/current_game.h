// SPDX-License-Identifier: MIT
// `morvane --current`: the game in progress of the data folder, read from its gamestate.sav
// without opening a window or changing the game.
#pragma once

#include <ostream>

namespace headless {

// The folders must be set up. Writes the givens as one 81-character line in reading order to
// `out`, then its level, score and seed as a comment line ("# Normal, score 13, seed 0");
// with `json`, all of it as one JSON line, in the keys of morvane-sudoku's JSON Lines. 0
// printed; 1 there is no game (said on `err`).
int printCurrentGame(bool json, std::ostream& out, std::ostream& err);

}  // namespace headless
