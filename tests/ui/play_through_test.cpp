// SPDX-License-Identifier: MIT
// Whole games played to the end as a player would: once with the stylus alone, once with the
// keys alone. The clock runs while they play and stands still once the puzzle is solved.
#include "platform/input.h"
#include "play/dialog_list.h"
#include "screen_fixture.h"
#include "ui/screen_layout.h"

namespace {

using namespace platform;
using ui::layout::cellLeft;
using ui::layout::cellTop;

class PlayThroughTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        startGame();
    }
    int solutionDigit(int cell) { return game().engine.solution[cell] - 1; }
    bool isEmpty(int cell) { return game().engine.board[cell] == ' '; }

    // The frames of the game so far; the clock must have gained a second per 30 of them.
    void expectSolvedWithTheClockStopped(int framesPlayed) {
        EXPECT_EQ(game().solved, 1);
        EXPECT_EQ(game().shared.DialogId, play::kNewBestTimeDialog) << "the level's first time";
        EXPECT_GE(game().elapsedSeconds, framesPlayed * 33 / 1000 - 1);
        const int32_t atTheEnd = game().elapsedSeconds;
        frames(90);
        EXPECT_EQ(game().elapsedSeconds, atTheEnd) << "a dialog stops the clock";
    }
};

TEST_F(PlayThroughTest, WithTheStylusAlone) {
    int framesPlayed = 0;
    for (int cell = 0; cell < 81; ++cell) {
        if (!isEmpty(cell)) continue;
        const int x = cell / 9, y = cell % 9, d = solutionDigit(cell);
        tap(cellLeft(x) + 12, cellTop(y) + 12);  // the cursor moves there
        // The digit's own spot in the cell's 3 x 3 grid of marks.
        tap(cellLeft(x) + 8 * (d % 3) + 3, cellTop(y) + 8 * (d / 3) + 3);
        framesPlayed += 2;
        ASSERT_EQ(game().engine.board[cell], '1' + d) << "cell " << cell;
    }
    expectSolvedWithTheClockStopped(framesPlayed);
}

TEST_F(PlayThroughTest, WithTheKeysAlone) {
    int framesPlayed = 0;
    auto press = [&](int code) { key(code), ++framesPlayed; };
    for (int cell = 0; cell < 81; ++cell) {
        if (!isEmpty(cell)) continue;
        const int x = cell / 9, y = cell % 9;
        while (game().cursorX != x) press(game().cursorX < x ? kKeyRight : kKeyLeft);
        while (game().cursorY != y) press(game().cursorY < y ? kKeyDown : kKeyUp);
        press(kKeySelect);  // the digit bar, on its first available digit
        while (view().digitChoice != solutionDigit(cell)) press(kKeyRight);
        press(kKeySelect);
        ASSERT_EQ(game().engine.board[cell], '1' + solutionDigit(cell)) << "cell " << cell;
    }
    expectSolvedWithTheClockStopped(framesPlayed);
}

}  // namespace
