// The engine's inner operations, shared between its files and open to the tests. All of them
// work on the one `sudoku` state; cell operations act on the search level `searchDepth` selects.
#pragma once

#include "engine/sudoku.h"

namespace engine {

// Used-digit flags of the random fill; the digit is its character '1' to '9'.
int isAllowed(int row, int column, char digit);
void removeDigit(int row, int column);  // leaves NUL in the cell

// Mask of the digits still free at an empty cell of the current level; 0 for a filled cell.
int32_t cellCandidates(int row, int column);
// -1 no candidate (nothing changed), 0 several, 1 the single candidate became the value.
// Defined here because the solver's inner loops call it for every cell they narrow.
inline int resolveCell(int row, int column) {
    SearchLevel& level = sudoku.searchStack[sudoku.searchDepth];
    const int cell = row * 9 + column;
    const int32_t mask = level.candidates[cell];
    if (mask == 0) return -1;
    if (sudoku.bitCount[mask] != 1) return 0;
    level.values[cell] = sudoku.lowestDigit[mask] + 1;
    ++level.filledCount;
    return 1;
}

// The random fill of a zeroed board: 21 seeded cells, then the other 60 by backtracking.
void seedGrid();
int fillGrid(int depth);  // 1 grid full, 0 no completion from the resume position
void shuffleGrid();

// Solver steps: 2 a digit was placed, negative a contradiction, 1 candidates removed, 0 nothing.
int applySingles();
int applyLockedCandidates();
int applySubsets();
// The cell to guess at as row * 16 + column, or -1.
int chooseBranchCell();

}  // namespace engine
