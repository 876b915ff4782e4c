// SPDX-License-Identifier: MIT
// Completing a game, the best times and their names, the dialog texts, and Solve's check of a
// typed-in puzzle.
#include <cstring>
#include <limits>
#include <string>

#include "play/config.h"
#include "play/operations.h"
#include "play/statistics.h"
#include "play_fixture.h"

using namespace play;

namespace {

// Checks what the end of a game and Solve leave behind: the dialog number, the rank, a level's
// counts and best times, and the texts built from them. One fixture fills in a whole puzzle and
// returns the sounds of its last entry; other tests set the shared statistics by hand and call an
// operation directly. A best time of 0 stands for an empty place. The helper here names the places
// a, b and so on, so that a test can see which name moved.
void setBest(LevelStats& stats, std::initializer_list<int32_t> times) {
    int i = 0;
    for (int32_t t : times) {
        stats.bestSeconds[i] = t;
        std::snprintf(stats.bestNames[i], 32, "%c", 'a' + i);
        ++i;
    }
}

}  // namespace

class CompletionTest : public PlayTest {
protected:
    // Fills every empty cell with its solution digit; the sounds of the last entry.
    std::vector<int> completePuzzle() {
        // The last empty cell is kept back so that the sounds of the solving entry can be told
        // apart. The board needs at least one empty cell, since last is used as an index after the
        // loop.
        int last = -1;
        for (int c = 0; c < 81; ++c) {
            if (game.engine.board[c] == ' ') last = c;
        }
        for (int c = 0; c < 81; ++c) {
            if (game.engine.board[c] != ' ' || c == last) continue;
            // Cells are numbered x * 9 + y and digits are entered from 0: cell 32 is x 3, y 5, and
            // a solution digit of 7 goes in as 6.
            EXPECT_EQ(1, enterDigit(game, audio, c / 9, c % 9, game.engine.solution[c] - 1));
            if (game.manualMarks == 0) refreshMarks(game);
            EXPECT_EQ(0, game.solved);
        }
        // Throws away the sounds of the earlier entries, which the list returned below would
        // otherwise hold too.
        takeSounds();
        EXPECT_EQ(1, enterDigit(game, audio, last / 9, last % 9, game.engine.solution[last] - 1));
        return takeSounds();
    }
};

TEST_F(CompletionTest, AFirstSolveIsANewBestTimeAndPlaysNothing) {
    startGeneratedGame();
    game.elapsedSeconds = 300;
    EXPECT_TRUE(completePuzzle().empty());
    EXPECT_EQ(1, game.solved);
    EXPECT_EQ(17, game.shared.DialogId);
    EXPECT_EQ(0, game.shared.newBestRank);
    const LevelStats& easy = game.shared.levelStats[0];
    EXPECT_EQ(1, easy.solvedCount);
    EXPECT_EQ(300, easy.totalSeconds);
    EXPECT_EQ(300, easy.bestSeconds[0]);
    EXPECT_EQ(0, easy.bestSeconds[1]);
}

TEST_F(CompletionTest, ASolveOutsideTheFiveBestShowsWellDoneWithTheDigitsSound) {
    startGeneratedGame();
    // 300 is slower than the fifth time, 50, so it gets no rank, yet the solve still counts and
    // its time joins the total.
    setBest(game.shared.levelStats[0], {10, 20, 30, 40, 50});
    game.elapsedSeconds = 300;
    std::vector<int> played = completePuzzle();
    EXPECT_EQ(1u, played.size());
    EXPECT_EQ(1, game.shared.DialogId);
    EXPECT_EQ(-1, game.shared.newBestRank);
    EXPECT_EQ(1, game.shared.levelStats[0].solvedCount);
    EXPECT_EQ(300, game.shared.levelStats[0].totalSeconds);
}

TEST_F(CompletionTest, ARevealedSolutionRecordsNothing) {
    startGeneratedGame();
    game.scoresOff = 1;
    EXPECT_TRUE(completePuzzle().empty());
    EXPECT_EQ(1, game.shared.DialogId);
    EXPECT_EQ(0, game.shared.levelStats[0].solvedCount);
    EXPECT_EQ(0, game.shared.levelStats[0].bestSeconds[0]);
}

