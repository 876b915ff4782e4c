// SPDX-License-Identifier: MIT
// Shuffling: each of the eight draws permutes rows in a band, columns in a stack, the bands
// or the stacks, in that order.
#include "test_boards.h"

#include <gtest/gtest.h>

#include <array>

namespace {

const std::string grid =
    "721589634845316729639247518183465972562798143974132856316974285458621397297853461";

// A seed whose next eight draws, reduced modulo 6, are `draws`.
uint32_t seedForDraws(engine::SudokuEngine& sudoku, const std::array<int, 8>& draws) {
    for (uint32_t seed = 0;; ++seed) {
        sudoku.srand(seed);
        int matched = 0;
        while (matched < 8 && sudoku.rand() % 6 == draws[matched]) ++matched;
        if (matched == 8) return seed;
    }
}

// The grid whose cell (r, c) is the old cell (rowFrom[r], columnFrom[c]).
std::string moved(const std::array<int, 9>& rowFrom, const std::array<int, 9>& columnFrom) {
    std::string result(81, '.');
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) result[r * 9 + c] = grid[rowFrom[r] * 9 + columnFrom[c]];
    }
    return result;
}

constexpr std::array<int, 9> same = {0, 1, 2, 3, 4, 5, 6, 7, 8};

struct ShuffleCase {
    const char* name;
    std::array<int, 8> draws;  // band rows 0-2, stack columns 0-2, bands, stacks
    std::array<int, 9> rowFrom;
    std::array<int, 9> columnFrom;
};

TEST(ShuffleGrid, EachDrawMovesItsLines) {
    engine::SudokuEngine sudoku;
    const ShuffleCase cases[] = {
        {"all identity", {0, 0, 0, 0, 0, 0, 0, 0}, same, same},
        {"band 0 rows (1 2 0)", {3, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 0, 3, 4, 5, 6, 7, 8}, same},
        {"band 2 rows (2 1 0)", {0, 0, 5, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 8, 7, 6}, same},
        {"stack 2 columns (0 2 1)", {0, 0, 0, 0, 0, 1, 0, 0}, same, {0, 1, 2, 3, 4, 5, 6, 8, 7}},
        {"bands (2 1 0)", {0, 0, 0, 0, 0, 0, 5, 0}, {6, 7, 8, 3, 4, 5, 0, 1, 2}, same},
        {"stacks (1 2 0)", {0, 0, 0, 0, 0, 0, 0, 3}, same, {3, 4, 5, 6, 7, 8, 0, 1, 2}},
        // Band rows first, then the bands: band 0's rows move with the band.
        {"rows then bands", {2, 0, 0, 0, 0, 0, 4, 0}, {6, 7, 8, 1, 0, 2, 3, 4, 5}, same},
    };
    for (const ShuffleCase& c : cases) {
        enginetest::setBoard(sudoku, grid);
        sudoku.srand(seedForDraws(sudoku, c.draws));
        sudoku.shuffleGrid();
        EXPECT_EQ(enginetest::boardText(sudoku), moved(c.rowFrom, c.columnFrom)) << c.name;
    }
}

TEST(ShuffleGrid, KeepsAValidGridAndDrawsEightNumbers) {
    engine::SudokuEngine sudoku;
    for (uint32_t seed = 0; seed < 50; ++seed) {
        enginetest::setBoard(sudoku, grid);
        sudoku.srand(seed);
        sudoku.shuffleGrid();
        EXPECT_TRUE(enginetest::isValidFullGrid(enginetest::boardText(sudoku))) << seed;
        uint32_t after = sudoku.randomState;
        sudoku.srand(seed);
        for (int i = 0; i < 8; ++i) sudoku.rand();
        EXPECT_EQ(after, sudoku.randomState);
    }
}

}  // namespace
