// SPDX-License-Identifier: MIT
// The input step and what acts on the game screen itself: precedence, one action per frame,
// press-only keys, the game keys and the game taps with the board's mark grid.
#include <vector>

#include "engine/sudoku.h"
#include "platform/input.h"
#include "screen_fixture.h"

namespace {

using namespace platform;

class InputTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        startGame();
    }
    // 81 characters, a space for an empty cell, with cell (x, y) at index x * 9 + y.
    const char* board() { return game().engine.board; }
    // The first cell of the given kind in index order, as (x, y).
    void findCell(bool empty, int& x, int& y) {
        // Index order runs through all y of one x before the next x: index 13 is cell (1, 4). A
        // given is a filled cell whose editable flag is 0.
        for (int c = 0; c < 81; ++c)
            if ((board()[c] == ' ') == empty && (empty || game().editable[c] == 0)) {
                x = c / 9, y = c % 9;
                return;
            }
        FAIL() << "no such cell";
    }
    void putCursor(int x, int y) { game().cursorX = x, game().cursorY = y; }
    // A screen point in cell (x, y), `dx`, `dy` pixels from its top left corner.
    static int cellX(int x, int dx = 12) { return 11 + 25 * x + dx; }
    // Only the first `count` entries of the slots belong to the last frame.
    std::vector<int> soundsOfLastFrame() {
        const auto& starts = host->sound().lastFrame;
        return {starts.slots.begin(), starts.slots.begin() + starts.count};
    }
};

TEST_F(InputTest, AFirstTapMovesTheCursorAndASecondPicksTheDigitOfTheTappedSpot) {
    int x = 0, y = 0;
    findCell(true, x, y);
    // Puts the cursor in another column, so that the first tap has to move it.
    putCursor(x == 0 ? 1 : 0, y);
    // cellX serves both directions, since the board starts at 11 and its cells are 25 pixels each
    // way: the default point of cell (0, 0) is (23, 23).
    tap(cellX(x), cellX(y));
    EXPECT_EQ(game().cursorX, x);
    EXPECT_EQ(game().cursorY, y);
    EXPECT_EQ(view().cursorFade, 0) << "the fade restarts";
    EXPECT_EQ(board()[x * 9 + y], ' ') << "a first tap only moves the cursor";

    // The upper right third of the top row is digit 3; pick a candidate so the entry is taken.
    game().manualMarks = 1;
    tap(cellX(x, 17), cellX(y, 2));
    EXPECT_EQ(board()[x * 9 + y], '3');
    EXPECT_EQ(view().entryAnim[x * 9 + y], 256);

    // The same spot as the first tap. The cursor is now on this cell and the cell is filled, which
    // makes it an erasure.
    tap(cellX(x), cellX(y));
    EXPECT_EQ(board()[x * 9 + y], ' ') << "a tap on the filled cursor cell erases it";
}

TEST_F(InputTest, InPencilModeTheTapTogglesTheMarkAtThatSpot) {
    int x = 0, y = 0;
    findCell(true, x, y);
    putCursor(x, y);
    game().manualMarks = 1;
    game().pencilMode = 1;
    // Each cell has nine marks in a row, digit d at offset d - 1. For cell (2, 3) digit 5 is at 21
    // * 9 + 4 = 193.
    const int mark = (x * 9 + y) * 9 + 4;  // the middle of the grid is digit 5
    const uint8_t before = game().marks[mark];
    tap(cellX(x, 9), cellX(y, 9));
    EXPECT_NE(game().marks[mark], before);
    EXPECT_EQ(board()[x * 9 + y], ' ');
}

TEST_F(InputTest, TappingAGivenCursorCellOnlyRestartsTheFade) {
    int x = 0, y = 0;
    findCell(false, x, y);
    putCursor(x, y);
    const char digit = board()[x * 9 + y];
    // Any value but 0 would do; it makes the restart visible.
    view().cursorFade = 255;
    tap(cellX(x), cellX(y));
    EXPECT_EQ(board()[x * 9 + y], digit);
    EXPECT_EQ(view().cursorFade, 0);
}

TEST_F(InputTest, OneFrameActsOnceInTheOrderWheelCharacterKeyStylus) {
    putCursor(4, 4);
    // Both inputs wait for the same frame. Acting on the tap would put the cursor at (0, 0), while
    // the wheel alone takes it from x 4 to 5.
    host->frameLoop().turnWheel(-1);
    host->tap(cellX(0), cellX(0));
    frames();
    EXPECT_EQ(game().cursorX, 5) << "the wheel acts and the tap is lost";
    EXPECT_EQ(game().cursorY, 4);

    int x = 0, y = 0;
    findCell(true, x, y);
    putCursor(x, y);
    game().manualMarks = 1;
    host->frameLoop().typeChar('5');
    host->frameLoop().pressKey(kKeyRight);
    frames();
    EXPECT_EQ(board()[x * 9 + y], '5') << "the digit is entered";
    EXPECT_EQ(game().cursorX, x) << "and the key is dropped";
}

