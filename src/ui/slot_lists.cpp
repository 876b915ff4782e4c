// SPDX-License-Identifier: MIT
// The save and load lists and choosing a slot.
#include "ui/slot_lists.h"

#include "platform/files.h"
#include "platform/input.h"
#include "play/dialog_list.h"
#include "play/operations.h"
#include "play/saved_games.h"
#include "ui/message_box.h"
#include "ui/screen_layout.h"

namespace ui {
namespace {

using namespace layout;

// The tap area of the ten lines (inclusive); a tap there never reaches the OK button.
constexpr int kLinesLeft = 28, kLinesRight = 155;
constexpr int kLinesTop = kListBarTop, kLinesBottom = kListBarTop + 10 * kBoxLineHeight - 1;

// The remainder of a negative number is negative in C++, hence the second addition and remainder:
// with ten slots, one line up from 0 gives -1, then 9, and one down from 9 gives 0.
void moveHighlight(ViewState& view, int lines) {
    view.slotIndex =
        ((view.slotIndex + lines) % play::kSlotCount + play::kSlotCount) % play::kSlotCount;
}

// A save that fails changes nothing on screen; the reason goes to standard error.
void saveIntoSlot(const play::GameState& game, int slot) {
    // The save is tried first; the other two tests only decide whether its failure is reported, so
    // a solved game or an unreadable slot stays silent.
    if (play::saveGame(game, slot) != 1 && game.solved != 1 && !play::isUnreadable(game, slot))
        platform::reportSaveFailure();
}

// On the save list an occupied slot only opens the warning, whose Yes leads to overwriteSlot,
// while a free one is saved at once and the list stays open. Any other DialogId loads, and a
// failed load leaves the list as it was.
void chooseSlot(ScreenContext& context) {
    play::GameState& game = context.game;
    play::SharedState& shared = context.game.shared;
    const int slot = context.view.slotIndex + 1;
    if (slot < 1 || slot > play::kSlotCount) return;  // slot 0 would be the game at exit
    if (shared.DialogId == play::kSaveList) {
        if (play::slotExists(slot) == 1) shared.DialogId = play::kOverwriteWarning;
        else saveIntoSlot(game, slot);
    } else if (play::loadGame(game, slot) == 1) {
        // Read only after loadGame has succeeded, so the request names the theme that shared holds
        // once the game is loaded.
        context.requests.applyTheme = shared.themeIndex;
        play::closeDialog(game);
    }
}

}  // namespace

void drawSlotList(const DrawContext& context) {
    char text[play::kDialogTextSize];
    play::buildSlotList(text);
    const bool saving = context.game.shared.DialogId == play::kSaveList;
    drawMessageBox(context, text, saving ? "Save!game" : "Load!game", BoxButtons::Ok);
}

void handleSlotListKey(ScreenContext& context, int code) {
    switch (code) {
    case platform::kKeyUp: moveHighlight(context.view, -1); break;
    case platform::kKeyDown: moveHighlight(context.view, 1); break;
    case platform::kKeySelect:
    case platform::kKeyApp1: chooseSlot(context); break;
    case platform::kKeyBack:
    case platform::kKeyApp2: play::closeDialog(context.game); break;
    default: break;
    }
}

void handleSlotListTap(ScreenContext& context, int x, int y) {
    ViewState& view = context.view;
    if (x >= kLinesLeft && x <= kLinesRight && y >= kLinesTop && y <= kLinesBottom) {
        const int line = (y - kLinesTop) / kBoxLineHeight;
        // The first tap on a line only highlights it and a second one chooses it. A tap at y = 95
        // gives (95 - 72) / 11 = 2, the third line.
        if (line != view.slotIndex) view.slotIndex = line;
        else chooseSlot(context);
    } else if (buttonAt(BoxButtons::Ok, x, y) == BoxButton::Yes) {
        // OK only closes the list, whereas the select key chooses the highlighted slot.
        play::closeDialog(context.game);
    }
}

void handleSlotListWheel(ScreenContext& context, int steps) {
    moveHighlight(context.view, steps < 0 ? 1 : -1);
}

// Saves directly, since going through chooseSlot would find the slot occupied and raise the
// warning again.
void overwriteSlot(ScreenContext& context) {
    const int slot = context.view.slotIndex + 1;
    if (slot >= 1 && slot <= play::kSlotCount) saveIntoSlot(context.game, slot);
    context.game.shared.DialogId = play::kSaveList;
}

}  // namespace ui
