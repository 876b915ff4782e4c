// The one engine state, its generator, the fill's used-digit flags, the mask tables and the
// operations on single cells of the current search level.
#include "engine/operations.h"
#include "engine/placed_digits.h"
#include "engine/units.h"

namespace engine {

SudokuEngine sudoku;

void srand(uint32_t seed) { sudoku.randomState = seed; }

int rand() {
    sudoku.randomState = sudoku.randomState * 214013u + 2531011u;
    return static_cast<int>((sudoku.randomState >> 16) & 0x7FFF);
}

int isAllowed(int row, int column, char digit) {
    int d = digit - '1';
    int box = cellPlaces[row * 9 + column].box;
    int used = sudoku.rowUsed[row * 9 + d] | sudoku.columnUsed[column * 9 + d] | sudoku.boxUsed[box * 9 + d];
    return used ? 0 : 1;
}

static void setDigitFlags(int row, int column, char digit, uint8_t flag) {
    int d = digit - '1';
    sudoku.rowUsed[row * 9 + d] = flag;
    sudoku.columnUsed[column * 9 + d] = flag;
    sudoku.boxUsed[cellPlaces[row * 9 + column].box * 9 + d] = flag;
}

void placeDigit(int row, int column, char digit) {
    sudoku.board[row * 9 + column] = digit;
    setDigitFlags(row, column, digit, 1);
}

void removeDigit(int row, int column) {
    char digit = sudoku.board[row * 9 + column];
    sudoku.board[row * 9 + column] = 0;
    setDigitFlags(row, column, digit, 0);
}

void buildMaskTables() {
    for (int m = 0; m < 512; ++m) {
        int count = 0;
        int lowest = 9;
        for (int bit = 8; bit >= 0; --bit) {
            if (m & (1 << bit)) {
                ++count;
                lowest = bit;
            }
        }
        sudoku.bitCount[m] = static_cast<int8_t>(count);
        sudoku.lowestDigit[m] = static_cast<int8_t>(lowest);
    }
}

static SearchLevel& currentLevel() { return sudoku.searchStack[sudoku.searchDepth]; }

int32_t cellCandidates(int row, int column) {
    const int32_t* values = currentLevel().values;
    if (values[row * 9 + column] > 0) return 0;
    int32_t mask = kFullMask;
    for (int i = 0; i < 9; ++i) {
        int inRow = values[row * 9 + i];
        int inColumn = values[i * 9 + column];
        int inBox = values[(3 * (row / 3) + i / 3) * 9 + 3 * (column / 3) + i % 3];
        if (inRow > 0) mask &= ~(1 << (inRow - 1));
        if (inColumn > 0) mask &= ~(1 << (inColumn - 1));
        if (inBox > 0) mask &= ~(1 << (inBox - 1));
    }
    return mask;
}

void loadBoard(int blankCount) {
    sudoku.searchDepth = 0;
    SearchLevel& level = sudoku.searchStack[0];
    level.filledCount = kCellCount - blankCount;
    for (int cell = 0; cell < kCellCount; ++cell) {
        char c = sudoku.board[cell];
        level.values[cell] = (c == ' ') ? 0 : c - '0';
    }
    const PlacedDigits placed = placedDigits(level);
    for (int cell = 0; cell < kCellCount; ++cell) {
        int value = level.values[cell];
        level.candidates[cell] = value > 0 ? (1 << (value - 1)) : freeDigits(placed, cell);
    }
}

}  // namespace engine
