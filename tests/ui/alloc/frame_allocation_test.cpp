// SPDX-License-Identifier: MIT
// A few hundred frames of real play, with every animation, the menu and every dialog shown,
// must not allocate on the heap: every text is built in a fixed buffer and every picture is
// loaded before the game screen runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "app/game_app.h"
#include "engine/sudoku.h"
#include "host/headless/host.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "play/dialog_list.h"
#include "play/operations.h"
#include "support/temp_folders.h"

namespace {

bool counting = false;
long allocations = 0;

void* allocate(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting) ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Counts what the game screen's frames allocate, from the frame after the first new game on,
// with the autosave that ends each of them.
class CountingApp : public app::GameApp {
public:
    int screenFrames = 0;

    int32_t onFrame(platform::BackBuffer& display, uint32_t elapsedMillis) override {
        int32_t result = app::GameApp::onFrame(display, elapsedMillis);
        counting = false;
        return result;
    }

protected:
    void runGameScreen() override {
        counting = ++screenFrames > 1;
        app::GameApp::runGameScreen();
    }
    // Real time as the frames run, as in play, so the autosave writes in these frames.
    app::Moment now() const override {
        const uint32_t tick = platform::tickCount(modules.clock);
        return {tick, tick};
    }
};

class FrameAllocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folders.ready);
        ASSERT_TRUE(platform::setFolders(MORVANE_GAME_DIR, folders.data.string()));
        auto made = std::make_unique<CountingApp>();
        gameApp = made.get();
        host = std::make_unique<headless::HeadlessHost>(std::move(made), 1000);
        std::string error;
        ASSERT_TRUE(host->start({}, error)) << error;
    }
    void TearDown() override { host.reset(); }

    play::GameState& game() { return gameApp->game; }
    ui::ViewState& view() { return gameApp->view; }
    void frames(int count = 1) { host->runFrames(count); }
    void tapCell(int x, int y, int dx = 12, int dy = 12) {
        host->tap(11 + 25 * x + dx, 11 + 25 * y + dy);
        frames();
    }
    void key(int code) { host->frameLoop().pressKey(code), frames(); }
    void type(char character) { host->frameLoop().typeChar(character), frames(); }

    // The first empty cell and a digit it takes (its solution digit).
    int emptyCell() {
        for (int c = 0; c < 81; ++c)
            if (game().engine.board[c] == ' ') return c;
        return 0;
    }

    testing_support::TempFolders folders;
    CountingApp* gameApp = nullptr;  // owned by the host
    std::unique_ptr<headless::HeadlessHost> host;
};

// The counter itself: a replacement that did not take would pass any frame.
TEST(AllocationCounter, CountsWhileOn) {
    counting = true;
    std::unique_ptr<std::string> text = std::make_unique<std::string>(40, 'x');
    counting = false;
    EXPECT_EQ(allocations, 2);
    allocations = 0;
}

TEST_F(FrameAllocationTest, PlayMenuAndDialogFramesAllocateNothing) {
    frames(2 + 30);  // logo, loading, the first game and its intro
    ASSERT_GT(gameApp->screenFrames, 1);
    ASSERT_EQ(view().introFade, 256);

    // Taps: the cursor, an entry by the mark grid with its zoom, an erase, the digit bar.
    for (int round = 0; round < 3; ++round) {
        const int c = emptyCell();
        const int x = c / 9, y = c % 9, d = game().engine.solution[c] - 1;
        tapCell(x, y);
        tapCell(x, y, 1 + 8 * (d % 3), 1 + 8 * (d / 3));
        EXPECT_EQ(view().entryAnim[c], 256);  // the entry took, so its zoom is drawn
        frames(8);
        tapCell(x, y);  // erases it again
        tapCell(x, y);
        host->tap(10 + 22 * d + 5, 280);
        frames(8);
    }
    // Keys and the keypad: moves, the digit bar, undo and redo, pencil marks, an erase.
    for (int code : {platform::kKeyUp, platform::kKeyLeft, platform::kKeyDown, platform::kKeyRight,
                     platform::kKeySelect, platform::kKeyRight, platform::kKeySelect})
        key(code);
    frames(8);
    for (char character : {'*', '#', '*', '5', '0', '3'}) type(character);
    key(platform::kKeyApp2);
    for (char character : {'1', '2', '2', '9'}) type(character);
    key(platform::kKeyApp2);
    frames(10);
    // Hints and the shown solution.
    play::showFirstWrong(game());
    frames(20);
    game().solutionShown = 1;
    frames(5);
    game().solutionShown = 0;
    // The four intro variants, the flicker among them.
    for (uint32_t seed : {0u, 1u, 2u, 3u}) {
        game().puzzleSeed = seed;
        view().introFade = 0;
        frames(24);
    }
    // The menu, by its key and set directly with each submenu.
    key(platform::kKeyApp1);
    frames(3);
    for (int submenu = 0; submenu <= 10; ++submenu) {
        view().menuOpen = 1;
        view().openSubmenu = submenu;
        view().menuItem = submenu == 0 ? 1 : submenu;
        frames(2);
    }
    play::closeDialog(game());
    // Every dialog, with the menu open under those that keep it.
    for (int dialog :
         {play::kWellDoneBox, play::kConfirmSolve, play::kGradeMessage, play::kInvalidPuzzle,
          play::kSaveList, play::kLoadList, play::kAutoMarksNotice, play::kHelpBox, play::kAboutBox,
          play::kConfirmQuit, play::kStatisticsDialog, play::kNewBestTimeDialog,
          play::kOverwriteWarning, play::kFileNotice}) {
        const bool overMenu = dialog == play::kSaveList || dialog == play::kLoadList ||
                              dialog == play::kHelpBox || dialog == play::kAboutBox ||
                              dialog == play::kConfirmQuit || dialog == play::kOverwriteWarning;
        view().menuOpen = overMenu ? 1 : 0;
        game().shared.DialogId = dialog;
        frames(3);
        play::closeDialog(game());
        frames();
    }
    // A second new game, dealt inside a counted frame.
    game().gameReady = 0;
    frames(30);

    EXPECT_GT(gameApp->screenFrames, 300);
    EXPECT_EQ(allocations, 0);
    // The autosave wrote in the counted frames: the file is the game of a moment ago.
    const std::filesystem::path saved = folders.data / "gamestate.sav";
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_GT(gameApp->autosave.gameFile().lastWrite, 10000u);
}

}  // namespace
