// SPDX-License-Identifier: MIT
// The random fill: seeding from two draws, digit orders and the backtracking completion.
#include "test_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// A seed whose first two draws reduce to s and t modulo 10.
uint32_t seedForSplits(engine::SudokuEngine& sudoku, int s, int t) {
    // There is no upper bound: s and t must each lie in 0 to 9, or the search never ends. The
    // draws tried here move the generator on, so the caller has to seed again with the result.
    for (uint32_t seed = 0;; ++seed) {
        sudoku.srand(seed);
        if (sudoku.rand() % 10 != s) continue;
        if (sudoku.rand() % 10 == t) return seed;
    }
}

std::string rowZero(const engine::SudokuEngine& sudoku) {
    return enginetest::boardText(sudoku).substr(0, 9);
}

std::string columnZero(const engine::SudokuEngine& sudoku) {
    std::string column;
    for (int r = 0; r < 9; ++r) column += sudoku.board[r * 9];
    return column;
}

TEST(SeedGrid, SplitsRowZeroAndColumnZero) {
    struct Case {
        int s, t;
        const char* row;
        const char* column;
    };
    // Both splits fit a numbering of the ascending triples that hold the smallest remaining digit.
    // After 123 they run 456, 457, 458, 459, 467, so s = 4 gives 467 and then the rest, 589. After
    // 147 they start 235, 236, so t = 1 gives 236 and then 589.
    for (Case c : {Case{0, 0, "123456789", "147235689"}, Case{9, 9, "123489567", "147289356"},
                   Case{4, 1, "123467589", "147236589"}}) {
        engine::SudokuEngine sudoku;  // a new engine: board, flags and scan position zero
        sudoku.srand(seedForSplits(sudoku, c.s, c.t));
        sudoku.seedGrid();
        EXPECT_EQ(rowZero(sudoku), c.row) << c.s;
        EXPECT_EQ(columnZero(sudoku), c.column) << c.t;
        EXPECT_EQ(std::count(sudoku.board, sudoku.board + 81, 0), 60);
    }
}

TEST(DigitOrders, EveryRowIsAPermutationAndNineDrawsAreMadePerRow) {
    engine::SudokuEngine sudoku;
    sudoku.srand(12345);
    sudoku.buildDigitOrders();
    uint32_t after = sudoku.randomState;
    for (const auto& order : sudoku.digitOrder) {
        std::string digits(order, order + 9);
        std::sort(digits.begin(), digits.end());
        EXPECT_EQ(digits, "123456789");
    }
    sudoku.srand(12345);
    // 540 draws are nine for each of 60 orders, as many as the cells that seeding leaves empty.
    // Comparing the state also catches a surplus draw.
    for (int i = 0; i < 540; ++i) sudoku.rand();
    EXPECT_EQ(sudoku.randomState, after);
}

TEST(FillGrid, CompletesAValidGridKeepingTheSeedAndResumesAtTheEnd) {
    for (uint32_t seed : {0u, 1u, 77u, 4000000000u}) {
        engine::SudokuEngine sudoku;
        sudoku.srand(seed);
        sudoku.seedGrid();
        std::string seeded = enginetest::boardText(sudoku);
        sudoku.buildDigitOrders();
        sudoku.buildMaskTables();
        ASSERT_EQ(sudoku.fillGrid(0), 1);
        std::string grid = enginetest::boardText(sudoku);
        EXPECT_TRUE(enginetest::isValidFullGrid(grid)) << grid;
        for (int i = 0; i < 81; ++i) {
            if (seeded[i] != '0') {
                EXPECT_EQ(grid[i], seeded[i]) << i;
            }
        }
        // Row 9, column 0 is one step past the last cell, (8, 8). The position outlives the call,
        // so the next fillGrid starts there and succeeds at once.
        EXPECT_EQ(sudoku.scanRow, 9);
        EXPECT_EQ(sudoku.scanColumn, 0);
        EXPECT_EQ(sudoku.fillGrid(0), 1);  // nothing left to fill
        EXPECT_EQ(enginetest::boardText(sudoku), grid);
    }
}

TEST(FillGrid, FailedBranchLeavesNulAndClearsItsFlags) {
    engine::SudokuEngine sudoku;
    // (0, 0) can take 1 or 9, and either leaves (0, 8) without a digit.
    for (int c = 1; c <= 7; ++c) sudoku.placeDigit(0, c, static_cast<char>('1' + c));
    // Row 0 now holds 2 to 8, and this 9 and the 1 below block the last two digits for (0, 8).
    sudoku.placeDigit(1, 8, '9');
    sudoku.placeDigit(2, 8, '1');
    sudoku.srand(5);
    sudoku.buildDigitOrders();
    EXPECT_EQ(sudoku.fillGrid(0), 0);
    EXPECT_EQ(sudoku.board[0], 0);
    EXPECT_EQ(sudoku.board[8], 0);
    // Both digits tried at (0, 0) must be free again; a flag left set would wrongly block them for
    // a later branch.
    EXPECT_EQ(sudoku.isAllowed(0, 0, '1'), 1);
    EXPECT_EQ(sudoku.isAllowed(0, 0, '9'), 1);
    EXPECT_EQ(sudoku.scanRow, 0);
    EXPECT_EQ(sudoku.scanColumn, 0);
}

}  // namespace
