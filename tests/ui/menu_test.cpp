// SPDX-License-Identifier: MIT
// The menu's keys and the scenarios where its commands meet the game: undo from the edit
// submenu, Solve's one question, Hints under a shown solution, the Auto marks notice, themes,
// and the menu button keeping the menu as it was.
#include <algorithm>
#include <cstring>
#include <vector>

#include "app/app_state.h"
#include "engine/sudoku.h"
#include "play/dialog_list.h"
#include "play/effects.h"
#include "play/operations.h"
#include "screen_fixture.h"
#include "ui/theme.h"

namespace {

using namespace platform;

// Drives the open menu by keys and taps and checks both the menu's own state and what its commands
// change in the game. Each test starts from a running game, because SetUp waits for startGame.
// Tests reach a menu state in two ways: setMenu writes the view fields directly, while highlight
// and choose send the keys a player would press. Results are then read back from the view, the
// game state, the dialog number, the sound counters or the pixels of the next frame.
class MenuTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        startGame();
    }

    // Writes all four menu fields, so nothing of an earlier menu state shows through; openSubmenu
    // 0 stands for the main column and submenuItem 0 for no highlighted entry.
    void setMenu(int openSubmenu, int menuItem, int submenuItem) {
        ui::ViewState& view = this->view();
        view.menuOpen = 1;
        view.openSubmenu = openSubmenu;
        view.menuItem = menuItem;
        view.submenuItem = submenuItem;
    }
    // Keys from the game screen to entry `entry` of row `row`, highlighted but not chosen.
    void highlight(int row, int entry) {
        key(kKeyApp1);
        // The counts rely on application key 1 starting at row 1, whatever row the last close
        // kept, and on Select entering a submenu at entry 1. For highlight(4, 5) that makes three
        // Downs, Select, then four Downs.
        for (int i = 1; i < row; ++i) key(kKeyDown);
        key(kKeySelect);
        for (int i = 1; i < entry; ++i) key(kKeyDown);
    }
    void choose(int row, int entry) { highlight(row, entry), key(kKeySelect); }

    // Returns the lowest index of a blank cell, or -1 on a full board, so callers assert the
    // result before indexing with it.
    int firstEmptyCell() {
        for (int cell = 0; cell < play::kCellCount; ++cell)
            if (game().engine.board[cell] == ' ') return cell;
        return -1;
    }
    int16_t dialog() { return game().shared.DialogId; }
};

struct KeyCase {
    const char* name;
    int openSubmenu, menuItem, submenuItem, code;
    int openSubmenuAfter, menuItemAfter, submenuItemAfter, menuOpenAfter;
};

// The main column wraps over its ten rows, while a submenu clamps at its first and last entry: 6
// for submenus 1 and 4, 4 for submenu 5 and 9 for submenu 6. Select on row 9 still records 9 in
// openSubmenu, but with no entry highlighted.
constexpr KeyCase kKeyCases[] = {
    {"Down wraps from row 10 to 1", 0, 10, 0, kKeyDown, 0, 1, 0, 1},
    {"Up wraps from row 1 to 10", 0, 1, 0, kKeyUp, 0, 10, 0, 1},
    {"Down moves one row", 0, 5, 0, kKeyDown, 0, 6, 0, 1},
    {"Up moves one row", 0, 5, 0, kKeyUp, 0, 4, 0, 1},
    {"Down from no row highlights row 1", 0, 0, 0, kKeyDown, 0, 1, 0, 1},
    {"Up from no row highlights row 10", 0, 0, 0, kKeyUp, 0, 10, 0, 1},
    {"Down stops at the ninth theme", 6, 6, 9, kKeyDown, 6, 6, 9, 1},
    {"Down moves through the themes", 6, 6, 5, kKeyDown, 6, 6, 6, 1},
    {"Up stops at the first theme", 6, 6, 1, kKeyUp, 6, 6, 1, 1},
    {"Down moves on from Sound effects", 5, 5, 2, kKeyDown, 5, 5, 3, 1},
    {"Down stops at Conflicts", 5, 5, 4, kKeyDown, 5, 5, 4, 1},
    {"Down stops at Statistics", 4, 4, 6, kKeyDown, 4, 4, 6, 1},
    {"Down reaches Create!Own", 1, 1, 5, kKeyDown, 1, 1, 6, 1},
    {"Down stops at Create!Own", 1, 1, 6, kKeyDown, 1, 1, 6, 1},
    {"Left goes back to the main column", 6, 6, 3, kKeyLeft, 0, 6, 0, 1},
    {"Right enters a submenu", 0, 6, 0, kKeyRight, 6, 6, 1, 1},
    {"Select enters a submenu", 0, 4, 0, kKeySelect, 4, 4, 1, 1},
    {"Select on the spacer row does nothing", 0, 9, 0, kKeySelect, 9, 9, 0, 1},
    {"Back closes everything", 6, 6, 3, kKeyBack, 0, 0, 0, 0},
    {"Application key 1 closes everything", 4, 4, 2, kKeyApp1, 0, 0, 0, 0},
    {"Application key 2 does nothing", 4, 4, 2, kKeyApp2, 4, 4, 2, 1},
};

