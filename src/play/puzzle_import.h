// SPDX-License-Identifier: MIT
// A puzzle from elsewhere made the game in progress: graded as the own-puzzle check grades a
// typed-in grid, then dealt like a generated game of the level its score falls in.
#pragma once

#include <cstdint>
#include <string>

#include "platform/audio.h"
#include "play/game_state.h"
#include "play/puzzle_text.h"

namespace play {

enum class ImportVerdict { Accepted, BreaksRules, NoSolution, SeveralSolutions, SolverGaveUp };

struct GradedPuzzle {
    int32_t solution[kCellCount] = {};  // 1..9 in index order
    int score = 0;
    int level = 0;  // the level whose band of generation holds the score
};

// The own-puzzle check on an engine of its own (the game's is not touched): Accepted with the
// solution, score and level in `graded`, or why the givens are no puzzle.
ImportVerdict gradePuzzle(const Givens& givens, GradedPuzzle& graded);

// Why a puzzle was refused, for the command line ("digit 5 stands twice in row 3", ...); rows,
// columns and boxes counted 1..9 from the top left as the puzzle is written.
std::string verdictText(ImportVerdict verdict, const Givens& givens);

// Replaces the game in progress with the puzzle, as choosing a new level does: the level its
// score falls in, puzzleSeed 0, the clock from zero, the intro as for a new game, kSoundStart.
// Any verdict but Accepted leaves the game exactly as it was.
ImportVerdict importPuzzle(GameState& game, platform::Audio& audio, const Givens& givens);

// The givens of the game in progress: the cells dealt, or those typed in while an own puzzle
// is being made.
Givens gameGivens(const GameState& game);

}  // namespace play
