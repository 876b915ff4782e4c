// SPDX-License-Identifier: MIT
// Generation and grading: score bands, the per-game attempt cap, the typed-in check, the
// uniqueness of generated puzzles and the puzzles pinned to fixed seeds.
#include "test_boards.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

TEST(Scores, GenerationBandsAndTypedInGradesDifferAtTheTens) {
    struct Case {
        int score;
        int acceptedLevel;
        int grade;
    };
    // Generation takes scores 0 to 10 for level 0, then 11 to 20, 21 to 30, 31 to 40, and 41
    // upwards for level 4. Grades change one point earlier: 10 still fits level 0 but grades as 1,
    // while 11 is 1 in both.
    for (Case c : {Case{0, 0, 0}, Case{9, 0, 0}, Case{10, 0, 1}, Case{11, 1, 1}, Case{20, 1, 2},
                   Case{21, 2, 2}, Case{30, 2, 3}, Case{31, 3, 3}, Case{40, 3, 4}, Case{41, 4, 4},
                   Case{57, 4, 4}}) {
        for (int level = 0; level < engine::kLevelCount; ++level) {
            EXPECT_EQ(engine::scoreFitsLevel(c.score, level), level == c.acceptedLevel)
                << "score " << c.score << " level " << level;
        }
        EXPECT_EQ(engine::gradeOfScore(c.score), c.grade) << c.score;
    }
}

// Seed 4 gives a puzzle of score 0 at its first attempt.
constexpr uint32_t kEasySeed = 4;

TEST(GeneratePuzzle, LevelsOutsideTheTableAcceptTheFirstAttempt) {
    engine::SudokuEngine sudoku;
    for (int level : {-1, -7, 5, 100}) {
        sudoku.resetAttemptCount();
        EXPECT_EQ(sudoku.generatePuzzle(kEasySeed, level), 1) << level;
    }
    sudoku.resetAttemptCount();
    // The same seed and its score of 0 are refused at level 4, which needs 41 or more, so the
    // calls above passed because of the level alone.
    EXPECT_EQ(sudoku.generatePuzzle(kEasySeed, 4), 0);
    EXPECT_EQ(sudoku.difficultyScore(), 0);
}

TEST(GeneratePuzzle, TheLastAttemptOfAGameIsAcceptedAndANewGameStartsAfresh) {
    engine::SudokuEngine sudoku;
    sudoku.resetAttemptCount();
    // The count includes the attempt being made, so a start at 198 makes the next call number 199,
    // the last one that can still be refused.
    sudoku.generateCalls = engine::kMaxAttemptsPerGame - 2;
    EXPECT_EQ(sudoku.generatePuzzle(kEasySeed, 4), 0);  // attempt 199
    EXPECT_EQ(sudoku.generatePuzzle(kEasySeed, 4), 1);  // attempt 200, whatever its score
    // Past the cap a call is still accepted, so without a reset the score would no longer matter
    // in the next game.
    EXPECT_EQ(sudoku.generatePuzzle(kEasySeed, 4), 1);
    sudoku.resetAttemptCount();
    EXPECT_EQ(sudoku.generatePuzzle(kEasySeed, 4), 0);
    EXPECT_EQ(sudoku.generateCalls, 1);
}

TEST(GeneratePuzzle, RejectedAttemptStillLeavesAUniquePuzzle) {
    engine::SudokuEngine sudoku;
    sudoku.resetAttemptCount();
    // Level 3 takes 31 to 40, so a score of 0 is refused, but only after the board has been made
    // into a finished puzzle.
    ASSERT_EQ(sudoku.generatePuzzle(kEasySeed, 3), 0);
    std::string puzzle = enginetest::boardText(sudoku);
    EXPECT_EQ(enginetest::countSolutions(puzzle, 2), 1);
    EXPECT_EQ(sudoku.searchDepth, 0);
}

