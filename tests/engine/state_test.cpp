// SPDX-License-Identifier: MIT
// The engine state's small operations: generator, mask tables, fill flags, cell operations,
// and the check of the rules.
#include "engine/units.h"
#include "test_boards.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using enginetest::maskOf;

TEST(Generator, FollowsTheFixedRecurrenceWithFifteenBitResults) {
    engine::SudokuEngine sudoku;
    sudoku.srand(1);
    // Trace for seed 1: 1 * 214013 + 2531011 = 2745024, and shifted right by 16 bits that is 41.
    EXPECT_EQ(sudoku.rand(), 41);
    EXPECT_EQ(sudoku.rand(), 18467);
    EXPECT_EQ(sudoku.rand(), 6334);
    sudoku.srand(0xFFFFFFFFu);  // wraps modulo 2^32
    // The state serves as scratch space for the expected value, so the engine is seeded again
    // before the draw. The product wraps: 0xFFFFFFFF acts as -1, giving 2531011 - 214013 =
    // 2316998, and bits 16 to 30 of that are 35.
    sudoku.randomState = 0xFFFFFFFFu * 214013u + 2531011u;
    int expected = static_cast<int>((sudoku.randomState >> 16) & 0x7FFF);
    sudoku.srand(0xFFFFFFFFu);
    EXPECT_EQ(sudoku.rand(), expected);
}

TEST(MaskTables, CountBitsAndFindTheLowestDigit) {
    engine::SudokuEngine sudoku;
    sudoku.buildMaskTables();
    struct Case {
        int mask, bits, lowest;
    };
    // lowestDigit holds a bit index from 0, and 9 for the empty mask, one past the last bit. Mask
    // 6 is binary 110: two bits, the lowest at index 1.
    for (Case c :
         {Case{0, 0, 9}, Case{511, 9, 0}, Case{6, 2, 1}, Case{256, 1, 8}, Case{0x1F0, 5, 4}}) {
        EXPECT_EQ(sudoku.bitCount[c.mask], c.bits) << c.mask;
        EXPECT_EQ(sudoku.lowestDigit[c.mask], c.lowest) << c.mask;
    }
}

TEST(Units, BoxesAndUnitCellsFollowIndexOrder) {
    EXPECT_EQ(engine::boxOf(4, 7), 5);
    EXPECT_EQ(engine::boxOf(8, 0), 6);
    // Units are numbered in one run: rows from 0, columns from 9, boxes from 18. The cells of a
    // unit ascend by index, where a cell is row * 9 + column, so this one is 29.
    EXPECT_EQ(engine::unitCells[9 + 2][3], 3 * 9 + 2);  // column 2, 4th cell
    std::array<int, 9> box4 = {30, 31, 32, 39, 40, 41, 48, 49, 50};
    EXPECT_EQ(engine::unitCells[18 + 4], box4);
}

class FillFlags : public ::testing::Test {
protected:
    engine::SudokuEngine sudoku;  // a new engine: board and flags zero
};

TEST_F(FillFlags, PlacedDigitBlocksItsRowColumnAndBoxOnly) {
    sudoku.placeDigit(4, 7, '5');
    EXPECT_EQ(sudoku.board[4 * 9 + 7], '5');
    EXPECT_EQ(sudoku.isAllowed(4, 0, '5'), 0);  // row
    EXPECT_EQ(sudoku.isAllowed(0, 7, '5'), 0);  // column
    // (3, 6) shares neither row nor column with (4, 7), so only the box flag can block it.
    EXPECT_EQ(sudoku.isAllowed(3, 6, '5'), 0);  // box 5
    EXPECT_EQ(sudoku.isAllowed(3, 6, '4'), 1);
    EXPECT_EQ(sudoku.isAllowed(0, 0, '5'), 1);
}

TEST_F(FillFlags, RemovedDigitLeavesNulAndFreesOnlyItsOwnDigit) {
    sudoku.placeDigit(0, 0, '3');
    sudoku.placeDigit(0, 5, '7');
    sudoku.removeDigit(0, 0);
    EXPECT_EQ(sudoku.board[0], 0);
    EXPECT_EQ(sudoku.isAllowed(0, 0, '3'), 1);
    EXPECT_EQ(sudoku.isAllowed(0, 0, '7'), 0);  // still in row 0
}

TEST(CellOperations, CandidatesOfEmptyGridFilledCellAndPeers) {
    engine::SudokuEngine sudoku;
    enginetest::setBoard(sudoku, std::string(81, '.'));
    sudoku.buildMaskTables();
    sudoku.loadBoard(81);
    EXPECT_EQ(sudoku.cellCandidates(3, 3), 511);
    // These writes change values and no mask, so the result has to come from the peers' values and
    // not from stored candidates.
    sudoku.searchStack[0].values[0 * 9 + 4] = 2;  // row 0
    sudoku.searchStack[0].values[8 * 9 + 0] = 5;  // column 0
    sudoku.searchStack[0].values[2 * 9 + 2] = 9;  // box 0
    EXPECT_EQ(sudoku.cellCandidates(0, 0), 511 & ~maskOf({2, 5, 9}));
    EXPECT_EQ(sudoku.cellCandidates(0, 4), 0);
}

