// SPDX-License-Identifier: MIT
// The game's actions, whichever input gives them.
#include "ui/player_commands.h"

#include "play/effects.h"
#include "play/operations.h"

namespace ui::command {

void undo(ScreenContext& context) {
    play::undoMove(context.game, context.modules.audio);
    // Set whatever undoMove did, and set back to the full count when Undo is given again during a
    // flash.
    context.view.undoFlash = kButtonFlashFrames;
}

void redo(ScreenContext& context) {
    play::redoMove(context.game, context.modules.audio);
    context.view.redoFlash = kButtonFlashFrames;
}

void togglePencil(ScreenContext& context) {
    play::GameState& game = context.game;
    // Only 1 counts as on, so any other value switches to 1.
    game.pencilMode = game.pencilMode == 1 ? 0 : 1;
    play::playEffect(game, context.modules.audio, play::kSoundPencil);
}

void enter(ScreenContext& context, int x, int y, int d) {
    play::enterDigit(context.game, context.modules.audio, x, y, d);
    // Must follow enterDigit, so that the marks are worked out from the board with the new digit
    // in it.
    play::refreshAutomaticMarks(context.game);
}

void erase(ScreenContext& context, int x, int y) {
    play::eraseDigit(context.game, context.modules.audio, x, y);
    play::refreshAutomaticMarks(context.game);
}

}  // namespace ui::command