TEST_F(CompletionTest, ATypedInPuzzleIsCheckedAndItsCompletionRecordsNothing) {
    startGeneratedGame();
    char puzzle[81];
    std::memcpy(puzzle, game.engine.board, 81);
    int32_t solution[81];
    std::memcpy(solution, game.engine.solution, sizeof solution);

    game.ownPuzzle = 1;
    game.level = 3;
    // With ownPuzzle set this leaves a blank board, which the loop then fills with the puzzle's
    // digits one entry at a time.
    setUpNewGame(game, audio, 0);
    for (int c = 0; c < 81; ++c) {
        if (puzzle[c] == ' ') continue;
        ASSERT_EQ(1, enterDigit(game, audio, c / 9, c % 9, puzzle[c] - '1'));
        refreshMarks(game);
    }
    toggleSolution(game);
    EXPECT_EQ(4, game.shared.DialogId);
    EXPECT_EQ(1, game.solutionShown);
    EXPECT_EQ(0, std::memcmp(solution, game.engine.solution, sizeof solution));
    EXPECT_EQ(0, std::memcmp(puzzle, game.engine.board, 81));
    // The solution has to be hidden again before digits are entered, as enterDigit returns 0 while
    // it is shown.
    toggleSolution(game);
    EXPECT_EQ(0, game.solutionShown);
    closeDialog(game);

    EXPECT_TRUE(completePuzzle().empty());
    EXPECT_EQ(1, game.solved);
    EXPECT_EQ(1, game.shared.DialogId);
    for (const LevelStats& stats : game.shared.levelStats) {
        EXPECT_EQ(0, stats.solvedCount);
        EXPECT_EQ(0, stats.bestSeconds[0]);
    }
}

TEST_F(PlayTest, ATypedInGridWithoutASingleSolutionIsRestoredAsTyped) {
    game.ownPuzzle = 1;
    setUpNewGame(game, audio, 0);
    // A lone 7 at x 3, y 5 allows many solutions, so the check ends in dialog 5 and leaves the
    // solution all zero.
    enterDigit(game, audio, 3, 5, 6);
    toggleSolution(game);
    EXPECT_EQ(5, game.shared.DialogId);
    EXPECT_EQ(0, game.solutionShown);
    EXPECT_EQ('7', boardAt(3, 5));
    for (int c = 0; c < 81; ++c) {
        EXPECT_EQ(0, game.engine.solution[c]);
        if (c != 3 * 9 + 5) {
            EXPECT_EQ(' ', game.engine.board[c]);
        }
    }
}

// Redo places a digit without examining the rules, so a typed grid can hold a digit twice:
// here a full grid with one repeat and one blank, which the solver alone would complete.
TEST_F(PlayTest, ATypedInGridThatBreaksTheRulesIsRefused) {
    game.ownPuzzle = 1;
    setUpNewGame(game, audio, 0);
    // The 5 at (8, 8) and the 7 at (0, 0) are both undone, and the 7 at (1, 0) then takes the
    // place of the first of them. One redo therefore brings back the second, and two 7s stand at y
    // 0.
    enterDigit(game, audio, 8, 8, 4);
    enterDigit(game, audio, 0, 0, 6);
    undoMove(game, audio);
    undoMove(game, audio);
    enterDigit(game, audio, 1, 0, 6);
    redoMove(game, audio);
    ASSERT_EQ('7', boardAt(0, 0));
    ASSERT_EQ('7', boardAt(1, 0));

    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y)
            boardAt(x, y) = static_cast<char>('1' + (x * 3 + x / 3 + y) % 9);
    }
    boardAt(1, 0) = boardAt(0, 0);
    // The blank held a 9, since (12 + 1 + 4) % 9 is 8, and 9 still fits there: only a look at the
    // digits already standing can refuse this grid.
    boardAt(4, 4) = ' ';
    char typed[81];
    std::memcpy(typed, game.engine.board, 81);
    toggleSolution(game);
    EXPECT_EQ(5, game.shared.DialogId);
    EXPECT_EQ(0, game.solutionShown);
    EXPECT_EQ(0, std::memcmp(typed, game.engine.board, 81));
    EXPECT_EQ(0, game.engine.solution[0]);
}

