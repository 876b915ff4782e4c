// SPDX-License-Identifier: MIT
// The keys of the game screen: the cursor, the digit bar, the menu and pencil mode.
#include "platform/input.h"
#include "play/effects.h"
#include "play/operations.h"
#include "ui/assists.h"
#include "ui/player_commands.h"
#include "ui/input_step.h"

namespace ui {
namespace {

// Select on the active digit bar: the chosen digit into an empty cursor cell, or the cursor
// cell's digit erased.
void applyDigitChoice(ScreenContext& context) {
    play::GameState& game = context.game;
    const int choice = context.view.digitChoice;
    if (game.engine.board[play::cellIndex(game.cursorX, game.cursorY)] == ' ') {
        // The frame drew the bar before this input step, so the choice is 0..8; anything else
        // would index past the marks.
        if (choice >= 0 && choice <= 8) command::enter(context, game.cursorX, game.cursorY, choice);
    } else {
        command::erase(context, game.cursorX, game.cursorY);
    }
}

}  // namespace

void handleGameKey(ScreenContext& context, int code) {
    play::GameState& game = context.game;
    ViewState& view = context.view;
    if (handleAssistKey(game, view, code)) return;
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
    case platform::kKeyApp2: command::togglePencil(context); break;
    default: break;
    }
}

}  // namespace ui
