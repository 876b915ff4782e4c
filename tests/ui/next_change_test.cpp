// SPDX-License-Identifier: MIT
// When the game screen says it can next change: the cases a skipped frame would get wrong if
// the answer were off by one field. The random walk in tests/soak/idle_frames_test.cpp checks
// the same against the frames themselves.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "play/dialog_list.h"
#include "ui/view_step.h"
#include "ui/screen_layout.h"

namespace {

using Kind = platform::NextChange::Kind;

// The game and the screen's view fields.
struct Screen {
    play::GameState game;
    ui::ViewState view;
};

// A resumed game at rest: the fades over, a digit in every cell, the clock ticked at 5000.
std::unique_ptr<Screen> gameAtRest() {
    auto game = std::make_unique<Screen>();
    game->game.gameReady = 1;
    game->view.introFade = 256;
    game->view.cursorFade = 255;
    game->view.digitChoice = 0;
    std::memset(game->game.engine.board, '5', sizeof game->game.engine.board);
    game->game.shared.clockTick = 5000;
    return game;
}

TEST(NextScreenChange, AtRestTheNextSecondOfTheClockIsTheNextChange) {
    auto game = gameAtRest();
    const platform::NextChange next = ui::nextScreenChange(game->game, game->view, 5400);
    EXPECT_EQ(next.kind, Kind::AtClock);
    EXPECT_EQ(next.clockMillis, 6000u);
    const platform::Rect clock = ui::layout::kClockArea;
    EXPECT_TRUE(next.area.left == clock.left && next.area.top == clock.top &&
                next.area.right == clock.right && next.area.bottom == clock.bottom)
        << "a second changes only the clock's corner";
    const platform::NextChange due = ui::nextScreenChange(game->game, game->view, 6020);
    EXPECT_EQ(due.kind, Kind::AtClock);
    EXPECT_EQ(due.clockMillis, 6020u) << "a second that is due is due now";
    game->game.shared.clockTick = static_cast<int32_t>(0xFFFFFF00u);  // the clock wraps around
    EXPECT_EQ(ui::nextScreenChange(game->game, game->view, 0xFFFFFF10u).clockMillis,
              0xFFFFFF00u + 1000u);
}

TEST(NextScreenChange, WithTheClockStandingOnlyInputChangesAnything) {
    const std::function<void(Screen&)> standing[] = {
        [](Screen& g) { g.game.shared.DialogId = play::kConfirmQuit; },
        [](Screen& g) { g.game.shared.DialogId = play::kSaveList; },
        [](Screen& g) { g.game.ownPuzzle = 1; },
    };
    for (const auto& stand : standing) {
        auto game = gameAtRest();
        stand(*game);
        EXPECT_EQ(ui::nextScreenChange(game->game, game->view, 9000).kind, Kind::OnInput);
    }
    auto menu = gameAtRest();
    menu->view.menuOpen = 1;
    EXPECT_EQ(ui::nextScreenChange(menu->game, menu->view, 5400).kind, Kind::AtClock)
        << "the menu keeps it going";
}

TEST(NextScreenChange, AnythingTheNextFrameStepsMakesItChange) {
    const std::function<void(Screen&)> moving[] = {
        [](Screen& g) { g.game.gameReady = 0; },
        [](Screen& g) { g.view.introFade = 253; },
        [](Screen& g) { g.view.cursorFade = 250; },
        [](Screen& g) { g.view.entryAnim[40] = 16; },
        [](Screen& g) { g.view.entryAnim[40] = -44; },
        [](Screen& g) { g.view.undoFlash = 1; },
        [](Screen& g) { g.view.redoFlash = 1; },
        [](Screen& g) { g.view.wrongFlash = 1; },
        [](Screen& g) {
            g.view.digitBarActive = 1;
            g.view.digitBarZoom = 1;
        },
        [](Screen& g) { g.view.digitChoice = -1; },
    };
    for (size_t i = 0; i < std::size(moving); ++i) {
        auto game = gameAtRest();
        game->game.shared.DialogId = play::kHelpBox;  // moving counts even where the clock stands
        moving[i](*game);
        EXPECT_EQ(ui::nextScreenChange(game->game, game->view, 5400).kind, Kind::NextFrame)
            << "case " << i;
    }
}

TEST(NextScreenChange, CountersTheFrameDoesNotStepAreNoMovement) {
    auto game = gameAtRest();
    game->game.engine.board[40] = ' ';  // an erased digit keeps its zoom counter, undrawn
    game->view.entryAnim[40] = 196;
    game->view.digitBarZoom = 5;  // the bar is not active: its frame is not drawn
    EXPECT_EQ(ui::nextScreenChange(game->game, game->view, 5400).kind, Kind::AtClock);
    game->game.solutionShown = 1;  // the solution draws a digit there, and it zooms
    EXPECT_EQ(ui::nextScreenChange(game->game, game->view, 5400).kind, Kind::NextFrame);
}

}  // namespace