TEST_F(PlayTest, SolveOutsideAnOwnPuzzleOnlyShowsAndHides) {
    startGeneratedGame();
    char board[81];
    std::memcpy(board, game.engine.board, 81);
    toggleSolution(game);
    EXPECT_EQ(1, game.solutionShown);
    EXPECT_EQ(0, game.shared.DialogId);
    EXPECT_EQ(0, enterDigit(game, audio, 0, 0, 0));
    toggleSolution(game);
    EXPECT_EQ(0, game.solutionShown);
    EXPECT_EQ(0, std::memcmp(board, game.engine.board, 81));
}

TEST_F(PlayTest, BestTimesRankStrictlyAndTheFifthFallsOut) {
    struct Case {
        std::initializer_list<int32_t> best;
        int32_t time;
        int wantRank;
        int32_t wantBest[5];
        const char* wantNames;  // one letter per place, '-' for an empty name
    };
    // A time takes the first place that is empty or strictly slower. In the second case 200 passes
    // 100 and the equal 200 and gets rank 2; 300 and 400 move down and 500 is lost. Names move
    // with their times, but place 2 keeps its old c until a name is accepted, hence abccd. In the
    // last case 500 only equals the fifth time and gets no rank.
    const Case cases[] = {
        {{}, 300, 0, {300, 0, 0, 0, 0}, "-----"},
        {{100, 200, 300, 400, 500}, 200, 2, {100, 200, 200, 300, 400}, "abccd"},
        {{100, 200, 300, 400, 500}, 50, 0, {50, 100, 200, 300, 400}, "aabcd"},
        {{100, 200}, 200, 2, {100, 200, 200, 0, 0}, "ab---"},
        {{100, 200, 300, 400, 500}, 500, -1, {100, 200, 300, 400, 500}, "abcde"},
    };
    for (const Case& c : cases) {
        game.shared = SharedState{};
        // Starting from dialog 1, a ranked time must change it to 17 and an unranked one must
        // leave 1 standing.
        game.shared.DialogId = 1;
        LevelStats& stats = game.shared.levelStats[2];
        setBest(stats, c.best);
        EXPECT_EQ(c.wantRank, recordResult(game, 2, c.time));
        EXPECT_EQ(c.wantRank, game.shared.newBestRank);
        EXPECT_EQ(c.wantRank < 0 ? 1 : 17, game.shared.DialogId);
        EXPECT_EQ(1, stats.solvedCount);
        EXPECT_EQ(c.time, stats.totalSeconds);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(c.wantBest[i], stats.bestSeconds[i]) << "place " << i;
            std::string want = c.wantNames[i] == '-' ? "" : std::string(1, c.wantNames[i]);
            EXPECT_EQ(want, stats.bestNames[i]) << "place " << i;
        }
        EXPECT_EQ(0, game.shared.levelStats[1].solvedCount);
    }
}

// Near 2^31 the totals stop at the largest number: a wrapped one would be negative, and the
// next start would set every level's statistics aside as damaged.
TEST_F(PlayTest, TotalsStopAtTheLargestNumberAndStillLoad) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t count, total, time;
        int32_t wantCount, wantTotal;
    };
    // With 100 left below kMax, a time of 99 ends at kMax - 1, while 100 and 101 both end at kMax.
    // A count at kMax stays there, yet its total still grows from 7 to 10.
    const Case cases[] = {
        {5, kMax - 100, 99, 6, kMax - 1},  // one below the edge
        {5, kMax - 100, 100, 6, kMax},     // exactly reaches it
        {5, kMax - 100, 101, 6, kMax},     // one past it
        {5, kMax, kMax, 6, kMax},          // as far past as a time can be
        {kMax, 7, 3, kMax, 10},            // the count stops too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        game.shared = SharedState{};
        LevelStats& stats = game.shared.levelStats[3];
        stats.solvedCount = c.count;
        stats.totalSeconds = c.total;
        recordResult(game, 3, c.time);
        EXPECT_EQ(c.wantCount, stats.solvedCount);
        EXPECT_EQ(c.wantTotal, stats.totalSeconds);
        ASSERT_EQ(1, saveConfig(game));
        // Wiped so that the total compared below can only come from the saved file.
        game.shared = SharedState{};
        EXPECT_EQ(1, loadConfig(game));
        EXPECT_EQ(c.wantTotal, game.shared.levelStats[3].totalSeconds);
    }
}

