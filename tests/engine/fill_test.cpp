// The random fill: seeding from two draws, digit orders and the backtracking completion.
#include "engine/operations.h"
#include "test_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using engine::sudoku;

void clearFill() {
    std::memset(sudoku.board, 0, sizeof sudoku.board);
    std::memset(sudoku.rowUsed, 0, sizeof sudoku.rowUsed);
    std::memset(sudoku.columnUsed, 0, sizeof sudoku.columnUsed);
    std::memset(sudoku.boxUsed, 0, sizeof sudoku.boxUsed);
    sudoku.scanRow = 0;
    sudoku.scanColumn = 0;
}

// A seed whose first two draws reduce to s and t modulo 10.
uint32_t seedForSplits(int s, int t) {
    for (uint32_t seed = 0;; ++seed) {
        engine::srand(seed);
        if (engine::rand() % 10 != s) continue;
        if (engine::rand() % 10 == t) return seed;
    }
}

std::string rowZero() { return enginetest::boardText().substr(0, 9); }

std::string columnZero() {
    std::string column;
    for (int r = 0; r < 9; ++r) column += sudoku.board[r * 9];
    return column;
}

TEST(SeedGrid, SplitsRowZeroAndColumnZero) {
    struct Case { int s, t; const char* row; const char* column; };
    for (Case c : {Case{0, 0, "123456789", "147235689"}, Case{9, 9, "123489567", "147289356"},
                   Case{4, 1, "123467589", "147236589"}}) {
        clearFill();
        engine::srand(seedForSplits(c.s, c.t));
        engine::seedGrid();
        EXPECT_EQ(rowZero(), c.row) << c.s;
        EXPECT_EQ(columnZero(), c.column) << c.t;
        EXPECT_EQ(std::count(sudoku.board, sudoku.board + 81, 0), 60);
    }
}

TEST(DigitOrders, EveryRowIsAPermutationAndNineDrawsAreMadePerRow) {
    engine::srand(12345);
    engine::buildDigitOrders();
    uint32_t after = sudoku.randomState;
    for (const auto& order : sudoku.digitOrder) {
        std::string digits(order, order + 9);
        std::sort(digits.begin(), digits.end());
        EXPECT_EQ(digits, "123456789");
    }
    engine::srand(12345);
    for (int i = 0; i < 540; ++i) engine::rand();
    EXPECT_EQ(sudoku.randomState, after);
}

TEST(FillGrid, CompletesAValidGridKeepingTheSeedAndResumesAtTheEnd) {
    for (uint32_t seed : {0u, 1u, 77u, 4000000000u}) {
        clearFill();
        engine::srand(seed);
        engine::seedGrid();
        std::string seeded = enginetest::boardText();
        engine::buildDigitOrders();
        engine::buildMaskTables();
        ASSERT_EQ(engine::fillGrid(0), 1);
        std::string grid = enginetest::boardText();
        EXPECT_TRUE(enginetest::isValidFullGrid(grid)) << grid;
        for (int i = 0; i < 81; ++i) {
            if (seeded[i] != '0') {
                EXPECT_EQ(grid[i], seeded[i]) << i;
            }
        }
        EXPECT_EQ(sudoku.scanRow, 9);
        EXPECT_EQ(sudoku.scanColumn, 0);
        EXPECT_EQ(engine::fillGrid(0), 1);  // nothing left to fill
        EXPECT_EQ(enginetest::boardText(), grid);
    }
}

TEST(FillGrid, FailedBranchLeavesNulAndClearsItsFlags) {
    clearFill();
    // (0, 0) can take 1 or 9, and either leaves (0, 8) without a digit.
    for (int c = 1; c <= 7; ++c) engine::placeDigit(0, c, static_cast<char>('1' + c));
    engine::placeDigit(1, 8, '9');
    engine::placeDigit(2, 8, '1');
    engine::srand(5);
    engine::buildDigitOrders();
    EXPECT_EQ(engine::fillGrid(0), 0);
    EXPECT_EQ(sudoku.board[0], 0);
    EXPECT_EQ(sudoku.board[8], 0);
    EXPECT_EQ(engine::isAllowed(0, 0, '1'), 1);
    EXPECT_EQ(engine::isAllowed(0, 0, '9'), 1);
    EXPECT_EQ(sudoku.scanRow, 0);
    EXPECT_EQ(sudoku.scanColumn, 0);
}

}  // namespace
