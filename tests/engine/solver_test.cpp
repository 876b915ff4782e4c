// SPDX-License-Identifier: MIT
// The solver: results, depth and counters on puzzles of known shape, and its two helpers.
#include "test_boards.h"

#include <gtest/gtest.h>

namespace {

using enginetest::maskOf;

const std::string fullGrid =
    "721589634845316729639247518183465972562798143974132856316974285458621397297853461";
// Solved by naked singles alone (score 0).
const std::string singlesPuzzle =
    "..2....19.....3........5..4.5..........7.4...987.....5.16...2.....3.86..5..9...81";
// Unique, with three nested guesses on the solution's path.
const std::string threeGuessPuzzle =
    "72..8.....4..1.7........5...8.46.....6.7....3..4..2.5..1..7.28.....2...7.....3.6.";
const std::string threeGuessSolution =
    "721589634845316729639247518183465972562798143974132856316974285458621397297853461";

// The full grid with the four corners of a rectangle blanked that hold a, b / b, a and lie in
// exactly two boxes: the blanks can be filled either way round.
std::string deadlyRectangle() {
    for (int r1 = 0; r1 < 9; ++r1) {
        for (int r2 = r1 + 1; r2 < 9; ++r2) {
            for (int c1 = 0; c1 < 9; ++c1) {
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    bool twoBoxes = (r1 / 3 == r2 / 3) != (c1 / 3 == c2 / 3);
                    char a = fullGrid[r1 * 9 + c1];
                    char b = fullGrid[r1 * 9 + c2];
                    if (!twoBoxes || fullGrid[r2 * 9 + c2] != a || fullGrid[r2 * 9 + c1] != b)
                        continue;
                    std::string holed = fullGrid;
                    for (int cell : {r1 * 9 + c1, r1 * 9 + c2, r2 * 9 + c1, r2 * 9 + c2})
                        holed[cell] = '.';
                    return holed;
                }
            }
        }
    }
    return "";
}

// Cell (0, 8) has no candidate: row 0 holds 1 to 8 and column 8 holds 9.
const std::string noCandidatePuzzle =
    "12345678.........9...............................................................";

struct SolveCase {
    const char* name;
    std::string puzzle;
    int result;  // 2 stands for "2 or more"
    int depth;   // -1: not checked
    bool countersUntouched;
};

int solveFresh(engine::SudokuEngine& sudoku, const std::string& puzzle) {
    enginetest::setBoard(sudoku, puzzle);
    sudoku.buildMaskTables();
    sudoku.loadBoard(enginetest::countSpaces(sudoku));
    sudoku.solutionDepth = 0;
    sudoku.lockedPasses = 0;
    sudoku.subsetPasses = 0;
    sudoku.solvedFlag = 0;
    return sudoku.solve();
}

TEST(Solve, ResultsDepthsAndCounters) {
    engine::SudokuEngine sudoku;
    const SolveCase cases[] = {
        {"full grid", fullGrid, 1, 0, true},
        {"singles only", singlesPuzzle, 1, 0, true},
        {"three guesses", threeGuessPuzzle, 1, 3, false},
        {"deadly rectangle", deadlyRectangle(), 2, -1, false},
        {"empty board", std::string(81, '.'), 2, -1, false},
        {"cell without candidate", noCandidatePuzzle, 0, -1, true},
    };
    for (const SolveCase& c : cases) {
        ASSERT_EQ(c.puzzle.size(), 81u) << c.name;
        int result = solveFresh(sudoku, c.puzzle);
        if (c.result == 2) {
            EXPECT_GE(result, 2) << c.name;
        } else {
            EXPECT_EQ(result, c.result) << c.name;
        }
        EXPECT_EQ(sudoku.searchDepth, 0) << c.name;
        if (c.depth >= 0) {
            EXPECT_EQ(sudoku.solutionDepth, c.depth) << c.name;
        }
        if (c.countersUntouched) {
            EXPECT_EQ(sudoku.lockedPasses, 0) << c.name;
            EXPECT_EQ(sudoku.subsetPasses, 0) << c.name;
        }
    }
}

TEST(Solve, WritesTheSolutionOfAUniquePuzzle) {
    engine::SudokuEngine sudoku;
    ASSERT_EQ(solveFresh(sudoku, fullGrid), 1);
    EXPECT_EQ(enginetest::solutionText(sudoku), fullGrid);
    ASSERT_EQ(solveFresh(sudoku, threeGuessPuzzle), 1);
    EXPECT_EQ(enginetest::solutionText(sudoku), threeGuessSolution);
    EXPECT_EQ(sudoku.solvedFlag, 1);
}

