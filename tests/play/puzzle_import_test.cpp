// SPDX-License-Identifier: MIT
// A puzzle from elsewhere as the game in progress: graded and dealt like a generated game of
// its level, or refused with the game left exactly as it was.
#include <gtest/gtest.h>

#include <cstring>

#include "play/dialog_list.h"
#include "play/effects.h"
#include "play/operations.h"
#include "play/puzzle_import.h"
#include "play/saved_games.h"
#include "play_fixture.h"

namespace {

// Both strings are in reading order, so character r * 9 + c is row r, column c, and '.' is a
// blank. These 17 givens allow exactly one solution, which noSolution() depends on.
const std::string kPuzzle =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
const std::string kSolution =
    "417369825632158947958724316825437169791586432346912758289643571573291684164875293";

// A bad line is reported with EXPECT because gtest's ASSERT macros need a function returning void;
// the givens still come back and the caller carries on.
play::Givens givensOf(const std::string& line) {
    play::Givens givens;
    std::string reason;
    EXPECT_TRUE(play::readPuzzleText(line, 1, givens, reason)) << reason;
    return givens;
}

// The solution with the four corners of a rectangle blank whose digits can swap: two solutions.
std::string twoSolutions() {
    // Two rows of one band and two columns from different boxes put the corners in two boxes, so
    // swapping the digits keeps every row, column and box complete. The first hit is rows 0 and 1
    // with columns 1 and 3, holding 1, 3 over 3, 1: positions 1, 3, 10 and 12 go blank.
    for (int r1 = 0; r1 < 9; ++r1)
        for (int r2 = r1 + 1; r2 < 9 && r2 / 3 == r1 / 3; ++r2)
            for (int c1 = 0; c1 < 9; ++c1)
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    if (c1 / 3 == c2 / 3) continue;
                    char a = kSolution[r1 * 9 + c1], b = kSolution[r1 * 9 + c2];
                    if (kSolution[r2 * 9 + c1] != b || kSolution[r2 * 9 + c2] != a) continue;
                    std::string line = kSolution;
                    for (int at : {r1 * 9 + c1, r1 * 9 + c2, r2 * 9 + c1, r2 * 9 + c2})
                        line[at] = '.';
                    return line;
                }
    // An empty result means no rectangle was found; the length check in the refusal test stops on
    // it.
    return "";
}

// The puzzle with one more given that keeps the rules but not the solution: none at all.
std::string noSolution() {
    // The puzzle has one solution, so any other digit in a blank cell rules it out. Digits that
    // already clash are passed over, or the refusal would be for broken rules instead. At position
    // 1, 2 and 3 clash in the column, 4 and 5 in the row, and 6 is taken.
    for (int at = 0; at < 81; ++at) {
        if (kPuzzle[at] != '.') continue;
        for (char d = '1'; d <= '9'; ++d) {
            if (d == kSolution[at]) continue;
            std::string line = kPuzzle;
            line[at] = d;
            if (!engine::hasRepeatedDigit(givensOf(line).cells)) return line;
        }
    }
    return "";
}

