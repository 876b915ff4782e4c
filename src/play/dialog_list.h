// SPDX-License-Identifier: MIT
// The values of DialogId: which box or dialog the game screen shows over the board, and the
// list of them. The numbers are kept as they are, since the tests and the headless dump speak
// them. A new dialog is its value, its line in kDialogs and its line in the screen's table
// (ui/dialog_table.cpp), which the build holds to this list.
#pragma once

#include <cstdint>
#include <iterator>

namespace play {

enum Dialog : int16_t {
    kNoDialog = 0,
    kWellDoneBox = 1,    // the puzzle is solved; any answer deals the next game
    kConfirmSolve = 3,   // "Solve" asks once per game before it turns scores off
    kGradeMessage = 4,   // a typed-in puzzle has exactly one solution
    kInvalidPuzzle = 5,  // a typed-in puzzle has none, several, or the check gave up
    kSaveList = 6,
    kLoadList = 7,
    kAutoMarksNotice = 8,  // the option takes effect at the next new game
    kHelpBox = 9,
    kAboutBox = 10,
    kConfirmQuit = 14,
    kStatisticsDialog = 15,
    kNewBestTimeDialog = 17,  // name entry on the on-screen keyboard
    kOverwriteWarning = 18,   // saving over an existing slot file
    kFileNotice = 19,         // a save file was set aside, unreadable, or could not be saved
};

struct DialogKind {
    Dialog id;
    bool stopsClock;  // the game clock stands while it is shown
};

// Every dialog, in the order of their values.
inline constexpr DialogKind kDialogs[] = {
    {kWellDoneBox, true},      {kConfirmSolve, true},     {kGradeMessage, true},
    {kInvalidPuzzle, true},    {kSaveList, true},         {kLoadList, true},
    {kAutoMarksNotice, true},  {kHelpBox, true},          {kAboutBox, true},
    {kConfirmQuit, true},      {kStatisticsDialog, true}, {kNewBestTimeDialog, true},
    {kOverwriteWarning, true}, {kFileNotice, true},
};
constexpr int kDialogCount = static_cast<int>(std::size(kDialogs));

// The entry of DialogId `id` in kDialogs; null for kNoDialog and for a value that names none.
constexpr const DialogKind* dialogKindOf(int id) {
    for (const DialogKind& kind : kDialogs)
        if (kind.id == id) return &kind;
    return nullptr;
}
// Whether DialogId names a dialog that the game screen draws.
constexpr bool isDialogShown(int id) { return dialogKindOf(id) != nullptr; }
// Whether the game clock stands while DialogId is shown.
constexpr bool stopsClock(int id) {
    const DialogKind* kind = dialogKindOf(id);
    return kind != nullptr && kind->stopsClock;
}

}  // namespace play
