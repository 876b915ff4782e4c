// SPDX-License-Identifier: MIT
// The dialog table: for each DialogId, the box or dialog drawn and where its answers lead.
#include "ui/dialogs.h"

#include "platform/input.h"
#include "play/dialogs.h"
#include "play/operations.h"
#include "play/statistics.h"
#include "ui/dialog_texts.h"
#include "ui/message_box.h"
#include "ui/name_entry.h"
#include "ui/slot_lists.h"
#include "ui/statistics_dialog.h"

namespace ui {
namespace {

// The boxes with a fixed text, and their buttons; a null title shows "Morvane".
struct FixedBox {
    int16_t dialog;
    const char* title;
    const char* text;
    BoxButtons buttons;
};
const FixedBox fixedBoxes[] = {
    {play::kConfirmSolve, "Confirm", kConfirmSolveText, BoxButtons::YesNo},
    {play::kInvalidPuzzle, nullptr, kInvalidPuzzleText, BoxButtons::Ok},
    {play::kAutoMarksNotice, "AutoMark", kAutoMarksNoticeText, BoxButtons::Ok},
    {play::kHelpBox, "Help", kHelpText, BoxButtons::Ok},
    {play::kAboutBox, "About", kAboutText, BoxButtons::Ok},
    {play::kConfirmQuit, "Confirm", kConfirmQuitText, BoxButtons::YesNo},
    {play::kOverwriteWarning, "Warning", kOverwriteWarningText, BoxButtons::YesNo},
};

const FixedBox* fixedBoxOf(int dialog) {
    for (const FixedBox& box : fixedBoxes) {
        if (box.dialog == dialog) return &box;
    }
    return nullptr;
}

// The boxes answered here: the fixed ones, "Well Done" and the grade message. The slot lists,
// the statistics and the best-time dialog take their own input.
bool isAnsweredBox(int dialog) {
    return dialog == play::kWellDoneBox || dialog == play::kGradeMessage ||
           dialog == play::kFileNotice || fixedBoxOf(dialog) != nullptr;
}

BoxButtons buttonsOf(int dialog) {
    const FixedBox* box = fixedBoxOf(dialog);
    return box != nullptr ? box->buttons : BoxButtons::Ok;
}

// Select is always Yes (or OK); Back is No in a Yes/No box but OK in an OK box. The
// application keys answer only Yes/No boxes, and the "Well Done" box, which every answer
// leaves through a new game.
BoxButton keyAnswer(int dialog, int code) {
    const bool yesNo = buttonsOf(dialog) == BoxButtons::YesNo;
    switch (code) {
    case platform::kKeySelect: return BoxButton::Yes;
    case platform::kKeyBack: return yesNo ? BoxButton::No : BoxButton::Yes;
    case platform::kKeyApp1:
        return yesNo || dialog == play::kWellDoneBox ? BoxButton::Yes : BoxButton::None;
    case platform::kKeyApp2:
        return dialog == play::kWellDoneBox ? BoxButton::Yes
               : yesNo                      ? BoxButton::No
                                            : BoxButton::None;
    default: return BoxButton::None;
    }
}

void answer(ScreenContext& context, int dialog, BoxButton answer) {
    play::GameState& game = context.game;
    if (answer == BoxButton::None) return;
    const bool yes = answer == BoxButton::Yes;
    switch (dialog) {
    case play::kWellDoneBox: play::requestNewGame(game); break;
    case play::kConfirmSolve:
        if (yes) {
            game.scoresOff = 1;
            play::toggleSolution(game);
        }
        play::closeDialog(game);
        break;
    case play::kConfirmQuit:
        if (yes) context.requests.quit = true;  // the program ends on the next frame, saving
        else play::closeDialog(game);
        break;
    case play::kOverwriteWarning:
        if (yes) overwriteSlot(context);
        else context.game.shared.DialogId = play::kSaveList;
        break;
    default:  // the OK boxes
        play::closeDialog(game);
        break;
    }
}

}  // namespace

void drawDialog(ScreenContext& context) {
    const int dialog = context.game.shared.DialogId;
    char text[play::kDialogTextSize];
    switch (dialog) {
    case play::kNoDialog: return;
    case play::kWellDoneBox:
        play::buildWellDoneText(context.game, text);
        drawMessageBox(context, text, "Congratulation", BoxButtons::Ok);
        return;
    case play::kGradeMessage:
        buildGradeText(context.game.engine, text);
        drawMessageBox(context, text, nullptr, BoxButtons::Ok);
        return;
    case play::kFileNotice:
        drawMessageBox(context, context.game.shared.noticeText, "Warning", BoxButtons::Ok);
        return;
    case play::kInvalidPuzzle:
        if (context.game.shared.importRefusal[0] == '\0') break;
        buildImportRefusalText(context.game.shared.importRefusal, text);
        drawMessageBox(context, text, nullptr, BoxButtons::Ok);
        return;
    case play::kSaveList:
    case play::kLoadList: drawSlotList(context); return;
    case play::kStatisticsDialog: drawStatisticsDialog(context); return;
    case play::kNewBestTimeDialog: drawBestTimeDialog(context); return;
    default: break;
    }
    if (const FixedBox* box = fixedBoxOf(dialog))
        drawMessageBox(context, box->text, box->title, box->buttons);
}

void handleDialogKey(ScreenContext& context, int code) {
    const int dialog = context.game.shared.DialogId;
    if (dialog == play::kSaveList || dialog == play::kLoadList) handleSlotListKey(context, code);
    else if (dialog == play::kStatisticsDialog) handleStatisticsKey(context, code);
    else if (dialog == play::kNewBestTimeDialog) handleNameEntryKey(context, code);
    else if (isAnsweredBox(dialog)) answer(context, dialog, keyAnswer(dialog, code));
}

void handleDialogTap(ScreenContext& context, int x, int y) {
    const int dialog = context.game.shared.DialogId;
    if (dialog == play::kSaveList || dialog == play::kLoadList) handleSlotListTap(context, x, y);
    else if (dialog == play::kStatisticsDialog) handleStatisticsTap(context, x, y);
    else if (dialog == play::kNewBestTimeDialog) handleNameEntryTap(context, x, y);
    else if (isAnsweredBox(dialog)) answer(context, dialog, buttonAt(buttonsOf(dialog), x, y));
}

// Only the slot lists take the wheel; elsewhere the turn is dropped with the frame's input.
void handleDialogWheel(ScreenContext& context, int steps) {
    const int dialog = context.game.shared.DialogId;
    if (dialog == play::kSaveList || dialog == play::kLoadList) handleSlotListWheel(context, steps);
}

}  // namespace ui
