// SPDX-License-Identifier: MIT
// solve --steps: the path the grading solver takes through a puzzle, one step a line, cells
// in r1c1 form (row and column from 1, in reading order).
#pragma once

#include <string>

#include "cli/puzzle_input.h"
#include "engine/sudoku.h"

namespace cli {

class SolvingSteps {
public:
    // Watches the solves of `sudoku` while it lives.
    explicit SolvingSteps(engine::SudokuEngine& sudoku);
    ~SolvingSteps();
    SolvingSteps(const SolvingSteps&) = delete;
    SolvingSteps& operator=(const SolvingSteps&) = delete;

    // The steps of the puzzle just checked, its result and the score they add up to.
    std::string text(const InputPuzzle& puzzle, const char* result) const;

private:
    static void stepStarting(void* context, const engine::SudokuEngine& sudoku);
    static void stepTaken(void* context, const engine::SudokuEngine& sudoku,
                          engine::SolveWatch::Step step);
    void take(const engine::SudokuEngine& sudoku, engine::SolveWatch::Step step);

    engine::SolveWatch watched;
    engine::SudokuEngine& sudoku;
    engine::SearchLevel before{};  // the level as the step under way found it
    std::string lines;             // of the puzzle being solved
    int locked = 0;
    int subsets = 0;
    int guesses = 0;
};

}  // namespace cli
