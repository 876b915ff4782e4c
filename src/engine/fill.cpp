// SPDX-License-Identifier: MIT
// The random full grid: box 0 and the rest of row 0 and column 0 seeded from two draws, then
// the other 60 cells filled by backtracking, each cell trying digits in its own random order.
#include "engine/sudoku.h"

namespace engine {

namespace {

// The ten ways to cut six positions into two ascending triples, position 0 in the first.
constexpr uint8_t splitTable[10][6] = {
    {0, 1, 2, 3, 4, 5}, {0, 1, 3, 2, 4, 5}, {0, 1, 4, 2, 3, 5}, {0, 1, 5, 2, 3, 4},
    {0, 2, 3, 1, 4, 5}, {0, 2, 4, 1, 3, 5}, {0, 2, 5, 1, 3, 4}, {0, 3, 4, 1, 2, 5},
    {0, 3, 5, 1, 2, 4}, {0, 4, 5, 1, 2, 3},
};

// What row 0 and column 0 still need once box 0 reads 1 to 9.
constexpr char rowZeroDigits[] = "456789";
constexpr char columnZeroDigits[] = "235689";

bool scanPastEnd(const SudokuEngine& sudoku) { return sudoku.scanRow >= 9; }

// Moves the resume position to the first empty cell at or after it; false past cell 80.
bool scanToEmptyCell(SudokuEngine& sudoku) {
    for (int cell = sudoku.scanRow * 9 + sudoku.scanColumn; cell < kCellCount; ++cell) {
        if (sudoku.board[cell] == 0) {
            sudoku.scanRow = cell / 9;
            sudoku.scanColumn = cell % 9;
            return true;
        }
    }
    sudoku.scanRow = 9;
    sudoku.scanColumn = 0;
    return false;
}

}  // namespace

void SudokuEngine::seedGrid() {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) placeDigit(r, c, static_cast<char>('1' + 3 * r + c));
    }
    int s = rand() % 10;
    for (int j = 3; j < 9; ++j) placeDigit(0, j, rowZeroDigits[splitTable[s][j - 3]]);
    int t = rand() % 10;
    for (int i = 3; i < 9; ++i) placeDigit(i, 0, columnZeroDigits[splitTable[t][i - 3]]);
}

void SudokuEngine::buildDigitOrders() {
    for (auto& order : digitOrder) {
        for (int i = 0; i < 9; ++i) order[i] = static_cast<char>('1' + i);
        // Each position swaps with one drawn from all nine; the draw is made even when it
        // names the position itself, so the generator always advances by nine.
        for (int i = 0; i < 9; ++i) {
            int r = rand() % 9;
            if (r != i) {
                char kept = order[i];
                order[i] = order[r];
                order[r] = kept;
            }
        }
    }
}

int SudokuEngine::fillGrid(int depth) {
    if (scanPastEnd(*this)) return 1;
    if (!scanToEmptyCell(*this)) return 1;
    int r = scanRow;
    int c = scanColumn;
    for (int k = 0; k < 9; ++k) {
        char d = digitOrder[depth][k];
        if (!isAllowed(r, c, d)) continue;
        placeDigit(r, c, d);
        if (fillGrid(depth + 1) == 1) return 1;
        scanRow = r;
        scanColumn = c;
        removeDigit(r, c);
    }
    return 0;
}

}  // namespace engine
