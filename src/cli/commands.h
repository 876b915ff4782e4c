// SPDX-License-Identifier: MIT
// The commands of morvane-sudoku that need no printing stack. Each returns the exit status: 0
// when every puzzle succeeded, 1 when an input could not be read, a puzzle was refused or it
// was not uniquely solved.
#pragma once

#include "cli/arguments.h"
#include "engine/sudoku.h"

#include <iosfwd>

namespace cli {

// The seed generate and print take when none is given: the clock's milliseconds.
uint32_t clockSeed();

// Deals on options.jobs threads (0: every core), each with an engine of its own.
int runGenerate(const Options& options, std::ostream& out);
// These read the puzzles of options.inputs (standard input when there are none) and check
// them on options.jobs threads (0: every core); the output is the same for any number.
int runSolve(const Options& options, std::ostream& out, std::ostream& errors);
int runSteps(const Options& options, std::ostream& out, std::ostream& errors);  // solve --steps
int runGrade(const Options& options, std::ostream& out, std::ostream& errors);

}  // namespace cli
