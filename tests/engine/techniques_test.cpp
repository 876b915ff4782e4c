// SPDX-License-Identifier: MIT
// The elimination techniques on small fixtures: every cell filled except the few listed.
#include "test_boards.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using enginetest::maskOf;

int32_t maskAt(const engine::SudokuEngine& sudoku, int cell) {
    return sudoku.searchStack[0].candidates[cell];
}
int valueAt(const engine::SudokuEngine& sudoku, int cell) {
    return sudoku.searchStack[0].values[cell];
}

struct SubsetCase {
    const char* name;
    std::vector<std::pair<int, int32_t>> empty;
    int result;
    std::vector<std::pair<int, int32_t>> masksAfter;
    std::vector<std::pair<int, int>> valuesAfter;
};

TEST(ApplySubsets, HiddenSinglesAndSubsets) {
    engine::SudokuEngine sudoku;
    const SubsetCase cases[] = {
        // Selecting the first two cells confines 3 and 4 to the others: the third cell keeps
        // {3, 4}. That restriction is no progress. Cells 0 and 1 share box 0.
        {"hidden pair of the other cells",
         {{0, maskOf({1, 2})}, {1, maskOf({1, 2})}, {3, maskOf({1, 2, 3, 4})}, {6, maskOf({3, 4})}},
         0,
         {{0, maskOf({1, 2})}, {1, maskOf({1, 2})}, {3, maskOf({3, 4})}, {6, maskOf({3, 4})}},
         {}},
        // Two cells is more than half of three: only the hidden single is found.
        {"hidden single in a row",
         {{0, maskOf({1, 2})}, {3, maskOf({1, 2})}, {6, maskOf({1, 2, 3})}},
         2,
         {},
         {{6, 3}}},
        {"one cell is the only place for two digits",
         {{0, maskOf({1, 2, 3})}, {4, maskOf({3, 4})}},
         -2,
         {},
         {}},
        // Column 4, each cell alone in its row and box.
        {"hidden single in a column",
         {{2 * 9 + 4, maskOf({1, 2})}, {5 * 9 + 4, maskOf({1, 2, 3})}},
         2,
         {},
         {{5 * 9 + 4, 3}}},
        {"nothing to find", {{0, maskOf({1, 2})}, {3, maskOf({1, 2})}}, 0, {}, {}},
    };
    for (const SubsetCase& c : cases) {
        enginetest::setUpLevel(sudoku, c.empty);
        EXPECT_EQ(sudoku.applySubsets(), c.result) << c.name;
        for (auto [cell, mask] : c.masksAfter)
            EXPECT_EQ(maskAt(sudoku, cell), mask) << c.name << " cell " << cell;
        for (auto [cell, value] : c.valuesAfter)
            EXPECT_EQ(valueAt(sudoku, cell), value) << c.name << " cell " << cell;
    }
}

// A hidden-subset step narrows the selection's union only when it made its restriction;
// narrowing it always would empty the union of a selection that confines no digit and report
// a contradiction in these consistent rows.
TEST(ApplySubsets, NoFalseContradictionWhenNoDigitIsConfined) {
    engine::SudokuEngine sudoku;
    enginetest::setUpLevel(
        sudoku, {{0, maskOf({1, 2, 3})}, {3, maskOf({1, 2, 3})}, {6, maskOf({1, 2, 3})}});
    EXPECT_EQ(sudoku.applySubsets(), 0);
    enginetest::setUpLevel(
        sudoku,
        {{0, maskOf({1, 2})}, {1, maskOf({1, 2})}, {3, maskOf({3, 4})}, {6, maskOf({3, 4})}});
    EXPECT_EQ(sudoku.applySubsets(), 0);
}

// Fewer digits than cells outside a selection is the one contradiction reported as -1.
TEST(ApplySubsets, TooFewDigitsForTheOtherCells) {
    engine::SudokuEngine sudoku;
    enginetest::setUpLevel(
        sudoku,
        {{0, maskOf({1, 2})}, {3, maskOf({1, 2})}, {6, maskOf({1, 2})}, {7, maskOf({1, 2})}});
    EXPECT_EQ(sudoku.applySubsets(), -1);
}

