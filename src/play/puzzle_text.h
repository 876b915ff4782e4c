// SPDX-License-Identifier: MIT
// Puzzles as people write them down, in any of the formats players exchange, many to a file;
// and the game's givens written back as one line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "play/game_state.h"

namespace play {

// The text formats are PuzzleReader's (puzzle_formats.h), read row by row from the top left as
// people write them: position r*9 + c of a puzzle is the cell at screen column c and row r,
// board index engine::engineCell(r*9 + c).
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
