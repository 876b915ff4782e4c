// The three commands of morvane-sudoku. Each returns the exit status: 0 when every puzzle
// succeeded, 1 when a line was invalid or its puzzle not uniquely solved.
#pragma once

#include "cli/arguments.h"

#include <iosfwd>

namespace cli {

int runGenerate(const Options& options, std::ostream& out);
int runSolve(std::istream& in, std::ostream& out, std::ostream& errors);
int runGrade(const Options& options, std::istream& in, std::ostream& out, std::ostream& errors);

}  // namespace cli