struct LockedCase {
    const char* name;
    int box;
    bool alongRow;  // the digit's cells in the box lie in one row (else one column)
    bool pointing;  // the line is confined to the box (else the box to the line)
};

// Digit 5 in an otherwise open grid. Pointing: inside the box, 5 only in its middle line, so
// 5 leaves that line in the other two boxes. Claiming: along the box's middle line, 5 only
// inside the box, so 5 leaves the box's other two lines.
void setUpFiveConfined(engine::SudokuEngine& sudoku, const LockedCase& c,
                       std::vector<int>& expectCleared) {
    std::vector<std::pair<int, int32_t>> empty;
    for (int cell = 0; cell < 81; ++cell) empty.push_back({cell, engine::kFullMask});
    enginetest::setUpLevel(sudoku, empty);
    const int five = maskOf({5});
    int band = c.box / 3;
    int stack = c.box % 3;
    int middleRow = 3 * band + 1;
    int middleColumn = 3 * stack + 1;
    for (int cell = 0; cell < 81; ++cell) {
        int r = cell / 9;
        int col = cell % 9;
        bool inBox = r / 3 == band && col / 3 == stack;
        bool onLine = c.alongRow ? r == middleRow : col == middleColumn;
        bool removed = c.pointing ? inBox && !onLine : onLine && !inBox;
        bool cleared = c.pointing ? onLine && !inBox : inBox && !onLine;
        if (removed) sudoku.searchStack[0].candidates[cell] &= ~five;
        if (cleared) expectCleared.push_back(cell);
    }
}

TEST(ApplyLockedCandidates, PointingAndClaimingInEveryBoxAndDirection) {
    engine::SudokuEngine sudoku;
    for (int box = 0; box < 9; ++box) {
        for (bool alongRow : {true, false}) {
            for (bool pointing : {true, false}) {
                LockedCase c{"", box, alongRow, pointing};
                std::vector<int> cleared;
                setUpFiveConfined(sudoku, c, cleared);
                EXPECT_EQ(sudoku.applyLockedCandidates(), 1)
                    << "box " << box << (alongRow ? " row" : " column")
                    << (pointing ? " pointing" : " claiming");
                for (int cell : cleared)
                    EXPECT_EQ(maskAt(sudoku, cell), engine::kFullMask & ~maskOf({5})) << cell;
                ASSERT_EQ(cleared.size(), 6u);
            }
        }
    }
}

TEST(ApplyLockedCandidates, PlacesADigitWhenARemovalLeavesOne) {
    engine::SudokuEngine sudoku;
    std::vector<std::pair<int, int32_t>> empty;
    for (int cell = 0; cell < 81; ++cell) empty.push_back({cell, engine::kFullMask});
    enginetest::setUpLevel(sudoku, empty);
    // In box 4, 5 only in row 4; cell (4, 0) has only 5 and 6 left.
    for (int cell : {30, 31, 32, 48, 49, 50})
        sudoku.searchStack[0].candidates[cell] &= ~maskOf({5});
    sudoku.searchStack[0].candidates[36] = maskOf({5, 6});
    EXPECT_EQ(sudoku.applyLockedCandidates(), 2);
    EXPECT_EQ(valueAt(sudoku, 36), 6);
    EXPECT_EQ(sudoku.searchStack[0].filledCount, 1);
}

TEST(ApplyLockedCandidates, NothingToRemoveInAnOpenGrid) {
    engine::SudokuEngine sudoku;
    std::vector<std::pair<int, int32_t>> empty;
    for (int cell = 0; cell < 81; ++cell) empty.push_back({cell, engine::kFullMask});
    enginetest::setUpLevel(sudoku, empty);
    EXPECT_EQ(sudoku.applyLockedCandidates(), 0);
}

}  // namespace
