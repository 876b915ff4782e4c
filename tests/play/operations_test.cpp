// SPDX-License-Identifier: MIT
// Setting up games, entering, erasing and marking, the cursor, Hints, Solve and the clock.
#include <cstring>
#include <string>

#include "play/operations.h"
#include "play/saved_games.h"
#include "play_fixture.h"

using namespace play;

namespace {

// Drives the play operations one call at a time and checks what each leaves behind: board, marks,
// unit flags, history, reports for the screen and sounds. Cells are given as column x and row y,
// and cellOf turns them into the index x * 9 + y, so (2, 7) is 25. A digit is passed as d, one
// less than its value, and its mark lies at the cell's index * 9 + d, while the board holds
// characters. Undo and redo walk the history by its count, so the order of calls decides which
// record they meet. takeSounds hands over the sounds so far and empties the list, so a test calls
// it to drop those of its preparation.
int cellOf(int x, int y) { return x * 9 + y; }

}  // namespace

TEST_F(PlayTest, NewGameDealsAPuzzleAndStartsEveryFieldAfresh) {
    // The fields start with values a new game must not keep, so the checks below can tell a reset
    // from a value that was right already.
    game.cursorX = 0;
    game.elapsedSeconds = 77;
    game.scoresOff = 1;
    game.manualMarks = 1;
    game.history.count = 3;
    game.solved = game.solutionShown = game.pencilMode = 1;
    game.markHighlight[100] = game.ownGiven[40] = 1;
    game.engine.generateCalls = 1000;  // left over from a long earlier game

    setUpNewGame(game, audio, 1234);

    EXPECT_EQ(1, game.gameReady);
    // The seed used may differ from the one asked for, but only by whole steps of 20: 1254 passes,
    // 1235 does not.
    EXPECT_EQ(0u, (game.puzzleSeed - 1234) % 20);
    // The attempt cap counts this game's attempts only.
    EXPECT_LE(game.engine.generateCalls, engine::kMaxAttemptsPerGame);
    EXPECT_EQ(0, game.manualMarks);
    EXPECT_EQ(4, game.cursorX);
    EXPECT_EQ(0, game.elapsedSeconds);
    EXPECT_EQ(0, game.scoresOff);
    EXPECT_EQ(0, game.solved + game.solutionShown + game.pencilMode);
    EXPECT_EQ(0, game.markHighlight[100] + game.ownGiven[40]);
    EXPECT_EQ(0, game.history.count);
    EXPECT_EQ(1, game.reports.gameDealt);  // the screen starts afresh
    EXPECT_STREQ("Creating New Sudoku . . .", game.shared.introText);
    int blanks = 0;
    for (int c = 0; c < 81; ++c) {
        char cell = game.engine.board[c];
        // The solution holds numbers and the board characters, so a solution of 5 must show as '5'
        // or as a blank.
        ASSERT_TRUE(cell == ' ' || cell == '0' + game.engine.solution[c]) << c;
        EXPECT_EQ(cell == ' ' ? 1 : 0, game.editable[c]) << c;
        blanks += cell == ' ';
    }
    EXPECT_GT(blanks, 0);
    expectFlagsMatchBoard();
    // With automatic marks each mark must agree with what canPlace says of the dealt board.
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            for (int d = 0; d < 9; ++d)
                ASSERT_EQ(canPlace(game, x, y, d), game.marks[cellOf(x, y) * 9 + d]);
    EXPECT_EQ(std::vector<int>{13}, takeSounds());
}

TEST_F(PlayTest, NewGameWithTheOptionOffLeavesTheMarksToThePlayer) {
    // autoMarks is the option and manualMarks the state the game is played under, so the option
    // off gives manualMarks 1 and no marks.
    game.autoMarks = 0;
    setUpNewGame(game, audio, 99);
    EXPECT_EQ(1, game.manualMarks);
    for (uint8_t mark : game.marks) ASSERT_EQ(0, mark);
}

TEST_F(PlayTest, NewOwnPuzzleIsAnEmptyEditableGridWithoutGeneration) {
    game.ownPuzzle = 1;
    // Starting from 7 instead of 0, a cleared counter would show as well as a generation.
    game.engine.generateCalls = 7;
    setUpNewGame(game, audio, 500);
    EXPECT_EQ(7, game.engine.generateCalls);
    EXPECT_EQ(500u, game.puzzleSeed);
    EXPECT_EQ(1, game.ownPuzzle);
    for (int c = 0; c < 81; ++c) {
        EXPECT_EQ(' ', game.engine.board[c]);
        EXPECT_EQ(0, game.engine.solution[c]);
        EXPECT_EQ(1, game.editable[c]);
    }
}

