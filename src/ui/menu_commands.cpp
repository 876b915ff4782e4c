// The menu's commands: new games, the editing commands, the two options, the themes and the
// rows that open a dialog.
#include "ui/menu_commands.h"

#include "platform/draw.h"
#include "play/dialogs.h"
#include "play/effects.h"
#include "play/operations.h"
#include "ui/theme.h"

namespace ui {
namespace {

constexpr int32_t kButtonFlashFrames = 6;  // the Undo or Redo button shows pressed this long
constexpr platform::Color kWhite = 0xFFFFFF;

uint8_t flipped(uint8_t flag) { return flag == 1 ? 0 : 1; }

void runLevelEntry(ScreenContext& context, int entry) {
    play::GameState& game = context.game;
    if (entry >= 1 && entry <= play::kLevelCount) {
        game.level = entry - 1;
        play::requestNewGame(game, context.screen(), context.images.introFont);
    } else if (entry == kCreateOwnEntry) {
        // The empty grid is set up by the next frame; until then the screen stays white.
        game.gameReady = 0;
        game.ownPuzzle = 1;
        platform::fillRect(context.screen(),
                           {0, 0, platform::kBackBufferWidth, platform::kBackBufferHeight}, kWhite);
        closeMenu(game);
    }
}

void runEditEntry(ScreenContext& context, int entry) {
    play::GameState& game = context.game;
    play::SharedState& shared = context.game.shared;
    platform::Audio& audio = context.modules.audio;
    switch (entry) {
    case kUndoEntry:
        play::undoMove(game, audio);
        game.view.undoFlash = kButtonFlashFrames;
        break;
    case kRedoEntry:
        play::redoMove(game, audio);
        game.view.redoFlash = kButtonFlashFrames;
        break;
    case kMarkEntry:
        game.pencilMode = flipped(game.pencilMode);
        play::playEffect(game, audio, play::kSoundPencil);
        break;
    case kHintsEntry:
        if (game.solutionShown != 1) play::showFirstWrong(game);
        break;
    case kSolveEntry:
        // Revealing the solution turns scores off, so a scored game asks first, once.
        if (game.ownPuzzle == 1 || game.scoresOff == 1) play::toggleSolution(game);
        else shared.DialogId = play::kConfirmSolve;
        break;
    case kStatisticsEntry: shared.DialogId = play::kStatisticsDialog; break;
    default: return;
    }
    closeMenu(game);
}

void runOptionsEntry(ScreenContext& context, int entry) {
    play::GameState& game = context.game;
    play::SharedState& shared = context.game.shared;
    if (entry == kAutoMarksEntry) {
        game.autoMarks = flipped(game.autoMarks);  // reaches the marks at the next new game
        shared.DialogId = play::kAutoMarksNotice;
    } else if (entry == kSoundEffectsEntry) {
        game.soundOn = flipped(game.soundOn);
    } else {
        return;
    }
    closeMenu(game);
}

void runThemesEntry(ScreenContext& context, int entry) {
    if (entry < 1 || entry > kThemeCount) return;
    context.requests.applyTheme = static_cast<int16_t>(entry - 1);
    closeMenu(context.game);
}

}  // namespace

bool opensSubmenu(int row) {
    return row == kNewGameRow || row == kEditRow || row == kOptionsRow || row == kThemesRow;
}

void closeMenu(play::GameState& game) {
    game.view.menuOpen = 0;
    game.view.openSubmenu = 0;
    game.view.submenuItem = 0;
}

void runMenuRow(ScreenContext& context, int row) {
    play::SharedState& shared = context.game.shared;
    switch (row) {
    case kSaveRow: shared.DialogId = play::kSaveList; break;
    case kLoadRow: shared.DialogId = play::kLoadList; break;
    case kHelpRow: shared.DialogId = play::kHelpBox; break;
    case kAboutRow: shared.DialogId = play::kAboutBox; break;
    case kExitRow: shared.DialogId = play::kConfirmQuit; break;
    default: break;
    }
}

void runSubmenuEntry(ScreenContext& context, int submenu, int entry) {
    switch (submenu) {
    case kNewGameRow: runLevelEntry(context, entry); break;
    case kEditRow: runEditEntry(context, entry); break;
    case kOptionsRow: runOptionsEntry(context, entry); break;
    case kThemesRow: runThemesEntry(context, entry); break;
    default: break;
    }
}

}  // namespace ui