TEST_F(MenuTest, KeysMoveWithWrapInTheColumnAndClampedInSubmenus) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        setMenu(c.openSubmenu, c.menuItem, c.submenuItem);
        key(c.code);
        const ui::ViewState& view = this->view();
        EXPECT_EQ(view.openSubmenu, c.openSubmenuAfter);
        EXPECT_EQ(view.menuItem, c.menuItemAfter);
        EXPECT_EQ(view.submenuItem, c.submenuItemAfter);
        EXPECT_EQ(int{view.menuOpen}, c.menuOpenAfter);
        // Moving, entering and closing must not carry out a command, so no case may leave a dialog
        // behind.
        EXPECT_EQ(dialog(), play::kNoDialog);
    }
}

TEST_F(MenuTest, SelectOnEditEntersUndoAndSelectAgainUndoes) {
    const int cell = firstEmptyCell();
    ASSERT_GE(cell, 0);
    // cursorX takes the quotient and cursorY the remainder: cell 13 gives 1 and 4.
    game().cursorX = cell / 9;
    game().cursorY = cell % 9;
    // Typing the digit, rather than writing it to the board, is what puts an entry in the history
    // for Undo to take back.
    type(static_cast<char>('0' + game().engine.solution[cell]));
    ASSERT_EQ(game().history.count, 1);

    highlight(4, 1);
    EXPECT_EQ(view().openSubmenu, 4);
    EXPECT_EQ(view().submenuItem, 1) << "Undo highlighted";
    key(kKeySelect);
    EXPECT_EQ(game().engine.board[cell], ' ');
    EXPECT_EQ(game().history.count, 0);
    EXPECT_EQ(view().undoFlash, 6) << "the Undo button shows pressed for six frames";
    EXPECT_EQ(view().menuOpen, 0);
    EXPECT_EQ(view().menuItem, 4) << "closing the menu keeps its row";
}

TEST_F(MenuTest, SolveAsksOncePerScoredGame) {
    choose(4, 5);
    EXPECT_EQ(dialog(), play::kConfirmSolve);
    EXPECT_EQ(game().solutionShown, 0);
    EXPECT_EQ(view().menuOpen, 0);

    // What Yes does; the box itself belongs to the dialogs.
    game().scoresOff = 1;
    play::toggleSolution(game());
    play::closeDialog(game());
    ASSERT_EQ(game().solutionShown, 1);

    // With scoresOff now 1 the entry toggles the solution directly: this choice hides it, and the
    // next one shows it again.
    choose(4, 5);
    EXPECT_EQ(dialog(), play::kNoDialog);
    EXPECT_EQ(game().solutionShown, 0) << "hidden again without asking";
    choose(4, 5);
    EXPECT_EQ(dialog(), play::kNoDialog);
    EXPECT_EQ(game().solutionShown, 1);
}

TEST_F(MenuTest, SolveInOwnPuzzleModeNeverAsks) {
    game().ownPuzzle = 1;
    // Starting with the solution shown makes the toggle visible as a change from 1 to 0.
    game().solutionShown = 1;
    choose(4, 5);
    EXPECT_EQ(dialog(), play::kNoDialog);
    EXPECT_EQ(game().solutionShown, 0);
}

TEST_F(MenuTest, MarkFlipsPencilModeWithItsSoundOnlyWhileSoundIsOn) {
    for (uint8_t soundOn : {1, 0}) {
        SCOPED_TRACE(soundOn == 1 ? "sound on" : "sound off");
        game().soundOn = soundOn;
        const uint8_t pencilMode = game().pencilMode;
        // The start count is cumulative, so each pass compares against its own earlier value; the
        // difference must be 1 with sound on and 0 with it off, the same number as soundOn.
        const int starts = host->sound().totalStarts[play::kSoundPencil];
        choose(4, 3);
        EXPECT_NE(game().pencilMode, pencilMode);
        EXPECT_EQ(host->sound().totalStarts[play::kSoundPencil] - starts, soundOn);
        EXPECT_EQ(view().menuOpen, 0);
    }
}