TEST_F(InputTest, HoldingAKeyActsOnlyOnItsPress) {
    putCursor(4, 4);
    host->frameLoop().pressKey(kKeyRight);
    frames();
    for (int i = 0; i < 3; ++i) {
        // Feeds the repeats straight into the input module, as a held key would. If they acted,
        // the cursor would end at 8 instead of 5.
        pushKeyEvent(gameApp().modules.input, kKeyRepeat, kKeyRight);
        frames();
    }
    EXPECT_EQ(game().cursorX, 5);
}

TEST_F(InputTest, CharactersAreIgnoredWhileTheMenuIsOpen) {
    int x = 0, y = 0;
    findCell(true, x, y);
    putCursor(x, y);
    // The same preparation lets a typed 5 in when no menu is open, so the open menu alone accounts
    // for the empty cell.
    game().manualMarks = 1;
    view().menuOpen = 1;
    type('5');
    EXPECT_EQ(board()[x * 9 + y], ' ');
}

TEST_F(InputTest, TheDigitBarByKeys) {
    int x = 0, y = 0;
    findCell(true, x, y);
    putCursor(x, y == 8 ? 7 : y + 1);
    key(kKeyUp);
    ASSERT_EQ(game().cursorY, y);
    game().manualMarks = 1;
    key(kKeySelect);
    EXPECT_EQ(view().digitBarActive, 1);
    EXPECT_EQ(soundsOfLastFrame(), std::vector<int>{12});
    key(kKeyLeft);
    // The choice counts from 0, so 8 stands for the digit 9 entered by the next Select.
    EXPECT_EQ(view().digitChoice, 8) << "from the first digit, Left wraps to 9";
    key(kKeySelect);
    EXPECT_EQ(board()[x * 9 + y], '9');
    EXPECT_EQ(view().digitBarActive, 0);

    key(kKeySelect);
    key(kKeyBack);
    EXPECT_EQ(view().digitBarActive, 0);
    EXPECT_EQ(game().cursorY, y) << "Back only leaves the bar";
    key(kKeySelect);
    key(kKeyUp);
    EXPECT_EQ(view().digitBarActive, 0);
    EXPECT_EQ(game().cursorY, y == 0 ? 8 : y - 1) << "Up leaves the bar and moves in one press";
}

TEST_F(InputTest, GameTapRegions) {
    int x = 0, y = 0;
    findCell(true, x, y);
    // The name of a case also selects its expected effect; the checks require that the other
    // effects stay away.
    struct Case {
        int tapX, tapY;
        const char* what;
    };
    // Undo and Redo share x 91..95, y 301..310: an undo.
    for (const Case& c : {Case{93, 305, "undo"}, Case{100, 298, "redo"}, Case{220, 280, "pencil"},
                          Case{208, 280, "nothing"}, Case{54, 282, "digit"}}) {
        SCOPED_TRACE(c.what);
        putCursor(x, y);
        game().manualMarks = 1;
        // A flash left from the previous case would count as this tap's effect.
        view().undoFlash = view().redoFlash = 0;
        const uint8_t pencil = game().pencilMode;
        tap(c.tapX, c.tapY);
        const std::string what = c.what;
        EXPECT_EQ(view().undoFlash > 0, what == "undo");
        EXPECT_EQ(view().redoFlash > 0, what == "redo");
        EXPECT_EQ(game().pencilMode != pencil, what == "pencil");
        EXPECT_EQ(board()[x * 9 + y], what == "digit" ? '3' : ' ') << "(54 - 10) / 22 is digit 3";
        game().pencilMode = 0;
        // The next case expects an empty cell again, so the cases can stand in any order.
        if (board()[x * 9 + y] != ' ') key(kKeySelect), key(kKeySelect);  // erase through the bar
    }
}

TEST_F(InputTest, TheApplicationKeys) {
    key(kKeyApp2);
    EXPECT_EQ(game().pencilMode, 1);
    EXPECT_EQ(soundsOfLastFrame(), std::vector<int>{12});
    // Comes last because it leaves the menu open.
    key(kKeyApp1);
    EXPECT_EQ(view().menuOpen, 1);
    EXPECT_EQ(view().menuItem, 1);
}

}  // namespace
