// SPDX-License-Identifier: MIT
// Test helpers: text boards, level fixtures and the brute-force counter.
#include "test_boards.h"

#include <cstring>

namespace enginetest {

// The board marks an empty cell with a space, so '.' is translated and other characters are copied
// unchecked. The loop doesn't look at the length: text must hold kCellCount characters.
void setBoard(engine::SudokuEngine& sudoku, const std::string& text) {
    for (int i = 0; i < engine::kCellCount; ++i) sudoku.board[i] = text[i] == '.' ? ' ' : text[i];
}

std::string boardText(const engine::SudokuEngine& sudoku) {
    std::string text(engine::kCellCount, '.');
    for (int i = 0; i < engine::kCellCount; ++i) {
        char c = sudoku.board[i];
        // A NUL becomes '0', so a failed comparison tells a zeroed cell from an empty one.
        text[i] = c == ' ' ? '.' : c == 0 ? '0' : c;
    }
    return text;
}

std::string solutionText(const engine::SudokuEngine& sudoku) {
    std::string text(engine::kCellCount, '0');
    for (int i = 0; i < engine::kCellCount; ++i)
        text[i] = static_cast<char>('0' + sudoku.solution[i]);
    return text;
}

int countSpaces(const engine::SudokuEngine& sudoku) {
    int spaces = 0;
    for (char c : sudoku.board) spaces += c == ' ';
    return spaces;
}

void setUpLevel(engine::SudokuEngine& sudoku,
                const std::vector<std::pair<int, int32_t>>& emptyCells) {
    sudoku.buildMaskTables();
    sudoku.searchDepth = 0;
    engine::SearchLevel& level = sudoku.searchStack[0];
    for (int i = 0; i < engine::kCellCount; ++i) {
        // Filled cells all get the same placeholder 1, so the level is no valid grid: a test can
        // rely on the listed cells, not on the digits around them.
        level.values[i] = 1;
        level.candidates[i] = 1;
    }
    for (auto [cell, mask] : emptyCells) {
        level.values[cell] = 0;
        level.candidates[cell] = mask;
    }
    // Three listed cells leave 81 - 3 = 78 filled. A cell listed twice would be subtracted twice,
    // so the cells must be distinct.
    level.filledCount = engine::kCellCount - static_cast<int>(emptyCells.size());
}

int32_t maskOf(std::initializer_list<int> digits) {
    int32_t mask = 0;
    // Digit d takes bit d - 1: {1, 3, 9} gives 1 + 4 + 256 = 261. Digits start at 1, as a 0 would
    // shift by -1.
    for (int d : digits) mask |= 1 << (d - 1);
    return mask;
}

namespace {

// The cell itself is among those compared, so it must not hold the digit when this is called.
bool fits(const std::string& grid, int cell, char digit) {
    int row = cell / 9;
    int column = cell % 9;
    for (int i = 0; i < 9; ++i) {
        // Walks the 3 x 3 box row by row: for cell 40 (row 4, column 4) and i = 5 this is (3 + 1)
        // * 9 + 3 + 2 = 41.
        int boxCell = (3 * (row / 3) + i / 3) * 9 + 3 * (column / 3) + i % 3;
        if (grid[row * 9 + i] == digit || grid[i * 9 + column] == digit || grid[boxCell] == digit)
            return false;
    }
    return true;
}

// Depth-first on the empty cell with the fewest fitting digits; stops at `limit`.
void count(std::string& grid, int limit, int& found) {
    int bestCell = -1;
    // One more than the nine possible digits, so the first empty cell is always taken.
    int bestOptions = 10;
    for (int cell = 0; cell < 81 && bestOptions > 0; ++cell) {
        if (grid[cell] != '.') continue;
        int options = 0;
        for (char digit = '1'; digit <= '9'; ++digit) options += fits(grid, cell, digit);
        if (options < bestOptions) {
            bestCell = cell;
            bestOptions = options;
        }
    }
    if (bestCell < 0) {
        ++found;
        return;
    }
    // A cell with no fitting digit places nothing here, which ends the branch uncounted.
    for (char digit = '1'; digit <= '9' && found < limit; ++digit) {
        if (!fits(grid, bestCell, digit)) continue;
        grid[bestCell] = digit;
        count(grid, limit, found);
        // Emptied again before the next digit is tried, and so that the caller gets its grid back
        // unchanged.
        grid[bestCell] = '.';
    }
}

}  // namespace

int countSolutions(const std::string& puzzle, int limit) {
    std::string grid = puzzle;
    int found = 0;
    count(grid, limit, found);
    return found;
}

bool isValidFullGrid(const std::string& grid) {
    if (grid.size() != 81) return false;
    for (int cell = 0; cell < 81; ++cell) {
        char digit = grid[cell];
        if (digit < '1' || digit > '9') return false;
        std::string others = grid;
        // Blanked in a copy first, or fits would find the digit in its own cell and refuse every
        // grid.
        others[cell] = '.';
        if (!fits(others, cell, digit)) return false;
    }
    return true;
}

}  // namespace enginetest