TEST_F(PlayTest, CursorWrapsInReadingOrder) {
    struct Case {
        int x, y, direction, wantX, wantY;
    };
    // Left and Right pass from the end of a row to its neighbour: Right from (8, 3) gives (0, 4).
    // Up and Down wrap within their column and leave x alone.
    const Case cases[] = {
        {0, 0, Left, 8, 8}, {8, 8, Right, 0, 0}, {8, 3, Right, 0, 4},
        {5, 0, Up, 5, 8},   {5, 8, Down, 5, 0},  {0, 4, Left, 8, 3},
    };
    for (const Case& c : cases) {
        game.cursorX = c.x;
        game.cursorY = c.y;
        // Cleared each round, so digitChoiceReset must come from this move.
        game.reports = {};
        moveCursor(game, c.direction);
        EXPECT_EQ(c.wantX, game.cursorX) << c.x << "," << c.y << " dir " << c.direction;
        EXPECT_EQ(c.wantY, game.cursorY) << c.x << "," << c.y << " dir " << c.direction;
        EXPECT_EQ(1, game.reports.digitChoiceReset);
    }
}

TEST(FormatTime, HoursAreNotCutToTwoDigits) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // 3725 is 1 * 3600 + 2 * 60 + 5. 360000 is 100 full hours, a digit more than the others, and
    // the buffer must have room for it.
    const Case cases[] = {
        {3725, "01:02:05"}, {0, "00:00:00"}, {360000, "100:00:00"}, {59, "00:00:59"}};
    for (const Case& c : cases) {
        char text[kTimeTextSize];
        EXPECT_STREQ(c.text, formatTime(c.seconds, text));
    }
}

TEST_F(PlayTest, RefusedEntriesChangeNothingAndAreSilent) {
    struct Case {
        const char* what;
        void (*prepare)(GameState&);
    };
    const Case cases[] = {
        {"a given", [](GameState& g) { g.editable[0] = 0; }},
        {"a filled cell", [](GameState& g) { g.engine.board[0] = '2'; }},
        {"the solution shown", [](GameState& g) { g.solutionShown = 1; }},
        {"not a candidate", [](GameState& g) { g.marks[0 * 9 + 4] = 0; }},
        {"not a candidate, pencil",
         [](GameState& g) {
             // With automatic marks the pencil only highlights a candidate, so a digit without a
             // mark leaves it nothing to toggle.
             g.marks[4] = 0;
             g.pencilMode = 1;
         }},
    };
    for (const Case& c : cases) {
        startEmptyGrid();
        c.prepare(game);
        uint8_t before[kGameFileSize];
        // Comparing the encoded game covers in one step every field that a save holds.
        encodeGame(game, before);
        EXPECT_EQ(0, enterDigit(game, audio, 0, 0, 4)) << c.what;
        uint8_t after[kGameFileSize];
        encodeGame(game, after);
        EXPECT_EQ(0, std::memcmp(before, after, kGameFileSize)) << c.what;
        EXPECT_EQ(0, game.history.count) << c.what;
        EXPECT_EQ(0, game.reports.entered[0]) << c.what;
        EXPECT_TRUE(takeSounds().empty()) << c.what;
    }
}

TEST_F(PlayTest, RefusedErasuresChangeNothingAndAreSilent) {
    struct Case {
        const char* what;
        void (*prepare)(GameState&);
    };
    const Case cases[] = {
        {"an empty cell", [](GameState&) {}},
        {"a given",
         [](GameState& g) {
             g.engine.board[0] = '2';
             g.editable[0] = 0;
         }},
        {"the solution shown",
         [](GameState& g) {
             g.engine.board[0] = '2';
             g.solutionShown = 1;
         }},
    };
    for (const Case& c : cases) {
        startEmptyGrid();
        enterDigit(game, audio, 4, 4, 6);  // the record an erasure would withdraw
        // Drops the entry's own sound, so the silence checked below is that of the erasure.
        takeSounds();
        c.prepare(game);
        game.reports = {};
        uint8_t before[kGameFileSize];
        encodeGame(game, before);
        EXPECT_EQ(0, eraseDigit(game, audio, 0, 0)) << c.what;
        uint8_t after[kGameFileSize];
        encodeGame(game, after);
        EXPECT_EQ(0, std::memcmp(before, after, kGameFileSize)) << c.what;
        EXPECT_EQ(1, game.history.count) << c.what;
        EXPECT_EQ('7', game.history.digits[0]) << c.what;
        EXPECT_EQ(0, game.reports.digitChoiceReset) << c.what;
        EXPECT_TRUE(takeSounds().empty()) << c.what;
    }
}

