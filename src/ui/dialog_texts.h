// SPDX-License-Identifier: MIT
// The texts of the message boxes: the fixed ones, and the grade message built from the last
// check of a typed-in puzzle. Line breaks are "\r\n"; every line fits the panel.
#pragma once

#include "play/statistics.h"

namespace ui {

inline constexpr const char* kConfirmSolveText =
    "Puzzle scores will not be recorded if\r\nyou choose 'yes', are you sure?";
inline constexpr const char* kInvalidPuzzleText = "Invalid sudoku puzzle!\r\nplease try again.";
inline constexpr const char* kAutoMarksNoticeText =
    "Notice:\r\nThis option change will come into\r\neffect in next new game.";
inline constexpr const char* kConfirmQuitText = "Are you sure to quit game?";
inline constexpr const char* kOverwriteWarningText =
    "Are you sure to overwrite the\r\nexisted save file?";

extern const char* const kHelpText;
extern const char* const kAboutText;  // the program's name and version, where its help is

// The level the last solve grades the typed-in puzzle at: its score / 10, at most "Impossible".
const char* gradeName(const engine::SudokuEngine& engine);
// "New puzzle generated successful!" with the grade name.
void buildGradeText(const engine::SudokuEngine& engine, char (&text)[play::kDialogTextSize]);
// "Invalid sudoku puzzle!" for a puzzle brought in, with what was wrong under it in the words
// the reader said it in: the reason up to its "; expected ...", wrapped to the panel.
void buildImportRefusalText(const char* reason, char (&text)[play::kDialogTextSize]);

}  // namespace ui