TEST_F(MenuTest, HintsPointsAtTheWrongDigitOnlyWhileTheSolutionIsHidden) {
    const int cell = firstEmptyCell();
    ASSERT_GE(cell, 0);
    // Gives a digit from 1 to 9 that always differs from the solution: 5 becomes '6', and 9 wraps
    // to '1'.
    game().engine.board[cell] = static_cast<char>('1' + game().engine.solution[cell] % 9);
    // The shown case goes first because it expects wrongFlash to be still 0; after the hidden case
    // it would find the flash that case started.
    for (uint8_t shown : {1, 0}) {
        SCOPED_TRACE(shown == 1 ? "solution shown" : "solution hidden");
        game().solutionShown = shown;
        // Parks the cursor at a known place, so that a jump to the wrong cell can be told from no
        // move.
        game().cursorX = game().cursorY = 4;
        choose(4, 4);
        EXPECT_EQ(view().menuOpen, 0);
        EXPECT_EQ(view().wrongFlash, shown == 1 ? 0 : 80);
        EXPECT_EQ(game().cursorX, shown == 1 ? 4 : cell / 9);
        EXPECT_EQ(game().cursorY, shown == 1 ? 4 : cell % 9);
    }
}

TEST_F(MenuTest, TappingAnOpenSubmenusRowClosesOnlyItAndAboveTheColumnClosesTheMenu) {
    tap(30, 300);
    tap(20, 200);
    EXPECT_EQ(view().openSubmenu, 4);
    tap(20, 200);
    EXPECT_EQ(view().openSubmenu, 0);
    EXPECT_EQ(view().submenuItem, 0);
    EXPECT_EQ(view().menuOpen, 1) << "the main menu stays open";

    tap(20, 200);
    // The point (20, 150) is within the column's width but above its first row, which also forgets
    // the row; a tap beside the column would keep it.
    tap(20, 150);
    EXPECT_EQ(view().menuOpen, 0);
    EXPECT_EQ(view().menuItem, 0);
    key(kKeyApp1);
    EXPECT_EQ(view().menuItem, 1);
    key(kKeyDown);
    EXPECT_EQ(view().menuItem, 2);
}

TEST_F(MenuTest, AutoMarksShowsTheNoticeAndLeavesTheMarksUntilTheNextGame) {
    uint8_t marks[play::kMarkCount];
    std::memcpy(marks, game().marks, sizeof marks);
    choose(5, 1);
    EXPECT_EQ(dialog(), play::kAutoMarksNotice);
    // The option changes at once, but manualMarks and the marks on the board stay as they were
    // until a new game is set up.
    EXPECT_EQ(game().autoMarks, 0);
    EXPECT_EQ(game().manualMarks, 0);
    EXPECT_EQ(std::memcmp(marks, game().marks, sizeof marks), 0);

    play::closeDialog(game());
    choose(1, 1);  // a new Easy game
    // Choosing the level only asks for the game; the following frame sets it up, so manualMarks is
    // read after it.
    frames();
    EXPECT_EQ(game().manualMarks, 1);
}

TEST_F(MenuTest, AThemeEntryAppliesTheThemeAndTheNextFrameDrawsItsBackground) {
    // The top ten rows lie above the board: nothing but the background is drawn there.
    constexpr size_t kStrip = 240 * 10;
    // Copies the strip, since the screen is redrawn before the comparison.
    const std::vector<Color> before(screen().pixels.begin(), screen().pixels.begin() + kStrip);

    choose(6, 1);
    // The theme index is the entry number less one, so entry 1 is index 0.
    EXPECT_EQ(game().shared.themeIndex, 0);
    EXPECT_STREQ(gameApp().screen.theme.name, "Gray");
    EXPECT_EQ(view().menuOpen, 0);
    frames();
    const std::vector<Color> after(screen().pixels.begin(), screen().pixels.begin() + kStrip);
    const std::vector<Color>& background = gameApp().images.backgroundImage.pixels;
    // std::equal reads as many background pixels as the strip holds, so a shorter image must stop
    // the test first.
    ASSERT_GE(background.size(), kStrip);
    EXPECT_TRUE(std::equal(after.begin(), after.end(), background.begin()));
    // Without this a theme whose strip looked the same as the old one would pass unnoticed.
    EXPECT_NE(after, before);
}

TEST_F(MenuTest, ChoosingTheCurrentThemeKeepsItAndClosesTheMenu) {
    choose(6, 9);
    EXPECT_EQ(game().shared.themeIndex, 8);
    EXPECT_EQ(view().menuOpen, 0);
}

TEST_F(MenuTest, TwoTapsOnTheMenuButtonKeepTheThemesSubmenuAndItsHighlight) {
    highlight(6, 3);
    // Each value is the menuOpen expected after that tap: the first tap closes the menu that
    // highlight opened, the second reopens it. Row, submenu and entry must survive even while it
    // is closed, whereas application key 1 clears them on closing.
    for (uint8_t open : {0, 1}) {
        tap(30, 300);
        EXPECT_EQ(int{view().menuOpen}, open);
        EXPECT_EQ(view().menuItem, 6);
        EXPECT_EQ(view().openSubmenu, 6);
        EXPECT_EQ(view().submenuItem, 3);
    }
}

}  // namespace