TEST_F(PlayTest, ManualMarksLetADigitRepeatInAUnitExceptInAnOwnPuzzle) {
    startEmptyGrid();
    game.manualMarks = 1;
    EXPECT_EQ(1, enterDigit(game, audio, 0, 0, 4));
    EXPECT_EQ(1, enterDigit(game, audio, 0, 1, 4));
    EXPECT_EQ('5', boardAt(0, 1));

    // An own puzzle holds to the units even with manual marks. The refusal must also leave
    // ownGiven alone, so only the accepted cell is marked.
    startEmptyGrid();
    game.manualMarks = 1;
    game.ownPuzzle = 1;
    EXPECT_EQ(1, enterDigit(game, audio, 0, 0, 4));
    EXPECT_EQ(0, enterDigit(game, audio, 0, 1, 4));
    EXPECT_EQ(1, game.ownGiven[0]);
    EXPECT_EQ(0, game.ownGiven[1]);
}

// A digit twice in a unit (manual marks allow it): taking one copy away, by erasing or by
// undo, keeps the flags of every unit where the other still stands. Found by the soak.
TEST_F(PlayTest, RemovingOneOfTwoEqualDigitsKeepsTheFlagsOfTheOther) {
    struct Case {
        const char* what;
        int otherX, otherY;  // where the second 5 goes; the first is at (0, 0)
    };
    // The second 5 shares with (0, 0) only the units named. Its other units hold no second copy,
    // so their flags must go when it is removed: for (0, 7) those are row 7 and the box at the
    // lower left.
    const Case cases[] = {
        {"same column", 0, 7},
        {"same row", 6, 0},
        {"same box", 2, 2},
        {"column and box", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool byUndo : {false, true}) {
            startEmptyGrid();
            game.manualMarks = 1;
            ASSERT_EQ(1, enterDigit(game, audio, 0, 0, 4));
            ASSERT_EQ(1, enterDigit(game, audio, c.otherX, c.otherY, 4));
            if (byUndo) undoMove(game, audio);
            else eraseDigit(game, audio, c.otherX, c.otherY);
            expectFlagsMatchBoard();
            if (byUndo) {
                // Redo brings the second 5 back, so both stand again. Then the first one is
                // erased, which checks the removal from the other side.
                redoMove(game, audio);
                eraseDigit(game, audio, 0, 0);
                expectFlagsMatchBoard();
            }
        }
    }
}

TEST_F(PlayTest, PencilInputTogglesTheMarkOrItsHighlight) {
    startEmptyGrid();
    game.pencilMode = 1;
    game.manualMarks = 1;
    // With manual marks the pencil switches the mark itself. From a cleared table it goes 0, 1, 0,
    // and neither the board nor the history takes part.
    std::memset(game.marks, 0, sizeof game.marks);
    EXPECT_EQ(1, enterDigit(game, audio, 2, 3, 6));
    EXPECT_EQ(1, game.marks[cellOf(2, 3) * 9 + 6]);
    EXPECT_EQ(std::vector<int>{6}, takeSounds());
    EXPECT_EQ(1, enterDigit(game, audio, 2, 3, 6));
    EXPECT_EQ(0, game.marks[cellOf(2, 3) * 9 + 6]);
    EXPECT_EQ(' ', boardAt(2, 3));
    EXPECT_EQ(0, game.history.count);

    game.manualMarks = 0;
    // Computes the marks again after they were cleared above. Without its mark the digit would be
    // no candidate, and the entry would be refused.
    refreshMarks(game);
    EXPECT_EQ(1, enterDigit(game, audio, 2, 3, 6));
    // With automatic marks the mark follows the board, so the pencil changes the highlight and
    // leaves the mark on.
    EXPECT_EQ(1, game.markHighlight[cellOf(2, 3) * 9 + 6]);
    EXPECT_EQ(1, game.marks[cellOf(2, 3) * 9 + 6]);
}