TEST(CellOperations, ResolveCellByMaskSize) {
    engine::SudokuEngine sudoku;
    struct Case {
        int32_t mask;
        int result, value, filled;
    };
    // An empty mask is a contradiction and gives -1, a single digit is placed and raises the count
    // from 80 to 81, and two digits leave the cell as it was.
    for (Case c :
         {Case{0, -1, 0, 80}, Case{maskOf({6}), 1, 6, 81}, Case{maskOf({1, 9}), 0, 0, 80}}) {
        enginetest::setUpLevel(sudoku, {{40, c.mask}});
        EXPECT_EQ(sudoku.resolveCell(4, 4), c.result) << c.mask;
        EXPECT_EQ(sudoku.searchStack[0].values[40], c.value);
        EXPECT_EQ(sudoku.searchStack[0].filledCount, c.filled);
    }
}

TEST(CellOperations, LoadBoardSetsValuesMasksAndCount) {
    engine::SudokuEngine sudoku;
    const std::string full =
        "721589634845316729639247518183465972562798143974132856316974285458621397297853461";
    enginetest::setBoard(sudoku, full);
    sudoku.buildMaskTables();
    sudoku.searchDepth = 7;
    sudoku.loadBoard(0);
    EXPECT_EQ(sudoku.searchDepth, 0);
    EXPECT_EQ(sudoku.searchStack[0].filledCount, 81);
    EXPECT_EQ(sudoku.searchStack[0].values[0], 7);
    // A filled cell keeps its own digit as its mask, whereas cellCandidates gives 0 for one.
    EXPECT_EQ(sudoku.searchStack[0].candidates[0], maskOf({7}));

    std::string holed = full;
    holed[0] = '.';
    holed[10] = '.';
    enginetest::setBoard(sudoku, holed);
    // The argument is the number of empty cells: 81 - 2 = 79 filled. Cells 0 and 10 share box 0,
    // which lacks both 4 and 7, but each row lacks just one of them, so each mask keeps one digit.
    sudoku.loadBoard(2);
    EXPECT_EQ(sudoku.searchStack[0].filledCount, 79);
    EXPECT_EQ(sudoku.searchStack[0].values[0], 0);
    EXPECT_EQ(sudoku.searchStack[0].candidates[0], maskOf({7}));
    EXPECT_EQ(sudoku.searchStack[0].candidates[10], maskOf({4}));
}

TEST(RepeatedDigit, FindsTheFirstRepeatInIndexOrderWithItsUnit) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, char>> digits;
        bool repeated;
        engine::RepeatedDigit where;
    };
    // The expected place lists the later cell, the earlier cell, the unit kind (0 row, 1 column, 2
    // box) and the unit: 7s in cells 37 and 44 give {44, 37, 0, 4}.
    const Case cases[] = {
        {"empty", {}, false, {}},
        {"a valid grid part", {{0, '1'}, {1, '2'}, {9, '3'}, {40, '1'}}, false, {}},
        {"row 4", {{4 * 9 + 1, '7'}, {4 * 9 + 8, '7'}}, true, {4 * 9 + 8, 4 * 9 + 1, 0, 4}},
        {"column 2", {{2, '5'}, {6 * 9 + 2, '5'}}, true, {6 * 9 + 2, 2, 1, 2}},
        {"box 8", {{6 * 9 + 6, '9'}, {8 * 9 + 8, '9'}}, true, {8 * 9 + 8, 6 * 9 + 6, 2, 8}},
        // Cell 10 repeats in its box before cell 18 repeats in its column.
        {"the first in index order", {{0, '4'}, {10, '4'}, {18, '4'}}, true, {10, 0, 2, 0}},
    };
    for (const Case& c : cases) {
        char board[engine::kCellCount];
        std::memset(board, ' ', sizeof board);
        for (auto [cell, digit] : c.digits) board[cell] = digit;
        engine::RepeatedDigit where{-1, -1, -1, -1};
        EXPECT_EQ(engine::hasRepeatedDigit(board, &where), c.repeated) << c.name;
        EXPECT_EQ(engine::hasRepeatedDigit(board), c.repeated) << c.name;
        if (!c.repeated) continue;
        EXPECT_EQ(where.cell, c.where.cell) << c.name;
        EXPECT_EQ(where.firstCell, c.where.firstCell) << c.name;
        EXPECT_EQ(where.unitKind, c.where.unitKind) << c.name;
        EXPECT_EQ(where.unit, c.where.unit) << c.name;
    }
}

TEST(RepeatedDigit, OnlyTheDigitsOneToNineCount) {
    char board[engine::kCellCount];
    std::memset(board, 0, sizeof board);  // a board still being built: NUL for empty
    // Each pair stands in row 0, so counting '0', a space or NUL as a digit would report a repeat.
    board[0] = board[1] = '0';
    board[2] = board[3] = ' ';
    EXPECT_FALSE(engine::hasRepeatedDigit(board));
}

}  // namespace
