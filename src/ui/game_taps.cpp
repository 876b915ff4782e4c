// SPDX-License-Identifier: MIT
// The stylus on the game screen: the digit bar, the pencil, Undo and Redo, and the board, in
// that order; the first tap area (screen_layout.h) that holds the tap takes it.
#include "play/game_state.h"
#include "ui/assists.h"
#include "ui/player_commands.h"
#include "ui/input_step.h"
#include "ui/screen_layout.h"

namespace ui {
namespace {

using namespace layout;

bool isCellEmpty(const play::GameState& game, int x, int y) {
    return game.engine.board[play::cellIndex(x, y)] == ' ';
}

void tapDigitBar(ScreenContext& context, int x) {
    play::GameState& game = context.game;
    const int digit = digitButtonAt(x);
    if (digit == kDigitButtons || !isCellEmpty(game, game.cursorX, game.cursorY)) return;
    command::enter(context, game.cursorX, game.cursorY, digit);
}

// A first tap moves the cursor; a tap on the cursor cell erases its digit, or enters (in pencil
// mode toggles) the digit whose spot in the cell's 3 x 3 mark grid was tapped.
void tapBoard(ScreenContext& context, int x, int y) {
    play::GameState& game = context.game;
    const Cell cell = cellAt(x, y);
    if (cell.x != game.cursorX || cell.y != game.cursorY) {
        game.cursorX = cell.x;
        game.cursorY = cell.y;
        context.view.digitChoice = -1;
        context.view.cursorFade = 0;
        return;
    }
    if (!isCellEmpty(game, cell.x, cell.y)) {
        command::erase(context, cell.x, cell.y);
    } else {
        const int digit = markAt(x, y);
        if (digit < 0 || digit > 8) return;
        command::enter(context, cell.x, cell.y, digit);
    }
    context.view.cursorFade = 0;
}

}  // namespace

void handleGameTap(ScreenContext& context, int x, int y) {
    if (handleAssistTap(context.view, x, y)) return;
    if (kDigitBarTap.contains(x, y)) tapDigitBar(context, x);
    else if (kPencilTap.contains(x, y)) command::togglePencil(context);
    else if (kUndoTap.contains(x, y)) command::undo(context);  // before Redo: the overlap is Undo's
    else if (kRedoTap.contains(x, y)) command::redo(context);
    else if (kBoardTap.contains(x, y)) tapBoard(context, x, y);
}

}  // namespace ui