TEST_F(PlayTest, EnteringSetsTheCellItsFlagsItsAnimationAndARecord) {
    startEmptyGrid();
    // The digit is '5' on the board and in the record, while its sound goes by d and is 4.
    EXPECT_EQ(1, enterDigit(game, audio, 2, 7, 4));
    EXPECT_EQ('5', game.engine.board[25]);
    EXPECT_EQ(1, game.reports.entered[25]);
    EXPECT_EQ(1, game.history.count);
    EXPECT_EQ('5', game.history.digits[0]);
    EXPECT_EQ(2, game.history.cells[0].x);
    EXPECT_EQ(7, game.history.cells[0].y);
    expectFlagsMatchBoard();
    EXPECT_EQ(std::vector<int>{4}, takeSounds());
    EXPECT_EQ(0, game.shared.DialogId);
}

// A = (0, 0), B = (4, 4), C = (8, 2): three cells that share no unit.
TEST_F(PlayTest, ErasingWithdrawsTheNewestRecordWhicheverCellWasErased) {
    startEmptyGrid();
    enterDigit(game, audio, 0, 0, 4);
    enterDigit(game, audio, 4, 4, 6);
    takeSounds();
    // The history holds A's 5 and then B's 7. Erasing A takes away the newest record, which is
    // B's, so A's record remains although its cell is now empty.
    EXPECT_EQ(1, eraseDigit(game, audio, 0, 0));
    EXPECT_EQ(std::vector<int>{9}, takeSounds());
    EXPECT_EQ(1, game.history.count);
    EXPECT_EQ(' ', game.history.digits[1]);

    // Parked away from all three cells, so that a cursor moved by the undo would show.
    game.cursorX = game.cursorY = 6;
    undoMove(game, audio);  // applies A's record; A is already empty
    EXPECT_EQ(std::vector<int>{10}, takeSounds());
    EXPECT_EQ(' ', boardAt(0, 0));
    EXPECT_EQ('7', boardAt(4, 4));
    EXPECT_EQ(6, game.cursorX);  // the only record was undone: the cursor stays
    expectFlagsMatchBoard();

    // Redo takes the record just past the count. A's is still there and its cell is empty, so the
    // 5 returns.
    redoMove(game, audio);
    EXPECT_EQ('5', boardAt(0, 0));
    EXPECT_EQ(std::vector<int>{11}, takeSounds());
    redoMove(game, audio);  // B's record was withdrawn
    EXPECT_EQ(1, game.history.count);
    EXPECT_TRUE(takeSounds().empty());
}

TEST_F(PlayTest, RedoAfterANewEntryAppliesTheRecordsThatFollowIt) {
    startEmptyGrid();
    enterDigit(game, audio, 0, 0, 4);
    enterDigit(game, audio, 4, 4, 6);
    undoMove(game, audio);
    EXPECT_EQ(0, game.cursorX);  // back to the newest record in force
    undoMove(game, audio);
    // Both entries are undone and the count is 0, so this one overwrites A's record. B's record
    // behind it is untouched, and the redo below goes on to it; A's 5 can no longer come back.
    enterDigit(game, audio, 8, 2, 1);
    redoMove(game, audio);
    EXPECT_EQ('7', boardAt(4, 4));
    EXPECT_EQ(4, game.cursorX);
    EXPECT_EQ(4, game.cursorY);
    EXPECT_EQ(2, game.history.count);
    redoMove(game, audio);  // record 2 was never written
    EXPECT_EQ(2, game.history.count);
    EXPECT_EQ(' ', boardAt(0, 0));
    expectFlagsMatchBoard();
}

TEST_F(PlayTest, RedoStopsAtEightyRecords) {
    startEmptyGrid();
    game.manualMarks = 1;
    // The same digit in all 81 cells, which manual marks allow, gives one record for each cell in
    // index order.
    for (int c = 0; c < 81; ++c) enterDigit(game, audio, c / 9, c % 9, 0);
    ASSERT_EQ(81, game.history.count);
    undoMove(game, audio);
    ASSERT_EQ(80, game.history.count);
    // With 80 records in force redo does nothing, although the record for (8, 8) was written.
    redoMove(game, audio);
    EXPECT_EQ(80, game.history.count);
    EXPECT_EQ(' ', boardAt(8, 8));
    // From 79 redo still works: it puts back record 79, which is cell 8 * 9 + 7.
    undoMove(game, audio);
    redoMove(game, audio);
    EXPECT_EQ(80, game.history.count);
    EXPECT_EQ('1', boardAt(8, 7));
}

