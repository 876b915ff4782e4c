// SPDX-License-Identifier: MIT
// What play reports becomes the screen's own fields: a new game's fresh screen, the menu and
// highlights a closed dialog forgets, the new-game notice, and the wrong-cell marker with the
// seconds it costs.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/audio.h"

#include "play/operations.h"
#include "ui/view_step.h"

namespace {

struct Screen {
    play::GameState game;
    ui::ViewState view;
};

// A screen in the middle of a game: the menu open on a submenu, the marker showing, a digit
// zooming, the digit bar out and the game paused.
std::unique_ptr<Screen> busyScreen() {
    auto screen = std::make_unique<Screen>();
    ui::ViewState& view = screen->view;
    view = {.introFade = 256,
            .cursorFade = 255,
            .menuOpen = 1,
            .openSubmenu = 4,
            .menuItem = 4,
            .submenuItem = 2,
            .slotIndex = 7,
            .wrongX = 3,
            .wrongY = 2,
            .wrongFlash = 40,
            .digitChoice = 5,
            .digitBarActive = 1,
            .digitBarZoom = 5,
            .paused = 1};
    view.entryAnim[40] = 256;
    return screen;
}

TEST(ViewReports, ANewGameStartsTheScreenAfreshButTheDigitBar) {
    auto screen = busyScreen();
    platform::Audio silent;  // no output: the start sound goes nowhere
    std::memset(screen->game.engine.board, ' ', sizeof screen->game.engine.board);
    play::startDealtGame(screen->game, silent, 7);  // an empty grid
    ui::takeReports(screen->view, screen->game);
    const ui::ViewState& view = screen->view;
    EXPECT_EQ(view.menuOpen, 0);
    EXPECT_EQ(view.menuItem, 0);
    EXPECT_EQ(view.wrongX, -1);
    EXPECT_EQ(view.wrongFlash, 0);
    EXPECT_EQ(view.introFade, 0);
    EXPECT_EQ(view.entryAnim[40], 0);
    EXPECT_EQ(view.digitChoice, -1);
    EXPECT_EQ(view.paused, 0);
    EXPECT_EQ(view.digitBarActive, 1);
    EXPECT_EQ(view.digitBarZoom, 5);
}

TEST(ViewReports, EachPlayOperationChangesOnlyItsScreenFields) {
    struct Case {
        const char* what;
        void (*operate)(play::GameState&);
        void (*expect)(ui::ViewState&);  // the busy screen's fields as the operation leaves them
    };
    const Case cases[] = {
        {"a closed dialog forgets the menu and the lists' lines", play::closeDialog,
         [](ui::ViewState& v) {
             v.menuOpen = 0, v.openSubmenu = 0, v.submenuItem = 0, v.menuItem = 0, v.slotIndex = 0;
         }},
        {"a closed menu keeps its highlighted row", play::closeMenu,
         [](ui::ViewState& v) { v.menuOpen = 0, v.openSubmenu = 0, v.submenuItem = 0; }},
        {"a new game asked for shows its notice", play::requestNewGame,
         [](ui::ViewState& v) {
             v.menuOpen = 0, v.openSubmenu = 0, v.submenuItem = 0, v.newGameNotice = 1;
         }},
        {"a moved cursor lets the digit bar choose again",
         [](play::GameState& g) { play::moveCursor(g, play::Right); },
         [](ui::ViewState& v) { v.digitChoice = -1; }},
    };
    for (const Case& c : cases) {
        auto screen = busyScreen();
        ui::ViewState want = screen->view;
        c.expect(want);
        c.operate(screen->game);
        ui::takeReports(screen->view, screen->game);
        EXPECT_TRUE(screen->view == want) << c.what;
        ui::takeReports(screen->view, screen->game);
        EXPECT_TRUE(screen->view == want) << c.what << ", taken twice";
    }
}

TEST(ViewReports, TheWrongMarkerShowsEightyFramesAndCostsASecondEveryFourth) {
    auto screen = std::make_unique<Screen>();
    play::GameState& game = screen->game;
    game.gameReady = 1;
    std::memset(game.engine.board, ' ', sizeof game.engine.board);
    game.engine.solution[12] = 4;
    game.engine.board[12] = '9';  // cell (1, 3), wrong
    play::showFirstWrong(game);
    ui::takeReports(screen->view, game);
    EXPECT_EQ(screen->view.wrongX, 1);
    EXPECT_EQ(screen->view.wrongY, 3);
    int shownFrames = 0;
    for (int frame = 0; frame < 100; ++frame)
        shownFrames += ui::stepView(game, screen->view).wrongMarker;
    EXPECT_EQ(shownFrames, 80);
    EXPECT_EQ(game.elapsedSeconds, 20);
}

}  // namespace
