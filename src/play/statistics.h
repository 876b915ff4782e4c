// SPDX-License-Identifier: MIT
// Per-level statistics and best times: recording a completed game, accepting the typed name,
// and the texts of the statistics dialog and of the "Well Done" box.
#pragma once

#include <cstddef>
#include <cstdint>

#include "play/game_state.h"

namespace play {

// Dialog texts are built into fixed buffers of this size, with "\r\n" line breaks.
constexpr size_t kDialogTextSize = 512;

// Counts the solve in game.shared.levelStats[level] and, when the time enters the five best,
// moves the later places down (the fifth falls out), sets game.shared.newBestRank and DialogId
// kNewBestTimeDialog and returns the place 0..4. A time equal to a stored one goes after it.
// -1: no place.
int recordResult(GameState& game, int level, int32_t seconds);

// The best-time dialog's "!OK" or "Close": stores game.shared.nameText at the new place of
// game.level, clears the name and shows the "Well Done" box (kWellDoneBox).
void acceptName(GameState& game);

// The statistics dialog (kStatisticsDialog); a statsLevel of -1 first becomes game.level.
void buildStatisticsText(GameState& game, char (&text)[kDialogTextSize]);
// The same text for a statsLevel already made one of the levels (0..4).
void writeStatisticsText(const GameState& game, char (&text)[kDialogTextSize]);
// The "Well Done" box (kWellDoneBox): the level, the time and the level's five best.
void buildWellDoneText(const GameState& game, char (&text)[kDialogTextSize]);

}  // namespace play