// The two sequences that left a digit flagged with none on the board.
TEST_F(PlayTest, UndoClearsTheFlagsOfTheDigitThatStandsInTheCell) {
    startEmptyGrid();
    enterDigit(game, audio, 0, 0, 4);
    refreshMarks(game);
    enterDigit(game, audio, 4, 4, 6);
    refreshMarks(game);
    eraseDigit(game, audio, 0, 0);
    refreshMarks(game);
    enterDigit(game, audio, 0, 0, 8);
    refreshMarks(game);
    eraseDigit(game, audio, 4, 4);
    refreshMarks(game);
    // The erasures withdrew the records of other cells. After 5 at A and 7 at B, erasing A dropped
    // B's record; after 9 at A, erasing B dropped the record of the 9. What is left is A's record
    // of a 5 while a 9 stands in the cell, so the undo must clear the flags of the 9 and not those
    // of the recorded digit.
    undoMove(game, audio);
    EXPECT_EQ(' ', boardAt(0, 0));
    EXPECT_EQ(0, game.colHas[0 * 9 + 8]);
    expectFlagsMatchBoard();
    // No refreshMarks follows the undo, so the undo itself must have brought this mark back.
    EXPECT_EQ(1, game.marks[cellOf(0, 5) * 9 + 8]);
    EXPECT_EQ(1, enterDigit(game, audio, 0, 5, 8));
}

TEST_F(PlayTest, RedoLeavesAFilledCellAlone) {
    startEmptyGrid();
    enterDigit(game, audio, 0, 0, 4);
    enterDigit(game, audio, 4, 4, 6);
    undoMove(game, audio);
    undoMove(game, audio);
    // This 3 becomes record 0, and record 1 still names the same cell with a 7. The redo finds the
    // cell filled, so it must keep the 3, the count and the silence.
    enterDigit(game, audio, 4, 4, 2);
    refreshMarks(game);
    takeSounds();
    redoMove(game, audio);
    EXPECT_EQ('3', boardAt(4, 4));
    EXPECT_EQ(1, game.history.count);
    EXPECT_TRUE(takeSounds().empty());
    expectFlagsMatchBoard();
    eraseDigit(game, audio, 4, 4);
    refreshMarks(game);
    // No 3 is left in column 4, so (4, 8) must take one. A flag left behind by the skipped redo
    // would refuse it.
    EXPECT_EQ(1, enterDigit(game, audio, 4, 8, 2));
}

TEST_F(PlayTest, UndoRedoAndEraseInAnOwnPuzzleKeepTheTypedMarkers) {
    startEmptyGrid();
    game.ownPuzzle = 1;
    // ownGiven must follow the digit: 1 after the entry and the redo, 0 after the undo and the
    // erasure.
    enterDigit(game, audio, 3, 3, 0);
    EXPECT_EQ(1, game.ownGiven[cellOf(3, 3)]);
    undoMove(game, audio);
    EXPECT_EQ(0, game.ownGiven[cellOf(3, 3)]);
    redoMove(game, audio);
    EXPECT_EQ(1, game.ownGiven[cellOf(3, 3)]);
    eraseDigit(game, audio, 3, 3);
    EXPECT_EQ(0, game.ownGiven[cellOf(3, 3)]);
}

TEST_F(PlayTest, HintsPointAtTheFirstWrongDigitInIndexOrder) {
    startGeneratedGame();
    // Lets the wrong digits below go in even where they repeat in a unit.
    game.manualMarks = 1;
    showFirstWrong(game);
    // No digit is wrong yet, so the report is -1 and the cursor stays.
    EXPECT_EQ(-1, game.reports.wrongCell);
    EXPECT_EQ(4, game.cursorX);

    int first = -1;
    int second = -1;
    // Counting down leaves the two lowest blank cells: with blanks at 3, 10 and 40, first ends at
    // 3 and second at 10.
    for (int c = 80; c >= 0; --c) {
        if (game.engine.board[c] != ' ') continue;
        second = first;
        first = c;
    }
    ASSERT_GE(second, 0);
    // The later cell is filled first, so the hint must go by index and not by the order of entry.
    for (int c : {second, first}) {
        // The remainder used as d gives the digit after the right one: a solution of 5 gives '6',
        // and 9 gives d 0, which is '1'.
        int wrong = game.engine.solution[c] % 9;  // any other digit, as d
        ASSERT_EQ(1, enterDigit(game, audio, c / 9, c % 9, wrong));
    }
    showFirstWrong(game);
    EXPECT_EQ(first, game.reports.wrongCell);
    EXPECT_EQ(first / 9, game.cursorX);
    EXPECT_EQ(first % 9, game.cursorY);
    const int32_t before = game.elapsedSeconds;
    chargeHintSecond(game);
    EXPECT_EQ(before + 1, game.elapsedSeconds);
}

