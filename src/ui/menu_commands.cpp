// SPDX-License-Identifier: MIT
// The menu's commands: new games, the editing commands, the options with the assists, the themes
// and the rows that open a dialog, each carried out by the action its table line names.
#include "ui/menu_commands.h"

#include "play/dialog_list.h"
#include "play/operations.h"
#include "ui/assists.h"
#include "ui/player_commands.h"

namespace ui {
namespace {

uint8_t flipped(uint8_t flag) { return flag == 1 ? 0 : 1; }

// The entry's action; true when the menu is then to be closed.
bool runAction(ScreenContext& context, const MenuItem& item) {
    play::GameState& game = context.game;
    play::SharedState& shared = game.shared;
    switch (item.action) {
    case MenuAction::NewGame:
        game.level = item.value;
        play::requestNewGame(game);  // takes the menu down itself
        return false;
    case MenuAction::CreateOwn:
        // The empty grid is set up by the next frame; until then the screen stays white.
        game.gameReady = 0;
        game.ownPuzzle = 1;
        context.view.newGameNotice = 1;
        return true;
    case MenuAction::Undo: command::undo(context); return true;
    case MenuAction::Redo: command::redo(context); return true;
    case MenuAction::Mark: command::togglePencil(context); return true;
    case MenuAction::Hints:
        if (game.solutionShown != 1) play::showFirstWrong(game);
        return true;
    case MenuAction::Solve:
        // Revealing the solution turns scores off, so a scored game asks first, once.
        if (game.ownPuzzle == 1 || game.scoresOff == 1) play::toggleSolution(game);
        else shared.DialogId = play::kConfirmSolve;
        return true;
    case MenuAction::Statistics: shared.DialogId = play::kStatisticsDialog; return true;
    case MenuAction::AutoMarks:
        game.autoMarks = flipped(game.autoMarks);  // reaches the marks at the next new game
        shared.DialogId = play::kAutoMarksNotice;
        return true;
    case MenuAction::SoundEffects: game.soundOn = flipped(game.soundOn); return true;
    case MenuAction::SameDigits: toggleSameDigits(game); return true;
    case MenuAction::Conflicts: toggleConflicts(game); return true;
    case MenuAction::Theme: context.requests.applyTheme = item.value; return true;
    case MenuAction::ShowDialog: shared.DialogId = item.value; return false;
    case MenuAction::Nothing:
    case MenuAction::OpenSubmenu: return false;
    }
    return false;
}

}  // namespace

void runMenuRow(ScreenContext& context, int row) {
    if (row < 1 || row > kMenuRowCount) return;
    runAction(context, mainMenu[row - 1]);
}

void runSubmenuEntry(ScreenContext& context, int submenu, int entry) {
    const Submenu* menu = submenuOf(submenu);
    if (menu == nullptr || entry < 1 || entry > menu->count) return;
    if (runAction(context, menu->items[entry - 1])) play::closeMenu(context.game);
}

}  // namespace ui
