// Generation and grading: score bands, the per-game attempt cap, the typed-in check, the
// uniqueness of generated puzzles and the puzzles pinned to fixed seeds.
#include "engine/operations.h"
#include "test_boards.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using engine::sudoku;

TEST(Scores, GenerationBandsAndTypedInGradesDifferAtTheTens) {
    struct Case { int score; int acceptedLevel; int grade; };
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
    for (int level : {-1, -7, 5, 100}) {
        engine::resetAttemptCount();
        EXPECT_EQ(engine::generatePuzzle(kEasySeed, level), 1) << level;
    }
    engine::resetAttemptCount();
    EXPECT_EQ(engine::generatePuzzle(kEasySeed, 4), 0);
    EXPECT_EQ(engine::difficultyScore(), 0);
}

TEST(GeneratePuzzle, TheLastAttemptOfAGameIsAcceptedAndANewGameStartsAfresh) {
    engine::resetAttemptCount();
    sudoku.generateCalls = engine::kMaxAttemptsPerGame - 2;
    EXPECT_EQ(engine::generatePuzzle(kEasySeed, 4), 0);  // attempt 199
    EXPECT_EQ(engine::generatePuzzle(kEasySeed, 4), 1);  // attempt 200, whatever its score
    EXPECT_EQ(engine::generatePuzzle(kEasySeed, 4), 1);
    engine::resetAttemptCount();
    EXPECT_EQ(engine::generatePuzzle(kEasySeed, 4), 0);
    EXPECT_EQ(sudoku.generateCalls, 1);
}

TEST(GeneratePuzzle, RejectedAttemptStillLeavesAUniquePuzzle) {
    engine::resetAttemptCount();
    ASSERT_EQ(engine::generatePuzzle(kEasySeed, 3), 0);
    std::string puzzle = enginetest::boardText();
    EXPECT_EQ(enginetest::countSolutions(puzzle, 2), 1);
    EXPECT_EQ(sudoku.searchDepth, 0);
}

TEST(GeneratePuzzle, GeneratedPuzzlesHaveExactlyOneSolutionMatchingTheGivens) {
    for (uint32_t seed = 1000; seed < 1300; ++seed) {
        engine::resetAttemptCount();
        ASSERT_EQ(engine::generatePuzzle(seed, -1), 1);
        std::string puzzle = enginetest::boardText();
        std::string solution = enginetest::solutionText();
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

class TypedInCheck : public ::testing::Test {
protected:
    // A generated puzzle of score 61 and one of score 0.
    const std::string hardPuzzle =
        "..796......8..4.12.15......5714..8..8......65....9............7....23..6..3.4...8";
    const std::string hardSolution =
        "247961583968354712315278694571436829894712365632895471456189237789523146123647958";
    const std::string singlesPuzzle =
        "..2....19.....3........5..4.5..........7.4...987.....5.16...2.....3.86..5..9...81";
};

TEST_F(TypedInCheck, AcceptsAUniquePuzzleWithItsScore) {
    enginetest::setBoard(hardPuzzle);
    EXPECT_EQ(engine::checkTypedPuzzle(), 1);
    EXPECT_EQ(enginetest::solutionText(), hardSolution);
    EXPECT_EQ(engine::difficultyScore(), 61);
    EXPECT_EQ(engine::gradeOfScore(engine::difficultyScore()), 4);

    enginetest::setBoard(singlesPuzzle);
    EXPECT_EQ(engine::checkTypedPuzzle(), 1);
    EXPECT_EQ(engine::difficultyScore(), 0);
    EXPECT_EQ(engine::gradeOfScore(0), 0);
}

TEST_F(TypedInCheck, RejectsSeveralOrNoSolutionsAndLeavesTheBoard) {
    std::string twoSolutions = hardPuzzle;
    twoSolutions[2] = '.';  // a given whose removal breaks uniqueness
    std::string none = hardPuzzle;
    none[0] = '3';  // free of repeats, but not the solution's digit
    struct Case { const std::string& puzzle; bool several; };
    for (Case c : {Case{twoSolutions, true}, Case{none, false}}) {
        ASSERT_EQ(enginetest::countSolutions(c.puzzle, 2), c.several ? 2 : 0);
        enginetest::setBoard(c.puzzle);
        int result = engine::checkTypedPuzzle();
        if (c.several) {
            EXPECT_GE(result, 2);
        } else {
            EXPECT_EQ(result, 0);
        }
        EXPECT_EQ(enginetest::boardText(), c.puzzle);
        EXPECT_EQ(sudoku.searchDepth, 0);
    }
}

TEST_F(TypedInCheck, AdvancesTheGeneratorByTheDigitOrderDraws) {
    engine::srand(99);
    enginetest::setBoard(singlesPuzzle);
    engine::checkTypedPuzzle();
    uint32_t after = sudoku.randomState;
    engine::srand(99);
    for (int i = 0; i < 540; ++i) engine::rand();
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
        fields >> g.level >> g.startSeed >> g.finalSeed >> g.attempts >> g.score >> g.depth >> g.locked >>
            g.subsets >> g.puzzle >> g.solution;
        games.push_back(g);
    }
    return games;
}

// The game's new-game loop: the seed plus 20 per rejected attempt.
TEST(GoldenGames, SeedsGiveTheirPinnedPuzzlesScoresAndAttempts) {
    std::vector<GoldenGame> games = readGoldenGames();
    ASSERT_EQ(games.size(), 100u);
    for (const GoldenGame& g : games) {
        engine::resetAttemptCount();
        uint32_t seed = g.startSeed;
        int attempts = 1;
        while (engine::generatePuzzle(seed, g.level) == 0) {
            seed += 20;
            ++attempts;
        }
        std::string where = "level " + std::to_string(g.level) + " seed " + std::to_string(g.startSeed);
        EXPECT_EQ(seed, g.finalSeed) << where;
        EXPECT_EQ(attempts, g.attempts) << where;
        EXPECT_EQ(enginetest::boardText(), g.puzzle) << where;
        EXPECT_EQ(enginetest::solutionText(), g.solution) << where;
        EXPECT_EQ(engine::difficultyScore(), g.score) << where;
        EXPECT_EQ(sudoku.solutionDepth, g.depth) << where;
        EXPECT_EQ(sudoku.lockedPasses, g.locked) << where;
        EXPECT_EQ(sudoku.subsetPasses, g.subsets) << where;
    }
}

}  // namespace
