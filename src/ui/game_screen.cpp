// SPDX-License-Identifier: MIT
// One frame of the running game, in its fixed order. Nothing is kept between frames but the
// game state and the screen's view fields, so whatever the input step changes shows on the
// next frame; only the new-game notice is drawn after it.
#include "ui/game_screen.h"

#include "platform/clock.h"
#include "platform/draw.h"
#include "play/dialog_list.h"
#include "play/operations.h"
#include "ui/board_view.h"
#include "ui/dialog_table.h"
#include "ui/input_step.h"
#include "ui/menu.h"

namespace ui {

void runGameScreen(ScreenContext& context) {
    play::GameState& game = context.game;
    platform::PlatformModules& modules = context.modules;
    // What play reported before this frame (a puzzle brought in, the game loaded at start)
    // comes first, so that a new game set up now starts the screen afresh after it.
    takeReports(context.view, game);
    if (game.gameReady == 0)
        play::setUpNewGame(game, modules.audio, platform::tickCount(modules.clock));

    const ShownFrame shown = stepView(game, context.view);
    drawFrame(context.drawing(shown));

    play::tickGameClock(game, platform::clockMillis(modules.clock), isBoardShown(context.view));
    handleInput(context);
    takeReports(context.view, game);
    drawNewGameNotice(context.drawing(shown));  // over this frame's picture; the next one blocks
}

bool drawsPanels(const play::GameState& game, const ViewState& view) {
    return view.menuOpen != 0 || game.shared.DialogId != play::kNoDialog;
}

void drawFrame(const DrawContext& context) {
    platform::blit(context.screen(), 0, 0, context.images.backgroundImage,
                   platform::Rect{0, 0, platform::kBackBufferWidth, platform::kBackBufferHeight},
                   platform::kDrawOpaque);
    drawBoard(context);
    drawMenu(context);
    drawIntroVeil(context);
    drawDialog(context);
}

}  // namespace ui
