// SPDX-License-Identifier: MIT
// Shuffling a full grid by line permutations that keep it valid: rows inside each band,
// columns inside each stack, then the bands and the stacks. Digits keep their labels.
#include "engine/sudoku.h"

namespace engine {

namespace {

// The six orderings of three lines, in lexicographic order.
constexpr int32_t tripleOrders[6][3] = {
    {0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0},
};

// Afterwards line k holds what line order[k] held, for the three rows first + k*step.
void permuteRows(SudokuEngine& sudoku, int first, int step, const int32_t* order) {
    for (int c = 0; c < 9; ++c) {
        char kept[3];
        for (int k = 0; k < 3; ++k) kept[k] = sudoku.board[(first + k * step) * 9 + c];
        for (int k = 0; k < 3; ++k) sudoku.board[(first + k * step) * 9 + c] = kept[order[k]];
    }
}

void permuteColumns(SudokuEngine& sudoku, int first, int step, const int32_t* order) {
    for (int r = 0; r < 9; ++r) {
        char kept[3];
        for (int k = 0; k < 3; ++k) kept[k] = sudoku.board[r * 9 + first + k * step];
        for (int k = 0; k < 3; ++k) sudoku.board[r * 9 + first + k * step] = kept[order[k]];
    }
}

const int32_t* drawOrder(SudokuEngine& sudoku) { return tripleOrders[sudoku.rand() % 6]; }

}  // namespace

void SudokuEngine::shuffleGrid() {
    for (int band = 0; band < 3; ++band) permuteRows(*this, 3 * band, 1, drawOrder(*this));
    for (int stack = 0; stack < 3; ++stack) permuteColumns(*this, 3 * stack, 1, drawOrder(*this));
    // A whole band moves as the three rows at the same place in each band.
    const int32_t* bands = drawOrder(*this);
    for (int offset = 0; offset < 3; ++offset) permuteRows(*this, offset, 3, bands);
    const int32_t* stacks = drawOrder(*this);
    for (int offset = 0; offset < 3; ++offset) permuteColumns(*this, offset, 3, stacks);
}

}  // namespace engine
