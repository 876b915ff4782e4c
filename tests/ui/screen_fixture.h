// SPDX-License-Identifier: MIT
// A real game run by the headless host on the built game folder and a throw-away data folder,
// for scenarios of input and what the screen then shows. Frames are stepped by hand and the
// game's state and back buffer are read directly.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "host/headless/host.h"
#include "platform/input.h"
#include "platform/surface.h"
#include "support/temp_folders.h"

class ScreenTest : public ::testing::Test {
protected:
    // Frames 1 and 2 show the logo and load; frame 3 sets up the first game, whose intro veil
    // clears over 24 frames.
    static constexpr int kStartFrames = 2;
    static constexpr int kIntroFrames = 24;

    void SetUp() override {
        ASSERT_TRUE(folders.ready);
        ASSERT_TRUE(platform::setFolders(MORVANE_GAME_DIR, folders.data.string()));
        host = std::make_unique<headless::HeadlessHost>(platform::createGameApp(), startTick);
        std::string error;
        ASSERT_TRUE(host->start({}, error)) << error;
    }

    // Up to the first frame on which the new game's board is fully shown.
    void startGame() {
        frames(kStartFrames + kIntroFrames);
        ASSERT_EQ(view().introFade, 256);
    }

    // An empty grid the player may fill freely: no givens, no marks, manual marks.
    void emptyBoard() {
        play::GameState& g = game();
        std::memset(g.engine.board, ' ', sizeof g.engine.board);
        std::memset(g.colHas, 0, sizeof g.colHas);
        std::memset(g.rowHas, 0, sizeof g.rowHas);
        std::memset(g.boxHas, 0, sizeof g.boxHas);
        std::memset(g.marks, 0, sizeof g.marks);
        std::memset(g.editable, 1, sizeof g.editable);
        g.manualMarks = 1;
    }

    void frames(int count = 1) { host->runFrames(count); }
    // Input for the next frame, then that frame.
    void tap(int x, int y) { host->tap(x, y), frames(); }
    void key(int code) { host->frameLoop().pressKey(code), frames(); }
    void type(char character) { host->frameLoop().typeChar(character), frames(); }
    void wheel(int steps) { host->frameLoop().turnWheel(steps), frames(); }

    app::GameApp& gameApp() { return *static_cast<app::GameApp*>(host->application()); }
    play::GameState& game() { return gameApp().game; }
    ui::ViewState& view() { return gameApp().view; }
    const platform::BackBuffer& screen() { return gameApp().modules.backBuffer; }

    platform::Color pixel(int x, int y) { return screen().pixels[size_t(y) * 240 + size_t(x)]; }
    // How many pixels of the rectangle (right and bottom exclusive) have the colour.
    int countPixels(const platform::Rect& rect, platform::Color color) {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) count += pixel(x, y) == color;
        return count;
    }
    bool isFilled(const platform::Rect& rect, platform::Color color) {
        return countPixels(rect, color) == (rect.right - rect.left) * (rect.bottom - rect.top);
    }
    // Whether the 1-pixel outline of the rectangle is all in the colour.
    bool isOutlined(const platform::Rect& r, platform::Color color) {
        return isFilled({r.left, r.top, r.right, r.top + 1}, color) &&
               isFilled({r.left, r.bottom - 1, r.right, r.bottom}, color) &&
               isFilled({r.left, r.top, r.left + 1, r.bottom}, color) &&
               isFilled({r.right - 1, r.top, r.right, r.bottom}, color);
    }

    uint32_t startTick = 1000;
    testing_support::TempFolders folders;
    std::unique_ptr<headless::HeadlessHost> host;
};
