// SPDX-License-Identifier: MIT
// One whole session by the keys, as a player would have it: solve a puzzle, type a name for the
// new best time, find it in the statistics, save into a slot, quit through the menu, start
// again and load that slot.
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/input.h"
#include "play/dialog_list.h"
#include "screen_fixture.h"
#include "ui/screen_layout.h"

namespace {

using namespace platform;

class SessionTest : public ScreenTest {
protected:
    void press(int code, int times = 1) {
        for (int i = 0; i < times; ++i) key(code);
    }
    // From the closed menu: application key 1 opens it on row 1.
    void openMenuRow(int row) {
        key(kKeyApp1);
        press(kKeyDown, row - 1);
    }
    void solveByTyping() {
        for (int cell = 0; cell < 81; ++cell) {
            if (game().engine.board[cell] != ' ') continue;
            game().cursorX = cell / 9, game().cursorY = cell % 9;
            type(static_cast<char>('0' + game().engine.solution[cell]));
        }
    }
    // Types `name` on the on-screen keyboard with the direction keys and Select.
    void typeName(const char* name) {
        for (const char* c = name; *c != '\0'; ++c) {
            const int target =
                int(std::strchr(ui::layout::keyboardLayout, *c) - ui::layout::keyboardLayout);
            while (game().shared.keyboardKey != target) key(kKeyRight);
            key(kKeySelect);
        }
    }
};

TEST_F(SessionTest, SolveNameStatisticsSaveQuitRestartLoad) {
    startGame();
    solveByTyping();
    ASSERT_EQ(game().shared.DialogId, play::kNewBestTimeDialog);
    typeName("ADA");
    key(kKeyApp1);  // accepts the name
    ASSERT_EQ(game().shared.DialogId, play::kWellDoneBox);
    EXPECT_STREQ(game().shared.levelStats[0].bestNames[0], "ADA");
    key(kKeySelect);  // the next game
    frames(kIntroFrames + 1);
    ASSERT_EQ(game().solved, 0);

    openMenuRow(4);  // Edit
    key(kKeyRight);
    press(kKeyDown, 5);  // Statistics
    key(kKeySelect);
    frames();
    ASSERT_EQ(game().shared.DialogId, play::kStatisticsDialog);
    EXPECT_EQ(game().shared.levelStats[0].solvedCount, 1);
    key(kKeyBack);

    openMenuRow(2);  // Save game
    key(kKeySelect);
    ASSERT_EQ(game().shared.DialogId, play::kSaveList);
    press(kKeyDown, 2);
    key(kKeySelect);  // slot 3, empty: saved at once
    const std::filesystem::path slot = folders.data / "gamestate3.sav";
    ASSERT_TRUE(std::filesystem::exists(slot));
    EXPECT_EQ(std::filesystem::file_size(slot), 2297u);
    char savedBoard[81];
    std::memcpy(savedBoard, game().engine.board, 81);
    key(kKeyBack);

    openMenuRow(10);  // Exit
    key(kKeySelect);
    ASSERT_EQ(game().shared.DialogId, play::kConfirmQuit);
    key(kKeySelect);  // Yes
    frames();
    EXPECT_FALSE(host->isLoopRunning());
    host->finish();

    // The next run: a new game object on the same folders.
    host = std::make_unique<headless::HeadlessHost>(platform::createGameApp(), startTick + 5000);
    std::string error;
    ASSERT_TRUE(host->start({}, error)) << error;
    frames(kStartFrames + kIntroFrames);
    EXPECT_EQ(game().shared.levelStats[0].solvedCount, 1) << "the statistics came back";
    EXPECT_STREQ(game().shared.levelStats[0].bestNames[0], "ADA");
    game().gameReady = 0;  // a different puzzle on the board first
    frames();
    ASSERT_NE(std::memcmp(game().engine.board, savedBoard, 81), 0);

    openMenuRow(3);  // Load game
    key(kKeySelect);
    ASSERT_EQ(game().shared.DialogId, play::kLoadList);
    press(kKeyDown, 2);
    key(kKeySelect);
    EXPECT_EQ(game().shared.DialogId, play::kNoDialog) << "a load closes the list";
    EXPECT_EQ(std::memcmp(game().engine.board, savedBoard, 81), 0);
}

}  // namespace
