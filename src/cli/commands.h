// SPDX-License-Identifier: MIT
// The three commands of morvane-sudoku. Each runs on the engine of the run and returns the
// exit status: 0 when every puzzle succeeded, 1 when a line was invalid or its puzzle not
// uniquely solved.
#pragma once

#include "cli/arguments.h"
#include "engine/sudoku.h"

#include <iosfwd>

namespace cli {

// The seed generate and print take when none is given: the clock's milliseconds.
uint32_t clockSeed();

int runGenerate(engine::SudokuEngine& sudoku, const Options& options, std::ostream& out);
int runSolve(engine::SudokuEngine& sudoku, std::istream& in, std::ostream& out,
             std::ostream& errors);
int runGrade(engine::SudokuEngine& sudoku, const Options& options, std::istream& in,
             std::ostream& out, std::ostream& errors);

}  // namespace cli
