// SPDX-License-Identifier: MIT
// The puzzles of a print run: dealt by the engine exactly as generate deals them, or read from
// puzzle lines and checked and graded exactly as grade does.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/print_options.h"
#include "engine/sudoku.h"

namespace cli {

struct PrintedPuzzle {
    char givens[81];    // '1'-'9', or ' ' for an empty cell; in reading order, as drawn
    char solution[81];  // '1'-'9'
    int score = 0;
    std::string caption;  // level, score and what deals it again
};

// The puzzles generate would print for the same --level, --seed and --count, dealt on
// options.jobs threads.
void dealPuzzles(const PrintOptions& options, std::vector<PrintedPuzzle>& puzzles);

// Every puzzle of `file` ("-" standard input), in any format the game reads. False when
// something in it is not a puzzle or not uniquely solvable: each is named on `errors` by its
// file and line, and `puzzles` is then incomplete.
bool readPuzzles(engine::SudokuEngine& sudoku, const std::string& file,
                 std::vector<PrintedPuzzle>& puzzles, std::ostream& errors);

}  // namespace cli
