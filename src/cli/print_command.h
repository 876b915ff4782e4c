// SPDX-License-Identifier: MIT
// morvane-sudoku print: puzzle sheets as a PDF, or one SVG or PNG per puzzle. Returns the exit
// status: 0 written, 1 when a puzzle line is refused, the font is missing or the output cannot
// be written (nothing is then left under the output's name).
#pragma once

#include <iosfwd>

#include "cli/print_options.h"
#include "engine/sudoku.h"

namespace cli {

// The puzzles of options.file are read from that file, or standard input for "-".
int runPrint(engine::SudokuEngine& sudoku, const PrintOptions& options, std::ostream& out,
             std::ostream& errors);

}  // namespace cli
