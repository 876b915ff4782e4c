// SPDX-License-Identifier: MIT
// Grading a puzzle from elsewhere and dealing it as the game in progress.
#include "play/puzzle_import.h"

#include <cstring>

#include "engine/sudoku.h"
#include "play/dialog_list.h"
#include "play/operations.h"
#include "play/puzzle_formats.h"

namespace play {

// Grades a grid of givens on an engine of its own and, when it has exactly one solution, makes it
// the game in progress. importPuzzle calls gradePuzzle first and writes to the game only after
// Accepted, so a refusal returns before anything is changed. gameGivens goes the other way and
// picks the givens out of the running game, while verdictText puts a verdict into words.
ImportVerdict gradePuzzle(const Givens& givens, GradedPuzzle& graded) {
    if (engine::hasRepeatedDigit(givens.cells)) return ImportVerdict::BreaksRules;
    // Its own engine, so a refusal cannot disturb the game's, whose generator the board view
    // also draws from. Kept off the heap, which the running game does not use.
    engine::SudokuEngine check;
    std::memcpy(check.board, givens.cells, sizeof check.board);
    switch (check.checkTypedPuzzle()) {
    case engine::kSolveUnique: break;
    case engine::kSolveNone: return ImportVerdict::NoSolution;
    case engine::kSolveGaveUp: return ImportVerdict::SolverGaveUp;
    default: return ImportVerdict::SeveralSolutions;
    }
    // `graded` is first written here, so a refused grid leaves it as the caller passed it.
    std::memcpy(graded.solution, check.solution, sizeof graded.solution);
    graded.score = check.difficultyScore();
    graded.level = engine::dealtLevelOfScore(graded.score);
    return ImportVerdict::Accepted;
}

std::string verdictText(ImportVerdict verdict, const Givens& givens) {
    switch (verdict) {
    case ImportVerdict::Accepted: return "a puzzle with exactly one solution";
    case ImportVerdict::NoSolution: return "the puzzle has no solution";
    case ImportVerdict::SeveralSolutions: return "the puzzle has more than one solution";
    case ImportVerdict::SolverGaveUp: return "the solver gave up on the puzzle";
    // Leaves the switch because this text is not fixed: it is built from the givens, naming the
    // repeat.
    case ImportVerdict::BreaksRules: break;
    }
    return "the puzzle breaks the rules: " + repeatedDigitText(givens.cells);
}

ImportVerdict importPuzzle(GameState& game, platform::Audio& audio, const Givens& givens) {
    GradedPuzzle graded;
    ImportVerdict verdict = gradePuzzle(givens, graded);
    if (verdict != ImportVerdict::Accepted) return verdict;
    std::memcpy(game.engine.board, givens.cells, sizeof game.engine.board);
    std::memcpy(game.engine.solution, graded.solution, sizeof game.engine.solution);
    game.level = graded.level;
    // With ownPuzzle at 0, gameGivens reads `editable` and no longer `ownGiven`.
    game.ownPuzzle = 0;
    closeDialog(game);
    startDealtGame(game, audio, 0);
    return verdict;
}

Givens gameGivens(const GameState& game) {
    Givens givens;
    for (int c = 0; c < kCellCount; ++c) {
        // The two arrays mark a given in opposite ways: 1 in ownGiven, 0 in editable.
        bool given = game.ownPuzzle ? game.ownGiven[c] == 1 : game.editable[c] == 0;
        char cell = game.engine.board[c];
        givens.cells[c] = given && cell >= '1' && cell <= '9' ? cell : ' ';
    }
    return givens;
}

}  // namespace play