TEST(GeneratePuzzle, GeneratedPuzzlesHaveExactlyOneSolutionMatchingTheGivens) {
    engine::SudokuEngine sudoku;
    for (uint32_t seed = 1000; seed < 1300; ++seed) {
        sudoku.resetAttemptCount();
        ASSERT_EQ(sudoku.generatePuzzle(seed, -1), 1);
        std::string puzzle = enginetest::boardText(sudoku);
        std::string solution = enginetest::solutionText(sudoku);
        // boardText shows NUL, the mark of an empty cell while the grid is being filled, as '0'; a
        // finished puzzle must show its empty cells as '.'.
        ASSERT_EQ(puzzle.find('0'), std::string::npos) << seed << ": NUL left on the board";
        EXPECT_EQ(enginetest::countSolutions(puzzle, 2), 1) << seed << " " << puzzle;
        EXPECT_TRUE(enginetest::isValidFullGrid(solution)) << seed;
        for (int i = 0; i < 81; ++i) {
            if (puzzle[i] != '.') {
                EXPECT_EQ(puzzle[i], solution[i]) << seed << " cell " << i;
            }
        }
    }
}

TEST(GenerateGame, StartsAFreshAttemptCountAndReturnsTheAcceptedSeed) {
    engine::SudokuEngine sudoku;
    // With this count kept, the first attempt would be past the cap and pass with its score of 0;
    // the check for more than one attempt below rules that out.
    sudoku.generateCalls = engine::kMaxAttemptsPerGame;  // left over from an earlier game
    uint32_t accepted = sudoku.generateGame(kEasySeed, 4);
    ASSERT_GT(sudoku.generateCalls, 1) << "the first attempt was not let through";
    // The first attempt uses the start seed itself, so n attempts mean n - 1 steps of 20: a third
    // attempt would run on 4 + 40 = 44.
    EXPECT_EQ(accepted, kEasySeed + engine::kSeedStepPerAttempt * (sudoku.generateCalls - 1));
    const std::string puzzle = enginetest::boardText(sudoku);
    EXPECT_GE(sudoku.difficultyScore(), 41);

    // The accepted seed gives that puzzle at once.
    engine::SudokuEngine again;
    // One call on a new engine is enough, since a puzzle depends on its seed and not on the
    // refused attempts before it.
    ASSERT_EQ(again.generatePuzzle(accepted, 4), 1);
    EXPECT_EQ(enginetest::boardText(again), puzzle);
}

// Engines share no state: each keeps its own generator, grid, tables and counters while
// another works in between.
TEST(EngineValue, TwoEnginesSideBySideDoNotDisturbEachOther) {
    engine::SudokuEngine alone;
    alone.generateGame(1000, 2);
    const std::string alonePuzzle = enginetest::boardText(alone);
    const std::string aloneSolution = enginetest::solutionText(alone);

    engine::SudokuEngine first;
    engine::SudokuEngine second;
    first.resetAttemptCount();
    second.resetAttemptCount();
    uint32_t seed = 1000;
    // The same retry loop, with the second engine generating between the first's attempts.
    for (uint32_t other = 7; first.generatePuzzle(seed, 2) == 0; other += 3) {
        second.generatePuzzle(other, 4);
        // The loop condition makes the first engine's attempt, so this step is added only after a
        // refusal, and seed stops at the accepted value.
        seed += engine::kSeedStepPerAttempt;
    }
    EXPECT_EQ(enginetest::boardText(first), alonePuzzle);
    EXPECT_EQ(enginetest::solutionText(first), aloneSolution);
    EXPECT_EQ(first.generateCalls, alone.generateCalls);
    EXPECT_EQ(first.difficultyScore(), alone.difficultyScore());
    EXPECT_NE(enginetest::boardText(second), alonePuzzle);

    first.srand(1);
    second.srand(2);
    EXPECT_EQ(first.rand(), 41);
    // With one shared generator, srand(2) above and this draw would disturb the sequence of seed
    // 1, which starts 41, 18467.
    second.rand();
    EXPECT_EQ(first.rand(), 18467);
}

class TypedInCheck : public ::testing::Test {
protected:
    engine::SudokuEngine sudoku;
    // A generated puzzle of score 61 and one of score 0.
    const std::string hardPuzzle =
        "..796......8..4.12.15......5714..8..8......65....9............7....23..6..3.4...8";
    const std::string hardSolution =
        "247961583968354712315278694571436829894712365632895471456189237789523146123647958";
    const std::string singlesPuzzle =
        "..2....19.....3........5..4.5..........7.4...987.....5.16...2.....3.86..5..9...81";
};

