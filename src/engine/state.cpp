// SPDX-License-Identifier: MIT
// The engine state's small operations: the fill's used-digit flags, the mask tables, the
// operations on single cells of the current search level, and the check of the rules.
#include "engine/placed_digits.h"
#include "engine/sudoku.h"
#include "engine/units.h"

namespace engine {

namespace {

// Keeps two forms of a grid: the character board with its used-digit flags, and the numeric search
// levels with candidate masks. placeDigit and removeDigit change a cell and its three flags
// together, so isAllowed can answer from three lookups. loadBoard turns the board into search
// level 0. buildMaskTables must run before resolveCell reads its tables. hasRepeatedDigit needs no
// engine state.
void setDigitFlags(SudokuEngine& sudoku, int row, int column, char digit, uint8_t flag) {
    int d = digit - '1';
    sudoku.rowUsed[row * 9 + d] = flag;
    sudoku.columnUsed[column * 9 + d] = flag;
    sudoku.boxUsed[cellPlaces[row * 9 + column].box * 9 + d] = flag;
}

}  // namespace

int SudokuEngine::isAllowed(int row, int column, char digit) const {
    int d = digit - '1';
    int box = cellPlaces[row * 9 + column].box;
    int used = rowUsed[row * 9 + d] | columnUsed[column * 9 + d] | boxUsed[box * 9 + d];
    return used ? 0 : 1;
}

void SudokuEngine::placeDigit(int row, int column, char digit) {
    board[row * 9 + column] = digit;
    setDigitFlags(*this, row, column, digit, 1);
}

void SudokuEngine::removeDigit(int row, int column) {
    // Read before the cell is cleared, because the digit selects the flags to reset. The cell must
    // hold '1' to '9'; NUL would give a negative digit index.
    char digit = board[row * 9 + column];
    board[row * 9 + column] = 0;
    setDigitFlags(*this, row, column, digit, 0);
}

void SudokuEngine::buildMaskTables() {
    for (int m = 0; m < 512; ++m) {
        int count = 0;
        int lowest = 9;
        // Counting down makes the lowest set bit the last one stored: mask 0x14 stores 4, then 2.
        for (int bit = 8; bit >= 0; --bit) {
            if (m & (1 << bit)) {
                ++count;
                lowest = bit;
            }
        }
        bitCount[m] = static_cast<int8_t>(count);
        lowestDigit[m] = static_cast<int8_t>(lowest);
    }
}

int32_t SudokuEngine::cellCandidates(int row, int column) const {
    const int32_t* values = searchStack[searchDepth].values;
    if (values[row * 9 + column] > 0) return 0;
    int32_t mask = kFullMask;
    for (int i = 0; i < 9; ++i) {
        int inRow = values[row * 9 + i];
        int inColumn = values[i * 9 + column];
        // Here i walks the box, i / 3 down and i % 3 across: for cell (4, 7), i = 5 reads (4, 8).
        int inBox = values[(3 * (row / 3) + i / 3) * 9 + 3 * (column / 3) + i % 3];
        if (inRow > 0) mask &= ~(1 << (inRow - 1));
        if (inColumn > 0) mask &= ~(1 << (inColumn - 1));
        if (inBox > 0) mask &= ~(1 << (inBox - 1));
    }
    return mask;
}

void SudokuEngine::loadBoard(int blankCount) {
    searchDepth = 0;
    SearchLevel& level = searchStack[0];
    level.filledCount = kCellCount - blankCount;
    for (int cell = 0; cell < kCellCount; ++cell) {
        char c = board[cell];
        level.values[cell] = (c == ' ') ? 0 : c - '0';
    }
    // Taken only after the loop above, since a cell's free digits depend on values later in the
    // grid too.
    const PlacedDigits placed = placedDigits(level);
    for (int cell = 0; cell < kCellCount; ++cell) {
        int value = level.values[cell];
        level.candidates[cell] = value > 0 ? (1 << (value - 1)) : freeDigits(placed, cell);
    }
}

bool hasRepeatedDigit(const char (&board)[kCellCount], RepeatedDigit* repeat) {
    int firstCell[3][9][9];  // unit kind, unit, digit: the cell holding it, or -1
    for (auto& kind : firstCell) {
        for (auto& unit : kind) {
            for (int& cell : unit) cell = -1;
        }
    }
    for (int i = 0; i < kCellCount; ++i) {
        const int d = board[i] - '1';
        // A space gives -17 and NUL -49, so both are skipped.
        if (d < 0 || d > 8) continue;  // an empty cell
        const CellPlace& place = cellPlaces[i];
        const int units[3] = {place.row, place.column, place.box};
        for (int kind = 0; kind < 3; ++kind) {
            // A reference, so the store below updates the table.
            int& seen = firstCell[kind][units[kind]][d];
            if (seen >= 0) {
                // Rows are tested first: equal digits in cells 0 and 1 report {1, 0, 0, 0},
                // although they also share box 0.
                if (repeat) *repeat = {i, seen, kind, units[kind]};
                return true;
            }
            seen = i;
        }
    }
    return false;
}

}  // namespace engine
