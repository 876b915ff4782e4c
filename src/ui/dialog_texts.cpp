// SPDX-License-Identifier: MIT
// The Help and About texts, and the grade message of a checked typed-in puzzle.
#include "ui/dialog_texts.h"

#include <cstdio>

#include "engine/sudoku.h"

namespace ui {

// The game has no web page; its help is the README beside it and the --help of the program.
const char* const kHelpText =
    "Basic rules for Sudoku:\r\nFill in the game board so that the \r\n"
    "numbers 1 - 9 occur exactly once\r\nin each row, column, 3x3 region.\r\n\r\n"
    "for more help infomation, please visit:\r\n"
    "man morvane, or morvane --help\r\n";

const char* const kAboutText = "Morvane " MORVANE_VERSION
                               "\r\n"
                               "Sudoku for one player.\r\n\r\n"
                               "Documentation: morvane --help\r\n";

const char* gradeName(const engine::SudokuEngine& engine) {
    return play::levelNames[engine::gradeOfScore(engine.difficultyScore())];
}

void buildGradeText(const engine::SudokuEngine& engine, char (&text)[play::kDialogTextSize]) {
    std::snprintf(text, sizeof text,
                  "New puzzle generated successful!\r\nThis puzzle's level is '%s'.\r\n",
                  gradeName(engine));
}

}  // namespace ui
