// SPDX-License-Identifier: MIT
// Helpers shared by the engine tests: boards from text, level fixtures, and an independent
// brute-force solution counter to check the engine against.
#pragma once

#include "engine/sudoku.h"

#include <string>
#include <utility>
#include <vector>

namespace enginetest {

// Writes an 81-character text ('.' empty, '1'-'9' digit) onto the engine's board.
void setBoard(engine::SudokuEngine& sudoku, const std::string& text);
// The engine's board as text, '.' for a space and '0' for NUL.
std::string boardText(const engine::SudokuEngine& sudoku);
// The engine's solution as 81 digits.
std::string solutionText(const engine::SudokuEngine& sudoku);
int countSpaces(const engine::SudokuEngine& sudoku);

// Level 0 as the techniques see it: every cell filled except the listed (cell, mask) pairs.
void setUpLevel(engine::SudokuEngine& sudoku,
                const std::vector<std::pair<int, int32_t>>& emptyCells);

int32_t maskOf(std::initializer_list<int> digits);

// Solutions of an 81-character puzzle text, counted by plain backtracking up to `limit`.
int countSolutions(const std::string& puzzle, int limit);
bool isValidFullGrid(const std::string& grid);

}  // namespace enginetest