TEST_F(TypedInCheck, AcceptsAUniquePuzzleWithItsScore) {
    enginetest::setBoard(sudoku, hardPuzzle);
    EXPECT_EQ(sudoku.checkTypedPuzzle(), 1);
    EXPECT_EQ(enginetest::solutionText(sudoku), hardSolution);
    EXPECT_EQ(sudoku.difficultyScore(), 61);
    EXPECT_EQ(engine::gradeOfScore(sudoku.difficultyScore()), 4);

    // The same engine is used again, so the score has to start anew for each check; a sum carried
    // over would be 61 or more here, not 0.
    enginetest::setBoard(sudoku, singlesPuzzle);
    EXPECT_EQ(sudoku.checkTypedPuzzle(), 1);
    EXPECT_EQ(sudoku.difficultyScore(), 0);
    EXPECT_EQ(engine::gradeOfScore(0), 0);
}

TEST_F(TypedInCheck, RejectsSeveralOrNoSolutionsAndLeavesTheBoard) {
    std::string twoSolutions = hardPuzzle;
    twoSolutions[2] = '.';  // a given whose removal breaks uniqueness
    std::string none = hardPuzzle;
    // The only solution has 2 in cell 0, so a 3 there leaves none.
    none[0] = '3';  // free of repeats, but not the solution's digit
    struct Case {
        const std::string& puzzle;
        bool several;
    };
    for (Case c : {Case{twoSolutions, true}, Case{none, false}}) {
        ASSERT_EQ(enginetest::countSolutions(c.puzzle, 2), c.several ? 2 : 0);
        enginetest::setBoard(sudoku, c.puzzle);
        int result = sudoku.checkTypedPuzzle();
        if (c.several) {
            EXPECT_GE(result, 2);
        } else {
            EXPECT_EQ(result, 0);
        }
        EXPECT_EQ(enginetest::boardText(sudoku), c.puzzle);
        EXPECT_EQ(sudoku.searchDepth, 0);
    }
}

TEST_F(TypedInCheck, AdvancesTheGeneratorByTheDigitOrderDraws) {
    sudoku.srand(99);
    enginetest::setBoard(sudoku, singlesPuzzle);
    sudoku.checkTypedPuzzle();
    uint32_t after = sudoku.randomState;
    sudoku.srand(99);
    // A typed-in check spends the 540 draws of buildDigitOrders although it generates nothing, so
    // it moves on whatever sequence the engine was in.
    for (int i = 0; i < 540; ++i) sudoku.rand();
    EXPECT_EQ(after, sudoku.randomState);
}

struct GoldenGame {
    int level;
    uint32_t startSeed, finalSeed;
    int attempts, score, depth, locked, subsets;
    std::string puzzle, solution;
};

std::vector<GoldenGame> readGoldenGames() {
    std::vector<GoldenGame> games;
    std::ifstream file(ENGINE_GOLDEN_FILE);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        GoldenGame g;
        // Fields are split at whitespace and must come in this order, so a puzzle in the file has
        // to write its empty cells as '.' and not as spaces.
        fields >> g.level >> g.startSeed >> g.finalSeed >> g.attempts >> g.score >> g.depth >>
            g.locked >> g.subsets >> g.puzzle >> g.solution;
        games.push_back(g);
    }
    return games;
}

// The new-game loop: the seed plus 20 per rejected attempt.
TEST(GoldenGames, SeedsGiveTheirPinnedPuzzlesScoresAndAttempts) {
    engine::SudokuEngine sudoku;
    std::vector<GoldenGame> games = readGoldenGames();
    // A file that cannot be opened gives an empty list, and the loop below would then pass without
    // checking a game.
    ASSERT_EQ(games.size(), 100u);
    for (const GoldenGame& g : games) {
        uint32_t seed = sudoku.generateGame(g.startSeed, g.level);
        int attempts = sudoku.generateCalls;
        std::string where =
            "level " + std::to_string(g.level) + " seed " + std::to_string(g.startSeed);
        EXPECT_EQ(seed, g.finalSeed) << where;
        EXPECT_EQ(attempts, g.attempts) << where;
        EXPECT_EQ(enginetest::boardText(sudoku), g.puzzle) << where;
        EXPECT_EQ(enginetest::solutionText(sudoku), g.solution) << where;
        EXPECT_EQ(sudoku.difficultyScore(), g.score) << where;
        // These counts pin the route of the solver and not just its answer: a changed order of
        // techniques can leave the solution alone and still move them.
        EXPECT_EQ(sudoku.solutionDepth, g.depth) << where;
        EXPECT_EQ(sudoku.lockedPasses, g.locked) << where;
        EXPECT_EQ(sudoku.subsetPasses, g.subsets) << where;
    }
}

}  // namespace
