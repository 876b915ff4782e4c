// The stylus on the game screen: the digit bar, the pencil, Undo and Redo, and the board, in
// that order; the first region that holds the tap takes it.
#include "engine/sudoku.h"
#include "play/effects.h"
#include "play/operations.h"
#include "ui/input.h"
#include "ui/panel.h"

namespace ui {
namespace {

bool isCellEmpty(const play::GameState& game, int x, int y) {
    return game.engine.board[x * 9 + y] == ' ';
}

void refreshUnlessManual(play::GameState& game) {
    if (game.manualMarks != 1) play::refreshMarks(game);
}

void tapDigitBar(ScreenContext& context, int x) {
    play::GameState& game = context.game;
    const int digit = (x - 10) / 22;
    if (digit == 9 || !isCellEmpty(game, game.cursorX, game.cursorY)) return;
    play::enterDigit(game, context.modules.audio, game.cursorX, game.cursorY, digit);
    refreshUnlessManual(game);
}

// A first tap moves the cursor; a tap on the cursor cell erases its digit, or enters (in pencil
// mode toggles) the digit whose spot in the cell's 3 x 3 mark grid was tapped. C++ division and
// remainder truncate toward zero, which is how the mark grid is cut.
void tapBoard(ScreenContext& context, int x, int y) {
    play::GameState& game = context.game;
    const int column = (x - 10) / 25;
    const int row = (y - 10) / 25;
    if (column != game.cursorX || row != game.cursorY) {
        game.cursorX = column;
        game.cursorY = row;
        game.view.digitChoice = -1;
        game.view.cursorFade = 0;
        return;
    }
    if (!isCellEmpty(game, column, row)) {
        play::eraseDigit(game, context.modules.audio, column, row);
    } else {
        const int digit = 3 * (((y - 11) % 25) / 8) + ((x - 11) % 25) / 8;
        if (digit < 0 || digit > 8) return;
        play::enterDigit(game, context.modules.audio, column, row, digit);
    }
    refreshUnlessManual(game);
    game.view.cursorFade = 0;
}

}  // namespace

void handleGameTap(ScreenContext& context, int x, int y) {
    play::GameState& game = context.game;
    if (isInside(x, y, 10, 272, 209, 291)) {
        tapDigitBar(context, x);
    } else if (isInside(x, y, 210, 272, 235, 291)) {
        game.pencilMode = game.pencilMode == 1 ? 0 : 1;
        play::playEffect(game, context.modules.audio, play::kSoundPencil);
    } else if (isInside(x, y, 74, 301, 95, 315)) {  // before Redo: their overlap is an undo
        play::undoMove(game, context.modules.audio);
        game.view.undoFlash = 6;
    } else if (isInside(x, y, 91, 296, 112, 310)) {
        play::redoMove(game, context.modules.audio);
        game.view.redoFlash = 6;
    } else if (isInside(x, y, 10, 10, 234, 234)) {
        tapBoard(context, x, y);
    }
}

}  // namespace ui
