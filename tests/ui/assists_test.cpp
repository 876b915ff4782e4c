// SPDX-License-Identifier: MIT
// The assists and the pause on a real game: which cells each assist picks in every situation
// the player meets, what the board then shows, and the pause's round trip.
#include <string>

#include "platform/draw.h"
#include "platform/input.h"
#include "play/operations.h"
#include "screen_fixture.h"
#include "ui/assists_look.h"
#include "ui/assists_view.h"
#include "ui/screen_layout.h"
#include "ui/theme.h"
#include "ui/view_step.h"

namespace {

using platform::Rect;
using ui::layout::cellLeft;
using ui::layout::cellTop;

// The right and bottom edges are exclusive, as the loops over a Rect here stop before them, so the
// area is 24 by 24 pixels.
Rect cellArea(int x, int y) { return {cellLeft(x), cellTop(y), cellLeft(x) + 24, cellTop(y) + 24}; }

// Cases write the game's state directly, ask `assists()` what that state lights, and read pixels
// where the drawing itself is the question.
class AssistsTest : public ScreenTest {
protected:
    // A board of the player's own making, with manual marks so a conflicting digit is let in:
    // given 5 at (0, 0) and (4, 4), given 7 at (8, 8); entered 5 at (8, 1) (a wrong one: it
    // conflicts with nothing), entered 7 at (8, 0) (the same column as the given 7); marks 5 and
    // 3 at (1, 1), mark 3 at (2, 2).
    void setBoard() {
        startGame();
        emptyBoard();
        play::GameState& g = game();
        // An empty history leaves the entry a test makes afterwards as the move that undo takes
        // back.
        g.history = {};
        // A solution that keeps the rules, for the cases that show it.
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                g.engine.solution[play::cellIndex(x, y)] = (3 * y + y / 3 + x) % 9 + 1;
        // These digits need not agree with the solution above: at (0, 0) it holds 1 while the
        // board has a given 5. A test can therefore tell which of the two an assist read.
        given(0, 0, '5');
        given(4, 4, '5');
        given(8, 8, '7');
        entered(8, 1, '5');
        entered(8, 0, '7');
        // Marks lie nine to a cell at digit minus one, so offset 4 is mark 5 and offset 2 is mark
        // 3.
        g.marks[play::cellIndex(1, 1) * 9 + 4] = 1;
        g.marks[play::cellIndex(1, 1) * 9 + 2] = 1;
        g.marks[play::cellIndex(2, 2) * 9 + 2] = 1;
    }
    // Clearing `editable` is what makes the digit a given; `entered` leaves that flag as it was.
    void given(int x, int y, char d) {
        game().engine.board[play::cellIndex(x, y)] = d;
        game().editable[play::cellIndex(x, y)] = 0;
    }
    // Writes past `play::enterDigit`, so the digit adds nothing to the history for undo to take
    // back.
    void entered(int x, int y, char d) { game().engine.board[play::cellIndex(x, y)] = d; }
    void cursorTo(int x, int y) {
        game().cursorX = x;
        game().cursorY = y;
    }
    // Worked out from the state as it is now, so a test that changes the board or the cursor needs
    // no frame before asking.
    ui::AssistView assists() { return ui::assistViewOf(game(), view().paused == 1); }
    // Pixels the tint gives a glyph pixel of brightness 128 or more: the digit fonts shade.
    int countShades(const Rect& r, platform::Color color) {
        int count = 0;
        // Multiplying by 0x010101 repeats b in the three channels, so 128 gives the grey 0x808080.
        // Each grey from there to white is tinted and compared with the pixel.
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                for (int b = 128; b < 256; ++b)
                    if (platform::tintColor(b * 0x010101u, color) == pixel(x, y)) {
                        ++count;
                        // Stops at the first match, so a pixel counts once even when several greys
                        // tint to the same colour.
                        break;
                    }
        return count;
    }
    // Looked up by the theme in force, so the result changes once a requested theme has been
    // applied.
    const ui::AssistLook& look() { return ui::assistLooks[game().shared.themeIndex]; }
};

// `digit` counts from zero, as `sameDigit` does: 4 stands for the digit 5.
struct SameDigitCase {
    const char* name;
    uint8_t on;
    int cursorX, cursorY;
    int digit;  // -1 for none lit
    bool solutionShown = false;
};

TEST_F(AssistsTest, SameDigitLightsTheCursorsDigitElsewhereAndItsMarks) {
    // In the last case the board is empty at (3, 3), but the solution there is (9 + 1 + 3) % 9 + 1
    // = 5, hence digit 4. A cell that holds just marks has no digit to follow.
    const SameDigitCase cases[] = {
        {"off", 0, 0, 0, -1},
        {"cursor on a given", 1, 0, 0, 4},
        {"cursor on an entered digit", 1, 8, 1, 4},
        {"cursor on an empty cell", 1, 3, 3, -1},
        {"cursor on a cell of marks", 1, 1, 1, -1},
        {"with the solution shown the shown digit counts", 1, 3, 3, 4, true},
    };
    for (const SameDigitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so no assist result rests on the case before.
        setBoard();
        game().assists.sameDigits = c.on;
        game().solutionShown = c.solutionShown ? 1 : 0;
        cursorTo(c.cursorX, c.cursorY);
        const ui::AssistView v = assists();
        EXPECT_EQ(v.sameDigit, c.digit);
        const int cursor = play::cellIndex(c.cursorX, c.cursorY);
        EXPECT_FALSE(v.litCell[cursor]) << "the cursor keeps its own highlight";
        for (int cell = 0; cell < play::kCellCount; ++cell) {
            // The solution holds numbers and the board holds characters, so '0' is added to
            // compare them alike. A blank cell is ' ' on the board.
            const char shown = c.solutionShown
                                   ? static_cast<char>('0' + game().engine.solution[cell])
                                   : game().engine.board[cell];
            // Digit 4 is compared as '1' + 4 = '5'. On this board that expects (4, 4) and (8, 1)
            // lit when the cursor is on (0, 0).
            const bool lit = c.digit >= 0 && cell != cursor && shown == '1' + c.digit;
            EXPECT_EQ(v.litCell[cell], lit) << "cell " << cell;
            // The solution leaves no cell blank, so no mark is expected while it shows. Otherwise
            // digit 4 expects (1, 1), which has mark 5, and not (2, 2), which has mark 3.
            const bool mark = c.digit >= 0 && shown == ' ' && game().marks[cell * 9 + c.digit] == 1;
            EXPECT_EQ(v.litMark[cell], mark) << "marks of cell " << cell;
        }
        // The two 7s in column 8 are on this board in every case, so a conflict check that ran
        // along with this assist would show up here.
        EXPECT_FALSE(v.anyConflict) << "one assist lights nothing of the other";
    }
}

TEST_F(AssistsTest, SameDigitFollowsUndoAndTheBoardShowsItInEveryTheme) {
    setBoard();
    game().assists.sameDigits = 1;
    cursorTo(3, 3);
    // The entry shares a box with the given 5 at (4, 4), so it relies on the manual marks that
    // `setBoard` counts on.
    play::enterDigit(game(), gameApp().modules.audio, 3, 3, 4);  // a 5 at (3, 3)
    EXPECT_EQ(assists().sameDigit, 4);
    EXPECT_TRUE(assists().litCell[play::cellIndex(0, 0)]);
    play::undoMove(game(), gameApp().modules.audio);
    EXPECT_EQ(assists().sameDigit, -1) << "after the undo the cursor cell is empty";

    // The cursor stands on one given 5 so that the other, at (4, 4), is tinted without the
    // cursor's highlight mixed in.
    cursorTo(0, 0);
    for (int theme : {0, 1, 8}) {
        SCOPED_TRACE(ui::themeTable[theme].name);
        // The theme is requested and takes effect as frames run; the assertion after them makes
        // sure the pixels belong to the right theme.
        gameApp().screen.requests.applyTheme = static_cast<int16_t>(theme);
        frames(2);
        ASSERT_EQ(game().shared.themeIndex, theme);
        const Rect lit = cellArea(4, 4), plain = cellArea(6, 6);
        // The cell's corner shows the background blended with the theme's tint.
        game().assists.sameDigits = 0;
        frames(1);
        // One pixel in from the cell's bottom left corner, where the digit does not reach. The
        // sample with the assist off is the base for the expected blend.
        const platform::Color before = pixel(lit.left + 1, lit.bottom - 2);
        const platform::Color plainBefore = pixel(plain.left + 1, plain.bottom - 2);
        game().assists.sameDigits = 1;
        frames(1);
        EXPECT_EQ(pixel(lit.left + 1, lit.bottom - 2),
                  platform::blendColor(before, look().sameDigitTint, ui::kSameDigitOpacity));
        // The empty cell must keep its pixel, or a tint laid over the whole board would pass as
        // well.
        EXPECT_EQ(pixel(plain.left + 1, plain.bottom - 2), plainBefore);
    }
}

struct ConflictCase {
    const char* name;
    uint8_t on;
    bool solutionShown;
    // The -1 is needed even for an empty list: {-1} leaves the other two elements 0, and 0 is a
    // valid cell.
    int conflicting[3];  // cells, -1 after the last
};

TEST_F(AssistsTest, ConflictsShowEqualDigitsInAUnitByTheRulesAlone) {
    const int given7 = play::cellIndex(8, 8), entered7 = play::cellIndex(8, 0);
    const ConflictCase cases[] = {
        {"off", 0, false, {-1}},
        // The wrong 5 at (8, 1) stands alone in its units: the solution is never asked.
        {"a given and an entered digit in one column", 1, false, {given7, entered7, -1}},
        {"the solution shown has none", 1, true, {-1}},
    };
    for (const ConflictCase& c : cases) {
        SCOPED_TRACE(c.name);
        setBoard();
        game().assists.conflicts = c.on;
        game().solutionShown = c.solutionShown ? 1 : 0;
        const ui::AssistView v = assists();
        int expected = 0;
        for (int i = 0; i < 3 && c.conflicting[i] >= 0; ++i, ++expected)
            EXPECT_TRUE(v.conflict[c.conflicting[i]]) << c.conflicting[i];
        // Counting every flag catches cells marked beyond the expected ones: the column case must
        // give exactly two.
        int flagged = 0;
        for (bool f : v.conflict) flagged += f;
        EXPECT_EQ(flagged, expected);
        EXPECT_EQ(v.sameDigit, -1);
    }
}

TEST_F(AssistsTest, ConflictsInRowColumnAndBoxAndAfterUndo) {
    struct Case {
        const char* name;
        int x, y;  // where a second 5 goes
        bool conflicts;
    };
    // Each place is tried against the 5s that `setBoard` leaves. The last, (6, 6), shares its box
    // with the given 7 and meets no 5 in its row, column or box.
    const Case cases[] = {
        {"same row as (4, 4)", 7, 4, true},  {"same column as (4, 4)", 4, 7, true},
        {"same box as (4, 4)", 3, 5, true},  {"same row as (0, 0)", 6, 0, true},
        {"a unit without a 5", 6, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setBoard();
        game().assists.conflicts = 1;
        // `anyConflict` covers the whole board, so the pair of 7s would keep it true in the case
        // without a conflict and after each undo.
        game().engine.board[play::cellIndex(8, 0)] = ' ';  // no 7s in conflict
        // A refused entry would also leave no conflict, so the test first makes sure that the
        // digit was taken.
        ASSERT_EQ(1, play::enterDigit(game(), gameApp().modules.audio, c.x, c.y, 4));
        EXPECT_EQ(assists().conflict[play::cellIndex(c.x, c.y)], c.conflicts);
        EXPECT_EQ(assists().anyConflict, c.conflicts);
        play::undoMove(game(), gameApp().modules.audio);
        EXPECT_FALSE(assists().anyConflict) << "after the undo";
    }
}

TEST_F(AssistsTest, AConflictingDigitHasTheConflictColourAndAnUnderlineInEveryTheme) {
    setBoard();
    game().assists.conflicts = 1;
    for (int theme : {0, 1, 5, 8}) {
        SCOPED_TRACE(ui::themeTable[theme].name);
        gameApp().screen.requests.applyTheme = static_cast<int16_t>(theme);
        frames(2);
        const platform::Color colour = look().conflictColor;
        const Rect line{
            cellLeft(8) + ui::layout::kConflictLineLeft, cellTop(8) + ui::layout::kConflictLineTop,
            cellLeft(8) + ui::layout::kConflictLineLeft + ui::layout::kConflictLineWidth,
            cellTop(8) + ui::layout::kConflictLineTop + ui::layout::kConflictLineHeight};
        EXPECT_TRUE(isFilled(line, colour));
        // The line's own pixels count among the shades of the cell, so the cell must have more of
        // them than the line for the digit to be coloured too.
        EXPECT_GT(countShades(cellArea(8, 8), colour), countPixels(line, colour))
            << "the digit itself takes the colour";
        // The 5 differs from the solution's 3 at (8, 1), yet it must not take the conflict colour.
        EXPECT_EQ(countShades(cellArea(8, 1), colour), 0) << "the wrong 5 conflicts with nothing";
    }
}

// Pause: the clock stands and the veil hides the board; the bottom bar and the menu button stay.
class PauseTest : public AssistsTest {
protected:
    // Tests the veil's full width over its top 60 rows; a digit or grid line showing through there
    // would break the fill.
    bool isVeiled() {
        const Rect& veil = ui::layout::kPauseVeil;
        return isFilled({veil.left, veil.top, veil.right, veil.top + 60}, ui::kPauseVeilColor);
    }
    void expectClockStands() {
        const int32_t seconds = game().elapsedSeconds;
        // Longer than the 70 frames in which the running clock is expected to advance, so a clock
        // that still ran would be noticed.
        frames(90);
        EXPECT_EQ(game().elapsedSeconds, seconds);
    }
};

TEST_F(PauseTest, TheKeysAndTheClockPauseAndAnyKeyOrTheVeilResumes) {
    startGame();
    struct Case {
        const char* name;
        int pauseKey;   // 0: a tap on the clock
        int resumeKey;  // 0: a tap on the veil
    };
    // The cases share one game, so each must end with the clock running for the next to pause it.
    const Case cases[] = {
        {"Pause key, Right resumes", platform::kKeyPause, platform::kKeyRight},
        {"tap on the clock, veil tap resumes", 0, 0},
        {"Pause key, Select resumes", platform::kKeyPause, platform::kKeySelect},
        {"tap on the clock, F3 resumes without switching", 0, platform::kKeySameDigits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.pauseKey != 0) key(c.pauseKey);
        else tap(200, 305);
        ASSERT_EQ(view().paused, 1);
        frames(1);
        EXPECT_TRUE(isVeiled());
        EXPECT_FALSE(isFilled(ui::layout::kClockArea, ui::kPauseVeilColor)) << "the bar stays";
        expectClockStands();
        EXPECT_EQ(ui::nextScreenChange(game(), view(), 0).kind, platform::NextChange::Kind::OnInput)
            << "the clock has nothing to wake for";
        // Taken before the resuming input, since each key has a job of its own in play: Right
        // moves the cursor, Select opens the digit bar and F3 switches the same-digit assist. Any
        // of these happening would show below.
        const int cursorX = game().cursorX;
        const uint8_t bar = view().digitBarActive;
        const uint8_t assists = game().assists.sameDigits;
        const std::string board(game().engine.board, play::kCellCount);
        // In play this point is on the bar's fifth digit, which spans x from 98 to 118.
        tap(100, 280);  // the digit bar: nothing under the veil changes
        EXPECT_EQ(view().paused, 1);
        EXPECT_EQ(std::string(game().engine.board, play::kCellCount), board);
        if (c.resumeKey != 0) key(c.resumeKey);
        else tap(120, 120);
        EXPECT_EQ(view().paused, 0);
        EXPECT_EQ(game().cursorX, cursorX) << "the key only resumed";
        EXPECT_EQ(view().digitBarActive, bar);
        EXPECT_EQ(game().assists.sameDigits, assists);
        frames(1);
        EXPECT_FALSE(isVeiled());
        const int32_t seconds = game().elapsedSeconds;
        frames(70);
        EXPECT_GT(game().elapsedSeconds, seconds) << "the clock runs again";
    }
}

TEST_F(PauseTest, StaysPausedInTheBackgroundAndWithTheMenuOpen) {
    startGame();
    key(platform::kKeyPause);
    host->frameLoop().suspend();
    // These frames pass while the game is suspended; the pause has to outlast both them and the
    // return.
    frames(30);
    host->frameLoop().resume();
    frames(2);
    EXPECT_EQ(view().paused, 1);
    EXPECT_TRUE(isVeiled());
    tap(30, 300);  // the menu button stays, and opens the menu over the veil
    EXPECT_EQ(view().menuOpen, 1);
    EXPECT_EQ(view().paused, 1);
    expectClockStands();
    // Back goes to the open menu first and leaves the pause alone. Without a menu it resumes, as
    // the next test uses it.
    key(platform::kKeyBack);
    EXPECT_EQ(view().paused, 1);
}

// The seconds Hints costs come with the clock, so they wait through the pause too.
TEST_F(PauseTest, TheHintsMarkerWaitsWithTheClock) {
    startGame();
    view().wrongX = 0;
    view().wrongY = 0;
    // The marker lasts 80 frames and adds a second every four of them. The 90 frames in
    // `expectClockStands` would use it up entirely if the pause did not hold it.
    view().wrongFlash = 80;
    key(platform::kKeyPause);
    const int32_t flash = view().wrongFlash;
    expectClockStands();
    EXPECT_EQ(view().wrongFlash, flash);
    key(platform::kKeyBack);
    frames(10);
    EXPECT_LT(view().wrongFlash, flash);
}

TEST_F(PauseTest, ANewGameAndTheNextStartResumeUnpaused) {
    startGame();
    key(platform::kKeyPause);
    ASSERT_EQ(view().paused, 1);
    // This is a request that the following frames carry out, so the pause is checked after them.
    play::requestNewGame(game());
    frames(2);
    EXPECT_EQ(view().paused, 0) << "a new game";

    // Lets the new game's intro run out before pausing again.
    frames(kIntroFrames);
    key(platform::kKeyPause);
    ASSERT_EQ(view().paused, 1);
    // The first host finishes before the second is made, so the two follow each other like
    // separate launches of the game.
    host->finish();
    host = std::make_unique<headless::HeadlessHost>(platform::createGameApp(), startTick);
    std::string error;
    ASSERT_TRUE(host->start({}, error)) << error;
    startGame();
    EXPECT_EQ(view().paused, 0) << "the next start";
    EXPECT_FALSE(isVeiled());
}

TEST_F(AssistsTest, TheAssistKeysSwitchAndTheSettingsComeBackAtTheNextStart) {
    startGame();
    key(platform::kKeySameDigits);
    key(platform::kKeyConflicts);
    EXPECT_EQ(game().assists.sameDigits, 1);
    EXPECT_EQ(game().assists.conflicts, 1);
    // Switched twice, this assist ends off while the other stays on. The next start must bring
    // back two different values, which neither resetting both nor switching both on would give.
    key(platform::kKeySameDigits);
    EXPECT_EQ(game().assists.sameDigits, 0);
    host->finish();
    host = std::make_unique<headless::HeadlessHost>(platform::createGameApp(), startTick);
    std::string error;
    ASSERT_TRUE(host->start({}, error)) << error;
    frames(kStartFrames);
    EXPECT_EQ(game().assists.sameDigits, 0);
    EXPECT_EQ(game().assists.conflicts, 1);
}

}  // namespace
