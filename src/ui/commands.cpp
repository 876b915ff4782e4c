// SPDX-License-Identifier: MIT
// The game's actions, whichever input gives them.
#include "ui/commands.h"

#include "play/effects.h"
#include "play/operations.h"

namespace ui::command {
namespace {

// Tests manualMarks, not autoMarks: the option may already be switched for the next game while
// this one keeps its own marks.
void refreshUnlessManual(play::GameState& game) {
    if (game.manualMarks != 1) play::refreshMarks(game);
}

}  // namespace

void undo(ScreenContext& context) {
    play::undoMove(context.game, context.modules.audio);
    // Set whether or not a move was undone; drawBottomBar counts it down by one per frame.
    context.game.view.undoFlash = kButtonFlashFrames;
}

void redo(ScreenContext& context) {
    play::redoMove(context.game, context.modules.audio);
    context.game.view.redoFlash = kButtonFlashFrames;
}

void togglePencil(ScreenContext& context) {
    play::GameState& game = context.game;
    game.pencilMode = game.pencilMode == 1 ? 0 : 1;
    play::playEffect(game, context.modules.audio, play::kSoundPencil);
}

void enter(ScreenContext& context, int x, int y, int d) {
    play::enterDigit(context.game, context.modules.audio, x, y, d);
    // Runs after the entry because the candidates depend on the digits now on the board.
    refreshUnlessManual(context.game);
}

void erase(ScreenContext& context, int x, int y) {
    play::eraseDigit(context.game, context.modules.audio, x, y);
    // An erased digit can make candidates possible again in other cells, so the marks are rebuilt
    // here too.
    refreshUnlessManual(context.game);
}

}  // namespace ui::command