TEST_F(PlayTest, RequestNewGameAsksForTheNoticeAndClearsTheDialog) {
    game.gameReady = 1;
    game.ownPuzzle = 1;
    game.shared.DialogId = 1;
    requestNewGame(game);
    EXPECT_EQ(0, game.gameReady);
    EXPECT_EQ(0, game.ownPuzzle);
    EXPECT_EQ(1, game.reports.menuClosed);
    // Unlike closeDialog, the request leaves this report unset.
    EXPECT_EQ(0, game.reports.highlightsReset);
    EXPECT_EQ(0, game.shared.DialogId);
    EXPECT_EQ(1, game.reports.newGameRequested);
}

TEST_F(PlayTest, CloseDialogClosesTheMenuToo) {
    game.shared.DialogId = 6;
    closeDialog(game);
    EXPECT_EQ(1, game.reports.menuClosed);
    EXPECT_EQ(1, game.reports.highlightsReset);
    EXPECT_EQ(0, game.shared.DialogId);
}

// At 99 hours the clock stops instead of running on into a time a save may not hold (or, at
// the largest number, wrapping negative), and the seconds a hint costs stop there too.
TEST_F(PlayTest, TheClockStopsAtNinetyNineHours) {
    game.shared.clockTick = 0;
    // One second short of the limit: the first tick reaches it, and the four that follow must add
    // nothing.
    game.elapsedSeconds = kMostElapsedSeconds - 1;
    for (uint32_t millis = 1000; millis <= 5000; millis += 1000) tickGameClock(game, millis, true);
    EXPECT_EQ(game.elapsedSeconds, kMostElapsedSeconds);
    EXPECT_EQ(game.shared.clockTick, 5000) << "the clock keeps its step, only the time stands";
    chargeHintSecond(game);
    EXPECT_EQ(game.elapsedSeconds, kMostElapsedSeconds) << "nor does a hint's second pass it";
}

TEST_F(PlayTest, TheClockRunsOnlyWithoutDialogOwnPuzzleOrIntro) {
    struct Case {
        const char* what;
        int16_t dialog;
        uint8_t ownPuzzle;
        bool boardShown;
        uint32_t millis;
        int32_t wantSeconds;
    };
    // The last step was at 5000, so 6000 is a full second later and 5999 is not. A dialog number
    // alone does not stop the clock: 2 lets it run, while 1, 15, 18 and 19 hold it.
    const Case cases[] = {
        {"a second passed", 0, 0, true, 6000, 11},
        {"not yet a second", 0, 0, true, 5999, 10},
        {"a value without a dialog", 2, 0, true, 6000, 11},
        {"the Well Done box", 1, 0, true, 6000, 10},
        {"the statistics", 15, 0, true, 6000, 10},
        {"the overwrite warning", 18, 0, true, 6000, 10},
        {"an own puzzle", 0, 1, true, 6000, 10},
        {"the intro fade or the pause", 0, 0, false, 6000, 10},
        {"the file-problem box", 19, 0, true, 6000, 10},
    };
    for (const Case& c : cases) {
        game.elapsedSeconds = 10;
        game.ownPuzzle = c.ownPuzzle;
        game.shared.DialogId = c.dialog;
        game.shared.clockTick = 5000;
        tickGameClock(game, c.millis, c.boardShown);
        EXPECT_EQ(c.wantSeconds, game.elapsedSeconds) << c.what;
        // In these cases clockTick moves only when a second is counted. At 5999 it stays at 5000,
        // so the 999 milliseconds still count towards the next second.
        EXPECT_EQ(c.wantSeconds == 11 ? int32_t(c.millis) : 5000, game.shared.clockTick) << c.what;
    }
}
