// SPDX-License-Identifier: MIT
// The input step: the jog wheel, then one typed character (on the board, or into the name of
// the best-time dialog), then the first button event, then the stylus. Whatever acts clears the
// rest of the frame's input, so one frame acts once.
#include "ui/input_step.h"

#include "platform/input.h"
#include "play/dialog_list.h"
#include "play/operations.h"
#include "ui/assists.h"
#include "ui/player_commands.h"
#include "ui/dialog_table.h"
#include "ui/menu.h"
#include "ui/name_entry.h"

namespace ui {
namespace {

bool isDialogOpen(const play::GameState& game) { return play::isDialogShown(game.shared.DialogId); }
bool isGameScreen(const ScreenContext& context) {
    return !isDialogOpen(context.game) && context.view.menuOpen == 0;
}

void turnWheel(ScreenContext& context, int steps) {
    play::GameState& game = context.game;
    if (isDialogOpen(game)) {
        handleDialogWheel(context, steps);
    } else if (context.view.menuOpen == 0) {
        if (isPaused(context.view)) resumeGame(context.view);
        else if (context.view.digitBarActive == 1) context.view.digitBarActive = 0;
        else play::moveCursor(game, steps < 0 ? play::Right : play::Left);
    }
}

// The keypad: '0' erases, '1'..'9' enter, '*' undoes and '#' redoes. False for any other
// character, which leaves the rest of the input pending.
bool typeCharacter(ScreenContext& context, int character) {
    play::GameState& game = context.game;
    if (isPaused(context.view)) resumeGame(context.view);  // any key only resumes
    else if (character == '0') command::erase(context, game.cursorX, game.cursorY);
    else if (character >= '1' && character <= '9')
        command::enter(context, game.cursorX, game.cursorY, character - '1');
    else if (character == '*') command::undo(context);
    else if (character == '#') command::redo(context);
    else return false;
    return true;
}

// The best-time dialog takes a typed character into the name as its on-screen key would.
// False where no dialog takes it, which leaves the rest of the input pending.
bool typeIntoDialog(play::GameState& game, int character) {
    return game.shared.DialogId == play::kNewBestTimeDialog && typeNameCharacter(game, character);
}

}  // namespace

void handleInput(ScreenContext& context) {
    play::GameState& game = context.game;
    platform::InputState& input = context.modules.input;

    if (int steps = platform::takeWheelSteps(input); steps != 0) {
        platform::clearInput(input);
        turnWheel(context, steps);
        return;
    }

    if (int character = platform::takeChar(input); character != 0) {
        if (isGameScreen(context) ? typeCharacter(context, character)
                                  : typeIntoDialog(game, character)) {
            platform::clearInput(input);
            return;
        }
    }

    if (platform::KeyEvent event; platform::takeKeyEvent(input, event)) {
        platform::clearInput(input);
        if (event.kind != platform::kKeyPress) return;  // holding a key never repeats it
        if (isDialogOpen(game)) handleDialogKey(context, event.code);
        else if (context.view.menuOpen == 1) handleMenuKey(context, event.code);
        else handleGameKey(context, event.code);
        return;
    }

    if (platform::isPenDown(input)) {
        int x = 0, y = 0;
        platform::getPenPosition(input, x, y);
        platform::clearInput(input);  // one touch acts once, however long it is held
        if (isDialogOpen(game)) {
            handleDialogTap(context, x, y);
            return;
        }
        tapMenuButton(context, x, y);
        if (context.view.menuOpen == 1) handleMenuTap(context, x, y);
        else handleGameTap(context, x, y);
    }
}

}  // namespace ui
