// SPDX-License-Identifier: MIT
// Reading a puzzle from one line of text into the engine's board characters.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// A line is 81 characters, '1'-'9' for a given and '.' or '0' for an empty cell, character i
// being cell index i; one trailing '\r' is ignored. On success `board` holds ' ' or '1'-'9' per
// cell. A line whose givens repeat a digit in a row, column or box is refused too, since the
// solver takes that for granted. On refusal returns false with the reason in `reason`.
bool readPuzzleLine(std::string_view line, char (&board)[81], std::string& reason);

// Whether a line of a puzzle file carries no puzzle and is skipped: blank (nothing but spaces,
// tabs and a trailing '\r') or a comment starting with '#'.
bool isSkippedLine(std::string_view line);

// The board as text: '.' for an empty cell.
std::string boardText(const char (&board)[81]);

}  // namespace cli
