// The keys of the game screen: the cursor, the digit bar, the menu and pencil mode.
#include "engine/sudoku.h"
#include "platform/input.h"
#include "play/effects.h"
#include "play/operations.h"
#include "ui/input.h"

namespace ui {
namespace {

// Select on the active digit bar: the chosen digit into an empty cursor cell, or the cursor
// cell's digit erased.
void applyDigitChoice(ScreenContext& context) {
    play::GameState& game = context.game;
    platform::Audio& audio = context.modules.audio;
    const int cell = game.cursorX * 9 + game.cursorY;
    const int choice = game.view.digitChoice;
    if (game.engine.board[cell] == ' ') {
        // The frame drew the bar before this input step, so the choice is 0..8; anything else
        // would index past the marks.
        if (choice >= 0 && choice <= 8)
            play::enterDigit(game, audio, game.cursorX, game.cursorY, choice);
    } else {
        play::eraseDigit(game, audio, game.cursorX, game.cursorY);
    }
    if (game.manualMarks != 1) play::refreshMarks(game);
}

}  // namespace

void handleGameKey(ScreenContext& context, int code) {
    play::GameState& game = context.game;
    play::ViewState& view = game.view;
    switch (code) {
    case platform::kKeyUp:
        view.digitBarActive = 0;
        play::moveCursor(game, play::Up);
        break;
    case platform::kKeyDown:
        view.digitBarActive = 0;
        play::moveCursor(game, play::Down);
        break;
    case platform::kKeyLeft:
        if (view.digitBarActive == 1)
            view.digitChoice = view.digitChoice <= 0 ? 8 : view.digitChoice - 1;
        else play::moveCursor(game, play::Left);
        break;
    case platform::kKeyRight:
        if (view.digitBarActive == 1)
            view.digitChoice = view.digitChoice >= 8 ? 0 : view.digitChoice + 1;
        else play::moveCursor(game, play::Right);
        break;
    case platform::kKeySelect:
        if (view.digitBarActive == 0) {
            view.digitBarActive = 1;
            view.digitBarZoom = 8;
            play::playEffect(game, context.modules.audio, play::kSoundPencil);
        } else {
            applyDigitChoice(context);
            view.digitBarActive = 0;
        }
        break;
    case platform::kKeyBack: view.digitBarActive = 0; break;
    case platform::kKeyApp1:
        view.menuOpen = 1;
        view.menuItem = 1;
        break;
    case platform::kKeyApp2:
        game.pencilMode = game.pencilMode == 1 ? 0 : 1;
        play::playEffect(game, context.modules.audio, play::kSoundPencil);
        break;
    default: break;
    }
}

}  // namespace ui
