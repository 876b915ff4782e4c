// SPDX-License-Identifier: MIT
// The exit statuses of the morvane program, the same whichever host runs the game.
#pragma once

namespace host {

inline constexpr int kExitOk = 0;        // the run ended orderly and the game kept its files; also:
                                         // the game already ran, and its window was raised
inline constexpr int kExitFailed = 1;    // no display, the game's data not found, the game
                                         // could not start, a shot or dump could not be
                                         // written, or the save at exit failed
inline constexpr int kExitBadInput = 2;  // a wrong command line or script line

}  // namespace host
