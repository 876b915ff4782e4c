// SPDX-License-Identifier: MIT
// The dialog table: for each DialogId, the box or dialog drawn and where its keys, taps and
// wheel steps go.
#include "ui/dialog_table.h"

#include <iterator>

#include "platform/input.h"
#include "play/dialog_list.h"
#include "play/operations.h"
#include "play/statistics.h"
#include "ui/dialog_texts.h"
#include "ui/message_box.h"
#include "ui/name_entry.h"
#include "ui/slot_lists.h"
#include "ui/statistics_dialog.h"

namespace ui {
namespace {

// One line per dialog. A message box has its title (null shows "Morvane"), its fixed text (by
// the address of its constant, null for the boxes whose text is made when drawn) and its
// buttons; a null wheel drops the turn with
// the frame's input.
struct DialogEntry {
    int16_t id;
    void (*draw)(const DrawContext& context, const DialogEntry& entry);
    void (*key)(ScreenContext& context, const DialogEntry& entry, int code);
    void (*tap)(ScreenContext& context, const DialogEntry& entry, int x, int y);
    void (*wheel)(ScreenContext& context, int steps);
    const char* title = nullptr;
    const char* const* text = nullptr;
    BoxButtons buttons = BoxButtons::Ok;
};

// Select is always Yes (or OK); Back is No in a Yes/No box but OK in an OK box. The
// application keys answer only Yes/No boxes, and the "Well Done" box, which every answer
// leaves through a new game.
BoxButton keyAnswer(const DialogEntry& box, int code) {
    const bool yesNo = box.buttons == BoxButtons::YesNo;
    const bool wellDone = box.id == play::kWellDoneBox;
    switch (code) {
    case platform::kKeySelect: return BoxButton::Yes;
    case platform::kKeyBack: return yesNo ? BoxButton::No : BoxButton::Yes;
    case platform::kKeyApp1: return yesNo || wellDone ? BoxButton::Yes : BoxButton::None;
    case platform::kKeyApp2:
        return wellDone ? BoxButton::Yes : yesNo ? BoxButton::No : BoxButton::None;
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

// The message boxes' drawing and answers.
void drawBox(const DrawContext& context, const DialogEntry& box) {
    drawMessageBox(context, *box.text, box.title, box.buttons);
}
void drawWellDone(const DrawContext& context, const DialogEntry& box) {
    char text[play::kDialogTextSize];
    play::buildWellDoneText(context.game, text);
    drawMessageBox(context, text, box.title, box.buttons);
}
void drawGrade(const DrawContext& context, const DialogEntry& box) {
    char text[play::kDialogTextSize];
    buildGradeText(context.game.engine, text);
    drawMessageBox(context, text, box.title, box.buttons);
}
// With the reason the reader gave, under the fixed text; without one, the fixed text alone.
void drawInvalidPuzzle(const DrawContext& context, const DialogEntry& box) {
    if (context.game.shared.importRefusal[0] == '\0') return drawBox(context, box);
    char text[play::kDialogTextSize];
    buildImportRefusalText(context.game.shared.importRefusal, text);
    drawMessageBox(context, text, box.title, box.buttons);
}
void drawNotice(const DrawContext& context, const DialogEntry& box) {
    drawMessageBox(context, context.game.shared.noticeText, box.title, box.buttons);
}
void boxKey(ScreenContext& context, const DialogEntry& box, int code) {
    answer(context, box.id, keyAnswer(box, code));
}
void boxTap(ScreenContext& context, const DialogEntry& box, int x, int y) {
    answer(context, box.id, buttonAt(box.buttons, x, y));
}

// The dialogs that take their own input.
void drawSlots(const DrawContext& context, const DialogEntry&) { drawSlotList(context); }
void slotsKey(ScreenContext& context, const DialogEntry&, int code) {
    handleSlotListKey(context, code);
}
void slotsTap(ScreenContext& context, const DialogEntry&, int x, int y) {
    handleSlotListTap(context, x, y);
}
void drawStatistics(const DrawContext& context, const DialogEntry&) {
    drawStatisticsDialog(context);
}
void statisticsKey(ScreenContext& context, const DialogEntry&, int code) {
    handleStatisticsKey(context, code);
}
void statisticsTap(ScreenContext& context, const DialogEntry&, int x, int y) {
    handleStatisticsTap(context, x, y);
}
void drawNameEntry(const DrawContext& context, const DialogEntry&) { drawBestTimeDialog(context); }
void nameEntryKey(ScreenContext& context, const DialogEntry&, int code) {
    handleNameEntryKey(context, code);
}
void nameEntryTap(ScreenContext& context, const DialogEntry&, int x, int y) {
    handleNameEntryTap(context, x, y);
}

using enum BoxButtons;
// In the order of play::kDialogs.
constexpr DialogEntry kDialogTable[] = {
    {play::kWellDoneBox, drawWellDone, boxKey, boxTap, nullptr, "Congratulation"},
    {play::kConfirmSolve, drawBox, boxKey, boxTap, nullptr, "Confirm", &kConfirmSolveText, YesNo},
    {play::kGradeMessage, drawGrade, boxKey, boxTap, nullptr},
    {play::kInvalidPuzzle, drawInvalidPuzzle, boxKey, boxTap, nullptr, nullptr,
     &kInvalidPuzzleText},
    {play::kSaveList, drawSlots, slotsKey, slotsTap, handleSlotListWheel},
    {play::kLoadList, drawSlots, slotsKey, slotsTap, handleSlotListWheel},
    {play::kAutoMarksNotice, drawBox, boxKey, boxTap, nullptr, "AutoMark", &kAutoMarksNoticeText},
    {play::kHelpBox, drawBox, boxKey, boxTap, nullptr, "Help", &kHelpText},
    {play::kAboutBox, drawBox, boxKey, boxTap, nullptr, "About", &kAboutText},
    {play::kConfirmQuit, drawBox, boxKey, boxTap, nullptr, "Confirm", &kConfirmQuitText, YesNo},
    {play::kStatisticsDialog, drawStatistics, statisticsKey, statisticsTap, nullptr},
    {play::kNewBestTimeDialog, drawNameEntry, nameEntryKey, nameEntryTap, nullptr},
    {play::kOverwriteWarning, drawBox, boxKey, boxTap, nullptr, "Warning", &kOverwriteWarningText,
     YesNo},
    {play::kFileNotice, drawNotice, boxKey, boxTap, nullptr, "Warning"},
};

constexpr bool coversEveryDialog() {
    if (std::size(kDialogTable) != std::size(play::kDialogs)) return false;
    for (size_t i = 0; i < std::size(kDialogTable); ++i)
        if (kDialogTable[i].id != play::kDialogs[i].id) return false;
    return true;
}
static_assert(coversEveryDialog(), "one line for each dialog of play::kDialogs, in its order");

const DialogEntry* entryOf(int dialog) {
    for (const DialogEntry& entry : kDialogTable)
        if (entry.id == dialog) return &entry;
    return nullptr;
}

}  // namespace

void drawDialog(const DrawContext& context) {
    if (const DialogEntry* entry = entryOf(context.game.shared.DialogId))
        entry->draw(context, *entry);
}

void handleDialogKey(ScreenContext& context, int code) {
    if (const DialogEntry* entry = entryOf(context.game.shared.DialogId))
        entry->key(context, *entry, code);
}

void handleDialogTap(ScreenContext& context, int x, int y) {
    if (const DialogEntry* entry = entryOf(context.game.shared.DialogId))
        entry->tap(context, *entry, x, y);
}

void handleDialogWheel(ScreenContext& context, int steps) {
    const DialogEntry* entry = entryOf(context.game.shared.DialogId);
    if (entry != nullptr && entry->wheel != nullptr) entry->wheel(context, steps);
}

}  // namespace ui
