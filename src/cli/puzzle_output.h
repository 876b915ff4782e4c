// SPDX-License-Identifier: MIT
// Puzzles and solutions written out in reading order, in the forms that read back in: one line,
// the readable 9-line grid, CSV and JSON Lines.
#pragma once

#include <cstdint>
#include <string>

namespace cli {

// A board of engine characters (' ' empty, '1'..'9') as a line in reading order, '.' empty.
std::string readingLine(const char (&board)[81]);
// A solution of digits 1..9 by engine cell as a line of 81 digits in reading order.
std::string solutionLine(const int32_t (&solution)[81]);

// A line of 81 cells as the readable grid: 9 rows of "4..|...|8.5", "---+---+---" between the
// bands, and an empty line after it.
std::string gridText(const std::string& line);

// The text as the contents of a JSON string.
std::string jsonText(const std::string& text);

}  // namespace cli
