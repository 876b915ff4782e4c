// SPDX-License-Identifier: MIT
// Reading order against the engine's cell index. People write and read a grid row by row from
// the top left, so position 9r + c of a puzzle line is the cell in screen row r and column c;
// the engine's rows are the screen's columns, so that cell is engine index 9c + r. Every
// program that reads or writes a puzzle line goes through these two, and nothing else.
#pragma once

namespace engine {

// The engine's cell for position `position` (0 to 80) of a line in reading order.
constexpr int engineCell(int position) { return (position % 9) * 9 + position / 9; }

// The position in reading order of engine cell `cell` (0 to 80).
constexpr int readingPosition(int cell) { return (cell % 9) * 9 + cell / 9; }

static_assert(engineCell(1) == 9 && readingPosition(9) == 1, "row 1, column 2 is engine cell 9");

}  // namespace engine
