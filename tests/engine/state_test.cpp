// The engine state's small operations: generator, mask tables, fill flags, cell operations.
#include "engine/operations.h"
#include "engine/units.h"
#include "test_boards.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using engine::sudoku;
using enginetest::maskOf;

TEST(Generator, FollowsTheFixedRecurrenceWithFifteenBitResults) {
    engine::srand(1);
    EXPECT_EQ(engine::rand(), 41);
    EXPECT_EQ(engine::rand(), 18467);
    EXPECT_EQ(engine::rand(), 6334);
    engine::srand(0xFFFFFFFFu);  // wraps modulo 2^32
    sudoku.randomState = 0xFFFFFFFFu * 214013u + 2531011u;
    int expected = static_cast<int>((sudoku.randomState >> 16) & 0x7FFF);
    engine::srand(0xFFFFFFFFu);
    EXPECT_EQ(engine::rand(), expected);
}

TEST(MaskTables, CountBitsAndFindTheLowestDigit) {
    engine::buildMaskTables();
    struct Case { int mask, bits, lowest; };
    for (Case c : {Case{0, 0, 9}, Case{511, 9, 0}, Case{6, 2, 1}, Case{256, 1, 8}, Case{0x1F0, 5, 4}}) {
        EXPECT_EQ(sudoku.bitCount[c.mask], c.bits) << c.mask;
        EXPECT_EQ(sudoku.lowestDigit[c.mask], c.lowest) << c.mask;
    }
}

TEST(Units, BoxesAndUnitCellsFollowIndexOrder) {
    EXPECT_EQ(engine::boxOf(4, 7), 5);
    EXPECT_EQ(engine::boxOf(8, 0), 6);
    EXPECT_EQ(engine::unitCells[9 + 2][3], 3 * 9 + 2);                   // column 2, 4th cell
    std::array<int, 9> box4 = {30, 31, 32, 39, 40, 41, 48, 49, 50};
    EXPECT_EQ(engine::unitCells[18 + 4], box4);
}

class FillFlags : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(sudoku.board, 0, sizeof sudoku.board);
        std::memset(sudoku.rowUsed, 0, sizeof sudoku.rowUsed);
        std::memset(sudoku.columnUsed, 0, sizeof sudoku.columnUsed);
        std::memset(sudoku.boxUsed, 0, sizeof sudoku.boxUsed);
    }
};

TEST_F(FillFlags, PlacedDigitBlocksItsRowColumnAndBoxOnly) {
    engine::placeDigit(4, 7, '5');
    EXPECT_EQ(sudoku.board[4 * 9 + 7], '5');
    EXPECT_EQ(engine::isAllowed(4, 0, '5'), 0);  // row
    EXPECT_EQ(engine::isAllowed(0, 7, '5'), 0);  // column
    EXPECT_EQ(engine::isAllowed(3, 6, '5'), 0);  // box 5
    EXPECT_EQ(engine::isAllowed(3, 6, '4'), 1);
    EXPECT_EQ(engine::isAllowed(0, 0, '5'), 1);
}

TEST_F(FillFlags, RemovedDigitLeavesNulAndFreesOnlyItsOwnDigit) {
    engine::placeDigit(0, 0, '3');
    engine::placeDigit(0, 5, '7');
    engine::removeDigit(0, 0);
    EXPECT_EQ(sudoku.board[0], 0);
    EXPECT_EQ(engine::isAllowed(0, 0, '3'), 1);
    EXPECT_EQ(engine::isAllowed(0, 0, '7'), 0);  // still in row 0
}

TEST(CellOperations, CandidatesOfEmptyGridFilledCellAndPeers) {
    enginetest::setBoard(std::string(81, '.'));
    engine::buildMaskTables();
    engine::loadBoard(81);
    EXPECT_EQ(engine::cellCandidates(3, 3), 511);
    sudoku.searchStack[0].values[0 * 9 + 4] = 2;  // row 0
    sudoku.searchStack[0].values[8 * 9 + 0] = 5;  // column 0
    sudoku.searchStack[0].values[2 * 9 + 2] = 9;  // box 0
    EXPECT_EQ(engine::cellCandidates(0, 0), 511 & ~maskOf({2, 5, 9}));
    EXPECT_EQ(engine::cellCandidates(0, 4), 0);
}

TEST(CellOperations, ResolveCellByMaskSize) {
    struct Case { int32_t mask; int result, value, filled; };
    for (Case c : {Case{0, -1, 0, 80}, Case{maskOf({6}), 1, 6, 81}, Case{maskOf({1, 9}), 0, 0, 80}}) {
        enginetest::setUpLevel({{40, c.mask}});
        EXPECT_EQ(engine::resolveCell(4, 4), c.result) << c.mask;
        EXPECT_EQ(sudoku.searchStack[0].values[40], c.value);
        EXPECT_EQ(sudoku.searchStack[0].filledCount, c.filled);
    }
}

TEST(CellOperations, LoadBoardSetsValuesMasksAndCount) {
    const std::string full =
        "721589634845316729639247518183465972562798143974132856316974285458621397297853461";
    enginetest::setBoard(full);
    engine::buildMaskTables();
    sudoku.searchDepth = 7;
    engine::loadBoard(0);
    EXPECT_EQ(sudoku.searchDepth, 0);
    EXPECT_EQ(sudoku.searchStack[0].filledCount, 81);
    EXPECT_EQ(sudoku.searchStack[0].values[0], 7);
    EXPECT_EQ(sudoku.searchStack[0].candidates[0], maskOf({7}));

    std::string holed = full;
    holed[0] = '.';
    holed[10] = '.';
    enginetest::setBoard(holed);
    engine::loadBoard(2);
    EXPECT_EQ(sudoku.searchStack[0].filledCount, 79);
    EXPECT_EQ(sudoku.searchStack[0].values[0], 0);
    EXPECT_EQ(sudoku.searchStack[0].candidates[0], maskOf({7}));
    EXPECT_EQ(sudoku.searchStack[0].candidates[10], maskOf({4}));
}

}  // namespace
