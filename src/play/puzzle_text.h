// SPDX-License-Identifier: MIT
// Puzzles as people write them down: an 81-character line, or 9 lines of 9 cells drawn with
// bars and dashes, many to a file; and the game's givens written back as such a line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "play/game_state.h"

namespace play {

// The text formats, read row by row from the top left as people write them: character r*9 + c
// of a puzzle (r the row, c the column) is the cell at screen column c and row r, so it goes
// to board index c*9 + r.
//   - one line of 81 cells: '1'..'9' a given, '0', '.', '-' or '*' an empty cell;
//   - 9 lines of 9 cells, where ' ', '|', '+' and '-' only decorate (the .sdk and .ss layouts),
//     and lines of decoration alone are skipped;
//   - a text of many such puzzles; lines whose first word starts with '#' are comments, blank
//     lines are skipped.
// A trailing '\r' on a line is ignored.
constexpr size_t kMaxPuzzleTextBytes = 1024 * 1024;  // a longer text or file is refused unread

struct Givens {
    char cells[kCellCount];  // index order x*9 + y: ' ' empty, '1'..'9' a given
};

// The `number`-th puzzle (1-based) of `text` into `givens`. False, with a reason that says what
// was expected (and names the line), for a text that holds no such puzzle or is not made of
// puzzles up to it. The rules of Sudoku are not checked here (see readPuzzle in puzzle_import.h).
bool readPuzzleText(std::string_view text, int number, Givens& givens, std::string& reason);

// The `number`-th puzzle of a file; a file larger than kMaxPuzzleTextBytes is refused unread.
bool readPuzzleFile(const std::string& path, int number, Givens& givens, std::string& reason);

// A command line's puzzle: an existing file, "FILE:N" for its N-th puzzle, or else the text of
// a puzzle itself.
bool readPuzzleArgument(const std::string& argument, Givens& givens, std::string& reason);

// The givens as one 81-character line in reading order, '.' for an empty cell.
std::string givensLine(const Givens& givens);

}  // namespace play
