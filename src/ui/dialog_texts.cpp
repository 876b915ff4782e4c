// SPDX-License-Identifier: MIT
// The Help and About texts, and the grade message of a checked typed-in puzzle.
#include "ui/dialog_texts.h"

#include <cstdio>
#include <string>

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

void buildImportRefusalText(const char* reason, char (&text)[play::kDialogTextSize]) {
    // As wide as the widest line of the fixed texts, and as many lines as fit under the two.
    constexpr size_t kLineWidth = 36;
    constexpr int kMostLines = 4;
    std::string said = reason;
    const size_t expected = said.find("; expected");
    if (expected != std::string::npos) said.resize(expected);
    std::string wrapped;
    size_t lineStart = 0;
    int lines = 1;
    size_t at = 0;
    while (at < said.size() && lines <= kMostLines) {
        size_t wordEnd = said.find(' ', at);
        if (wordEnd == std::string::npos) wordEnd = said.size();
        std::string word = said.substr(at, wordEnd - at);
        if (word.size() > kLineWidth) word = word.substr(word.size() - kLineWidth);  // a path's end
        const size_t lineLength = wrapped.size() - lineStart;
        if (lineLength > 0 && lineLength + 1 + word.size() > kLineWidth) {
            if (++lines > kMostLines) break;
            wrapped += "\r\n";
            lineStart = wrapped.size();
        } else if (lineLength > 0) {
            wrapped += ' ';
        }
        wrapped += word;
        at = wordEnd + 1;
    }
    if (at < said.size()) wrapped += "...";
    std::snprintf(text, sizeof text, "%s\r\n\r\n%s", kInvalidPuzzleText, wrapped.c_str());
}

}  // namespace ui
