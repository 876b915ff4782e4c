// SPDX-License-Identifier: MIT
// The save and load lists: saving into all ten slots through the list and loading each back,
// the time stamps it shows, the highlight bar, the overwrite warning and an empty slot.
#include <utime.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

#include "app/app_state.h"
#include "engine/sudoku.h"
#include "play/dialog_list.h"
#include "play/saved_games.h"
#include "screen_fixture.h"
#include "ui/theme.h"

namespace {

using namespace platform;

class SlotListTest : public ScreenTest {
protected:
    // Goes round the menu by setting the fields directly. The line is set on every call, so a
    // highlight left by an earlier dialog does not carry over.
    void open(int16_t dialog, int line = 0) {
        view().menuOpen = 1;
        view().slotIndex = line;
        game().shared.DialogId = dialog;
        frames();
    }
    // A tap on the middle of line 0..9.
    void tapLine(int line) { tap(60, 72 + 11 * line + 5); }

    std::filesystem::path slotFile(int slot) {
        char name[play::kSlotNameSize];
        return folders.data / play::slotFileName(slot, name);
    }
    // Gives the slot's file a last-write time in local time (this year, whichever it is).
    void setFileTime(int slot, int month, int day, int hour, int minute, int second) {
        std::tm when{};
        // The year is fixed at 2024 and tm_year counts from 1900. The list shows no year, so tests
        // compare only month, day and time.
        when.tm_year = 2024 - 1900;
        when.tm_mon = month - 1;
        when.tm_mday = day;
        when.tm_hour = hour;
        when.tm_min = minute;
        when.tm_sec = second;
        // With -1 mktime itself works out whether daylight saving applies on that date, so the
        // hour the list shows is the hour given here.
        when.tm_isdst = -1;
        const std::time_t stamp = std::mktime(&when);
        const utimbuf times{stamp, stamp};
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(utime(slotFile(slot).c_str(), &times), 0);
    }
    // Skips slot - 1 line ends to reach the slot's line: two of them for slot 3, with + 2 stepping
    // over each "\r\n". If no line end follows the last line, substr simply stops at the end of
    // the text.
    std::string listLine(int slot) {
        char text[play::kDialogTextSize];
        play::buildSlotList(text);
        std::string all = text;
        size_t start = 0;
        for (int i = 1; i < slot; ++i) start = all.find("\r\n", start) + 2;
        return all.substr(start, all.find("\r\n", start) - start);
    }
    // Pixels of the bar's own colour on line 0..9.
    int barPixelsOnLine(int line) {
        // The bar's colour is sampled from its own image, at row 5 and column 100, so the count
        // follows the picture if it is redrawn.
        const Surface& bar = gameApp().images.menuMaskImage;
        const Color body = bar.pixels[size_t(5) * size_t(bar.width) + 100];
        return countPixels({22, 72 + 11 * line, 222, 83 + 11 * line}, body);
    }
};

TEST_F(SlotListTest, TenSlotsSavedThroughTheListShowTheirTimesAndLoadBackTheirBoards) {
    startGame();
    // Eleven rows let the slot number index directly; row 0 stays unused.
    char boards[11][81];
    for (int slot = 1; slot <= 10; ++slot) {
        game().shared.DialogId = play::kNoDialog;
        game().gameReady = 0;  // a new puzzle for every slot
        frames();
        std::memcpy(boards[slot], game().engine.board, 81);
        // Neighbouring slots must hold different boards, or loading the wrong one could still pass
        // the comparison below.
        if (slot > 1) {
            ASSERT_NE(std::memcmp(boards[slot], boards[slot - 1], 81), 0);
        }
        // Themes repeat after nine, so slots 1 and 10 both store theme 1; their boards are
        // compared separately.
        game().shared.themeIndex = int16_t(slot % 9);
        open(play::kSaveList);
        tapLine(slot - 1);
        if (slot != 1) {
            EXPECT_FALSE(std::filesystem::exists(slotFile(slot))) << "a first tap only highlights";
            tapLine(slot - 1);
        }
        ASSERT_TRUE(std::filesystem::exists(slotFile(slot))) << slot;
        EXPECT_EQ(std::filesystem::file_size(slotFile(slot)), size_t(play::kGameFileSize));
        EXPECT_EQ(game().shared.DialogId, play::kSaveList) << "the list stays open";
    }

    for (int slot = 1; slot <= 10; ++slot) setFileTime(slot, slot, slot + 18, slot + 9, 5, slot);
    // Slot 3 gets single-digit values throughout to show that they are padded with zeros; the loop
    // above had given it 21 March, 12:05:03.
    setFileTime(3, 3, 3, 9, 5, 7);
    EXPECT_EQ(listLine(3), "3 gamestate3.sav 03-03 09:05:07");
    EXPECT_EQ(listLine(10), "10 gamestate10.sav 10-28 19:05:10");
    EXPECT_EQ(listLine(1), "1 gamestate1.sav 01-19 10:05:01");

    for (int slot = 10; slot >= 1; --slot) {
        SCOPED_TRACE(slot);
        game().gameReady = 0;  // some other game is on the board before each load
        game().shared.DialogId = play::kNoDialog;
        frames();
        open(play::kLoadList);
        for (int i = 1; i < slot; ++i) key(kKeyDown);
        key(kKeySelect);
        EXPECT_EQ(game().shared.DialogId, play::kNoDialog);
        EXPECT_EQ(view().menuOpen, 0);
        EXPECT_EQ(std::memcmp(game().engine.board, boards[slot], 81), 0);
        EXPECT_EQ(game().shared.themeIndex, slot % 9);
        // The index alone would not show that the theme was applied, so the current theme's name
        // is checked as well.
        EXPECT_STREQ(gameApp().state.currentTheme.name, ui::themeTable[slot % 9].name);
    }
}

TEST_F(SlotListTest, AFirstTapOnLineFourMovesTheBarToY116AndASecondSavesSlotFive) {
    startGame();
    open(play::kSaveList);
    EXPECT_GT(barPixelsOnLine(0), 500);
    tapLine(4);
    EXPECT_EQ(view().slotIndex, 4);
    frames();  // the frame of the tap drew the bar where it was
    EXPECT_EQ(barPixelsOnLine(0), 0);
    EXPECT_GT(barPixelsOnLine(4), 500);  // rows 116 to 126
    EXPECT_FALSE(std::filesystem::exists(slotFile(5)));
    tapLine(4);
    EXPECT_TRUE(std::filesystem::exists(slotFile(5)));
    EXPECT_EQ(listLine(4), "4 < empty >");

    // slotIndex is still 4 here, so only the change of dialog can take the bar away.
    game().shared.DialogId = play::kOverwriteWarning;
    frames();
    EXPECT_EQ(barPixelsOnLine(4), 0) << "only the lists have the bar";
}

TEST_F(SlotListTest, KeysAndTheWheelMoveTheHighlightWithWrap) {
    struct Case {
        int16_t dialog;
        int from;
        int key, wheel;
        int to;
    };
    const Case cases[] = {
        {play::kSaveList, 0, kKeyUp, 0, 9},   {play::kSaveList, 9, kKeyDown, 0, 0},
        {play::kLoadList, 4, kKeyDown, 0, 5}, {play::kSaveList, 9, 0, -1, 0},
        {play::kLoadList, 0, 0, 1, 9},        {play::kSaveList, 2, 0, -3, 3},
        {play::kLoadList, 6, kKeyLeft, 0, 6},
    };
    startGame();
    for (const Case& c : cases) {
        open(c.dialog, c.from);
        if (c.key != 0) key(c.key);
        else wheel(c.wheel);
        EXPECT_EQ(view().slotIndex, c.to) << c.from << " " << c.key << " " << c.wheel;
        EXPECT_EQ(game().shared.DialogId, c.dialog);
    }
}

TEST_F(SlotListTest, SavingOverAStoredSlotAsksFirstAndEitherAnswerReturnsToTheList) {
    startGame();
    game().elapsedSeconds = 11;
    open(play::kSaveList, 1);
    key(kKeySelect);
    ASSERT_TRUE(std::filesystem::exists(slotFile(2)));
    // An old stamp makes a rewritten file show up as a changed list line.
    setFileTime(2, 1, 2, 3, 4, 5);
    const std::string before = listLine(2);
    EXPECT_EQ(before, "2 gamestate2.sav 01-02 03:04:05");
    // Reads the file into a separate GameState, so looking at the slot does not disturb the
    // running game.
    auto storedSeconds = [&] {
        play::GameState loaded;
        play::loadGame(loaded, 2);
        return loaded.elapsedSeconds;
    };

    game().elapsedSeconds = 22;
    key(kKeyApp1);
    EXPECT_EQ(game().shared.DialogId, play::kOverwriteWarning);
    key(kKeyBack);  // No
    EXPECT_EQ(game().shared.DialogId, play::kSaveList);
    EXPECT_EQ(listLine(2), before);
    EXPECT_EQ(storedSeconds(), 11);

    tapLine(1);
    EXPECT_EQ(game().shared.DialogId, play::kOverwriteWarning);
    tap(80, 208);  // Yes
    EXPECT_EQ(game().shared.DialogId, play::kSaveList);
    EXPECT_NE(listLine(2), before);
    EXPECT_EQ(storedSeconds(), 22);
    EXPECT_EQ(view().menuOpen, 1);
}

// A folder in the way of the temporary file makes the save fail: the list stays as it was,
// the stored slot keeps its game, and the reason goes to standard error.
TEST_F(SlotListTest, AFailedSaveLeavesTheListAsItWasAndSaysWhy) {
    startGame();
    game().elapsedSeconds = 11;
    open(play::kSaveList, 1);
    key(kKeySelect);
    ASSERT_TRUE(std::filesystem::exists(slotFile(2)));
    const std::string stored = listLine(2);
    // A directory cannot be opened for writing, so these names make the save fail with EISDIR,
    // whose text is looked for at the end.
    for (int slot : {2, 3}) {
        std::filesystem::path blocker = slotFile(slot);
        blocker += ".tmp";
        std::filesystem::create_directory(blocker);
    }
    game().elapsedSeconds = 22;

    testing::internal::CaptureStderr();
    open(play::kSaveList, 2);
    key(kKeySelect);  // slot 3, empty
    EXPECT_EQ(game().shared.DialogId, play::kSaveList);
    EXPECT_EQ(view().slotIndex, 2);
    EXPECT_EQ(listLine(3), "3 < empty >");
    tapLine(1);
    tapLine(1);  // slot 2, stored: the warning, then Yes
    EXPECT_EQ(game().shared.DialogId, play::kOverwriteWarning);
    tap(80, 208);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(game().shared.DialogId, play::kSaveList);
    EXPECT_EQ(listLine(2), stored);
    play::GameState loaded;
    ASSERT_EQ(play::loadGame(loaded, 2), 1);
    EXPECT_EQ(loaded.elapsedSeconds, 11);
    EXPECT_NE(said.find("cannot save " + slotFile(3).string() + ": "), std::string::npos) << said;
    EXPECT_NE(said.find("cannot save " + slotFile(2).string() + ": "), std::string::npos) << said;
    EXPECT_NE(said.find(std::strerror(EISDIR)), std::string::npos) << said;
}

TEST_F(SlotListTest, LoadingAnEmptySlotLeavesTheListOpenAndTheGameAsItWas) {
    startGame();
    char board[81];
    std::memcpy(board, game().engine.board, sizeof board);
    open(play::kLoadList, 3);
    key(kKeySelect);
    tapLine(3);
    EXPECT_EQ(game().shared.DialogId, play::kLoadList);
    EXPECT_EQ(view().menuOpen, 1);
    EXPECT_EQ(std::memcmp(game().engine.board, board, sizeof board), 0);
    EXPECT_FALSE(std::filesystem::exists(slotFile(4)));
}

}  // namespace