TEST_F(PlayTest, AnImportedPuzzleIsDealtAtItsLevelWithSeedZeroAndTheNewGameIntro) {
    startGeneratedGame();
    // These values all differ from what the import must leave behind, so a field it forgets to
    // reset shows up below.
    game.level = 4;
    game.elapsedSeconds = 77;
    game.ownPuzzle = 1;
    game.reports = {};
    game.shared.DialogId = play::kHelpBox;

    ASSERT_EQ(play::importPuzzle(game, audio, givensOf(kPuzzle)), play::ImportVerdict::Accepted);
    play::GradedPuzzle graded;
    ASSERT_EQ(play::gradePuzzle(givensOf(kPuzzle), graded), play::ImportVerdict::Accepted);
    EXPECT_EQ(game.level, 1) << "score " << graded.score << " lies in Normal's band";
    EXPECT_EQ(graded.score, 13);
    EXPECT_EQ(game.puzzleSeed, 0u);
    EXPECT_EQ(game.gameReady, 1);
    EXPECT_EQ(game.ownPuzzle, 0);
    EXPECT_EQ(game.elapsedSeconds, 0);
    EXPECT_EQ(game.reports.gameDealt, 1);  // the new game's intro
    EXPECT_EQ(game.reports.menuClosed, 1);
    EXPECT_EQ(game.shared.DialogId, play::kNoDialog);
    EXPECT_STREQ(game.shared.introText, "Creating New Sudoku . . .");
    EXPECT_EQ(takeSounds(), std::vector<int>{play::kSoundStart});
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            char written = kPuzzle[r * 9 + c];
            SCOPED_TRACE(std::to_string(r) + ", " + std::to_string(c));
            // The board is stored by column, so row r, column c of the text is index c * 9 + r.
            // Board cells are characters, while the solution holds the numbers 1 to 9.
            EXPECT_EQ(boardAt(c, r), written == '.' ? ' ' : written);
            EXPECT_EQ(game.editable[c * 9 + r], written == '.' ? 1 : 0);
            EXPECT_EQ(game.engine.solution[c * 9 + r], kSolution[r * 9 + c] - '0');
        }
    }
    expectFlagsMatchBoard();
    EXPECT_EQ(play::givensLine(play::gameGivens(game)), kPuzzle);
}

TEST_F(PlayTest, ARefusedPuzzleLeavesTheGameInProgressAsItWas) {
    startGeneratedGame();
    play::enterDigit(game, audio, 0, 0, 0);
    uint8_t before[play::kGameFileSize];
    play::encodeGame(game, before);
    // The random state is not among the fields of the game file, so the byte comparison cannot
    // cover it.
    const uint32_t randomBefore = game.engine.randomState;
    // Drops the sounds of the deal and the move, so that the loop hears only what an import
    // starts.
    takeSounds();

    std::string broken = kPuzzle;
    broken[1] = '4';  // a second 4 in the first row
    struct Case {
        const char* what;
        std::string line;
        play::ImportVerdict verdict;
        const char* text;
    };
    // The two 4s share box 1 as well as row 1, and the row is the one named.
    const Case cases[] = {
        {"broken rules", broken, play::ImportVerdict::BreaksRules,
         "the puzzle breaks the rules: digit 4 stands twice in row 1"},
        {"no solution", noSolution(), play::ImportVerdict::NoSolution,
         "the puzzle has no solution"},
        {"two solutions", twoSolutions(), play::ImportVerdict::SeveralSolutions,
         "the puzzle has more than one solution"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.line.size(), 81u);
        play::Givens givens = givensOf(c.line);
        EXPECT_EQ(play::importPuzzle(game, audio, givens), c.verdict);
        EXPECT_EQ(play::verdictText(c.verdict, givens), c.text);
        uint8_t after[play::kGameFileSize];
        play::encodeGame(game, after);
        EXPECT_EQ(std::memcmp(before, after, sizeof before), 0);
        EXPECT_EQ(game.engine.randomState, randomBefore);
        EXPECT_TRUE(takeSounds().empty());
    }
}

TEST(PuzzleImport, RuleBreaksAreNamedInReadingOrder) {
    struct Case {
        int first, second;  // reading-order positions given the same digit
        const char* unit;
    };
    // Each pair shares just one unit, so the name is unambiguous: positions 62 and 78 are row 7,
    // column 9 and row 9, column 7, which have only box 9 in common.
    const Case cases[] = {{0, 8, "row 1"},
                          {9 * 4 + 2, 9 * 7 + 2, "column 3"},
                          {9 * 6 + 8, 9 * 8 + 6, "box 9"},
                          {9 * 1 + 4, 9 * 2 + 3, "box 2"}};
    for (const Case& c : cases) {
        std::string line(81, '.');
        line[c.first] = line[c.second] = '7';
        play::Givens givens = givensOf(line);
        play::GradedPuzzle graded;
        ASSERT_EQ(play::gradePuzzle(givens, graded), play::ImportVerdict::BreaksRules);
        EXPECT_EQ(play::verdictText(play::ImportVerdict::BreaksRules, givens),
                  std::string("the puzzle breaks the rules: digit 7 stands twice in ") + c.unit);
    }
}

}  // namespace
