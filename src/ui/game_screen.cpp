// SPDX-License-Identifier: MIT
// One frame of the running game, in its fixed order. Nothing is kept between frames but the
// game state, so whatever the input step changes shows on the next frame; only the new-game
// notice is drawn after it.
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
    if (game.gameReady == 0)
        play::setUpNewGame(game, modules.audio, platform::tickCount(modules.clock));

    const ShownFrame shown = stepView(game);
    drawFrame(context.drawing(shown));

    play::tickGameClock(game, platform::clockMillis(modules.clock));
    handleInput(context);
    drawNewGameNotice(context.drawing(shown));  // over this frame's picture; the next one blocks
}

bool drawsPanels(const play::GameState& game) {
    return game.view.menuOpen != 0 || game.shared.DialogId != play::kNoDialog;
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
