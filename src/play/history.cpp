// SPDX-License-Identifier: MIT
// Undo and redo over the move history.
#include "engine/sudoku.h"
#include "play/effects.h"
#include "play/operations.h"
#include "play/presence.h"

namespace play {

void undoMove(GameState& game, platform::Audio& audio) {
    MoveHistory& history = game.history;
    if (history.count == 0) return;
    int k = --history.count;
    int x = history.cells[k].x;
    int y = history.cells[k].y;
    int c = cellIndex(x, y);
    if (game.ownPuzzle == 1) game.ownGiven[c] = 0;
    // Erasing may have left the record's cell empty or refilled it with another digit, so the
    // flags cleared are those of the digit that stands there now; otherwise a digit would stay
    // flagged with none on the board and be refused for the rest of the game.
    char standing = game.engine.board[c];
    if (standing != ' ') setPresence(game, x, y, standing - '1', 0);
    game.engine.board[c] = ' ';
    refreshAutomaticMarks(game);
    if (k >= 1) {
        game.cursorX = history.cells[k - 1].x;
        game.cursorY = history.cells[k - 1].y;
    }
    playEffect(game, audio, kSoundUndo);
}

void redoMove(GameState& game, platform::Audio& audio) {
    MoveHistory& history = game.history;
    if (history.count >= kRedoLimit) return;
    int k = history.count;
    char digit = history.digits[k];
    if (digit < '1' || digit > '9') return;
    int x = history.cells[k].x;
    int y = history.cells[k].y;
    int c = cellIndex(x, y);
    // A filled cell is left alone: writing over it would keep the old digit's flags set.
    if (game.engine.board[c] != ' ') return;
    if (game.ownPuzzle == 1) game.ownGiven[c] = 1;
    setPresence(game, x, y, digit - '1', 1);
    game.engine.board[c] = digit;
    refreshAutomaticMarks(game);
    game.cursorX = x;
    game.cursorY = y;
    ++history.count;
    playEffect(game, audio, kSoundRedo);
}

}  // namespace play