// Counters that hang on two orders of the solve. Rounds of the techniques that only
// eliminated repeat at once, with no singles pass between them (one in between would count
// 10 locked and 12 subset passes on the first puzzle). The unions of a band's mini-rows are
// taken once, when the band begins (taken afresh for each row and box, the second puzzle
// would count 4 locked passes).
TEST(Solve, CountersFollowTheTechniqueLoopAndTheBandCopies) {
    engine::SudokuEngine sudoku;
    struct Case {
        const char* puzzle;
        int depth, locked, subsets;
    };
    for (Case c :
         {Case{"86...24.....5..2....971..8.43.9..5.............2..1..6....4.9..65........8...3.4.",
               0, 11, 13},
          Case{"...81..4.......2...17...3....298.4...6.............1.8793..5.1.2...36.5.5........",
               0, 3, 0}}) {
        ASSERT_EQ(solveFresh(sudoku, c.puzzle), 1) << c.puzzle;
        EXPECT_EQ(sudoku.solutionDepth, c.depth) << c.puzzle;
        EXPECT_EQ(sudoku.lockedPasses, c.locked) << c.puzzle;
        EXPECT_EQ(sudoku.subsetPasses, c.subsets) << c.puzzle;
    }
}

// The deadly rectangle needs one guess. Started on level 48 the solver makes it on level 49,
// the last one; started on level 49 it makes none and gives up.
TEST(Solve, GuessesGoNoDeeperThanTheLastLevel) {
    engine::SudokuEngine sudoku;
    for (int start : {48, 49}) {
        enginetest::setBoard(sudoku, deadlyRectangle());
        sudoku.buildMaskTables();
        sudoku.loadBoard(4);
        sudoku.searchStack[start] = sudoku.searchStack[0];
        sudoku.searchDepth = start;
        sudoku.solutionDepth = 0;
        int result = sudoku.solve();
        EXPECT_EQ(sudoku.searchDepth, start);
        if (start == 48) {
            EXPECT_EQ(result, 2);
            EXPECT_EQ(sudoku.solutionDepth, 49);
        } else {
            EXPECT_EQ(result, engine::kSolveGaveUp);
        }
    }
    sudoku.searchDepth = 0;
}

TEST(ApplySingles, PlacesOneDigitPerCallAndReportsAnEmptyMask) {
    engine::SudokuEngine sudoku;
    std::string twoHoles = fullGrid;
    twoHoles[3] = '.';
    twoHoles[80] = '.';
    enginetest::setBoard(sudoku, twoHoles);
    sudoku.buildMaskTables();
    sudoku.loadBoard(2);
    EXPECT_EQ(sudoku.applySingles(), 2);
    EXPECT_EQ(sudoku.searchStack[0].values[3], 5);
    EXPECT_EQ(sudoku.searchStack[0].values[80], 0);  // not reached in that call
    EXPECT_EQ(sudoku.applySingles(), 2);
    EXPECT_EQ(sudoku.applySingles(), 0);

    enginetest::setUpLevel(sudoku, {{0, maskOf({1})}, {1, maskOf({2, 3})}});
    EXPECT_EQ(sudoku.applySingles(), -2);  // cell 0's neighbours all hold 1
}

TEST(ChooseBranchCell, PicksTheFirstCellOfTheSmallestLockedSet) {
    engine::SudokuEngine sudoku;
    struct Case {
        const char* name;
        std::vector<std::pair<int, int32_t>> empty;
        int expected;
    };
    const Case cases[] = {
        // A pair in row 4 (cells 37, 40) wins over the triple in row 0 found before it.
        {"pair beats triple",
         {{1, maskOf({1, 2})},
          {4, maskOf({1, 3})},
          {7, maskOf({2, 3})},
          {37, maskOf({5, 6})},
          {40, maskOf({5, 6})}},
         4 * 16 + 1},
        // No unit has two empty cells: the first cell with the fewest candidates.
        {"fallback",
         {{0, maskOf({1, 2, 3})}, {40, maskOf({4, 5})}, {80, maskOf({6, 7})}},
         4 * 16 + 4},
        {"no empty cell", {}, -1},
    };
    for (const Case& c : cases) {
        enginetest::setUpLevel(sudoku, c.empty);
        EXPECT_EQ(sudoku.chooseBranchCell(), c.expected) << c.name;
    }
}

}  // namespace
