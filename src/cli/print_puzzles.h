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
    char givens[81];    // '1'-'9', or ' ' for an empty cell; cell i at row i / 9, column i % 9
    char solution[81];  // '1'-'9'
    int score = 0;
    std::string caption;  // level, score and what deals it again
};

// The puzzles generate would print for the same --level, --seed and --count.
void dealPuzzles(engine::SudokuEngine& sudoku, const PrintOptions& options,
                 std::vector<PrintedPuzzle>& puzzles);

// Every line of `in` as a puzzle, blank and comment lines skipped. False when a line is not a
// puzzle or not uniquely solvable: each such line is named on `errors` by its number, and
// `puzzles` is then incomplete. A line longer than 4096 bytes is named too, and ends the
// reading.
bool readPuzzles(engine::SudokuEngine& sudoku, std::istream& in,
                 std::vector<PrintedPuzzle>& puzzles, std::ostream& errors);

}  // namespace cli