TEST_F(PlayTest, AcceptingTheNameStoresItAndShowsWellDone) {
    game.level = 2;
    setBest(game.shared.levelStats[2], {100, 200, 300, 400, 500});
    // The new 200 ranks behind the old one, at place 2, and pushes the 300 with its c to place 3.
    // acceptName is passed no level, so game.level is set to the same 2.
    recordResult(game, 2, 200);
    std::strcpy(game.shared.nameText, "Zed");
    game.shared.nameLength = 3;
    acceptName(game);
    EXPECT_STREQ("Zed", game.shared.levelStats[2].bestNames[2]);
    EXPECT_STREQ("c", game.shared.levelStats[2].bestNames[3]);
    EXPECT_EQ(-1, game.shared.newBestRank);
    EXPECT_EQ(0, game.shared.nameLength);
    for (char ch : game.shared.nameText) EXPECT_EQ(0, ch);
    EXPECT_EQ(1, game.shared.DialogId);
}

TEST_F(PlayTest, StatisticsOfALevelWithoutSolves) {
    game.level = 1;
    // 3725 is 3600 + 2 * 60 + 5, shown as 01:02:05. With no solves there is nothing to divide by,
    // so the average is printed as dashes, like the empty places.
    game.elapsedSeconds = 3725;
    char text[kDialogTextSize];
    buildStatisticsText(game, text);
    EXPECT_EQ(1, game.shared.statsLevel);
    EXPECT_STREQ(
        "Now playing level: Normal\r\nNow playing time: 01:02:05\r\n\r\n"
        "Top5 best times of level 'Normal'\r\n"
        "No.1 \t --:--:-- \t \r\nNo.2 \t --:--:-- \t \r\nNo.3 \t --:--:-- \t \r\n"
        "No.4 \t --:--:-- \t \r\nNo.5 \t --:--:-- \t \r\n"
        "total puzzles solved: 0times\r\naverage time: --:--:--\r\n",
        text);
}

TEST_F(PlayTest, StatisticsShowTheChosenLevelAndTheAverage) {
    // For an own puzzle the text leaves out the playing time, and statsLevel keeps the level
    // chosen before, here 4.
    game.ownPuzzle = 1;
    game.shared.statsLevel = 4;
    LevelStats& stats = game.shared.levelStats[4];
    stats.solvedCount = 3;
    // 1000 / 3 is 333 with the rest dropped, and 333 seconds are 00:05:33.
    stats.totalSeconds = 1000;
    setBest(stats, {250, 330});
    char text[kDialogTextSize];
    buildStatisticsText(game, text);
    EXPECT_STREQ(
        "Now playing level:Created by own\r\n\r\n"
        "Top5 best times of level 'Impossible'\r\n"
        "No.1 \t 00:04:10 \ta \r\nNo.2 \t 00:05:30 \tb \r\nNo.3 \t --:--:-- \t \r\n"
        "No.4 \t --:--:-- \t \r\nNo.5 \t --:--:-- \t \r\n"
        "total puzzles solved: 3times\r\naverage time: 00:05:33\r\n",
        text);
}

TEST_F(PlayTest, WellDoneListsTheLevelsBestTimes) {
    game.level = 0;
    // The elapsed time is printed above the list, while the list shows the table as it stands, so
    // 00:04:10 appears twice.
    game.elapsedSeconds = 250;
    setBest(game.shared.levelStats[0], {250, 330});
    char text[kDialogTextSize];
    buildWellDoneText(game, text);
    EXPECT_STREQ(
        "Well Done! \r\nYou successfully solve the puzzle!\r\npuzzle level:Easy\r\n"
        "elapsed time: 00:04:10\r\n\r\nTop5 best times of this level\r\n"
        "No.1 \t 00:04:10 \ta \r\nNo.2 \t 00:05:30 \tb \r\nNo.3 \t --:--:-- \t \r\n"
        "No.4 \t --:--:-- \t \r\nNo.5 \t --:--:-- \t \r\n",
        text);
}
