// SPDX-License-Identifier: MIT
// Reading and checking a puzzle line; rows, columns and boxes in the engine's sense.
#include "cli/puzzle_line.h"

#include "engine/sudoku.h"

namespace cli {

namespace {

// Turns a line of text into the engine's 81 board characters and a board back into text.
// readPuzzleLine drops a trailing carriage return, translates the characters, then looks for
// repeated digits, and the first step that fails supplies the reason. isSkippedLine is a separate
// question to ask beforehand, since readPuzzleLine refuses a blank line for its length.
constexpr int kCells = 81;

bool readCharacters(std::string_view line, char (&board)[81], std::string& reason) {
    if (line.size() != kCells) {
        reason = "expected 81 characters, got " + std::to_string(line.size());
        return false;
    }
    for (int i = 0; i < kCells; ++i) {
        char c = line[i];
        if (c == '.' || c == '0') {
            board[i] = ' ';
        } else if (c >= '1' && c <= '9') {
            board[i] = c;
        } else {
            reason = "character " + std::to_string(i) + " is not 1-9, '.' or '0'";
            return false;
        }
    }
    return true;
}

// The first cell that repeats a digit of an earlier cell in one of the three units.
bool checkRepeats(const char (&board)[81], std::string& reason) {
    static const char* const unitNames[3] = {"row", "column", "box"};
    engine::RepeatedDigit repeat;
    if (!engine::hasRepeatedDigit(board, &repeat)) return true;
    reason = "digit " + std::string(1, board[repeat.cell]) + " repeats in " +
             unitNames[repeat.unitKind] + " " + std::to_string(repeat.unit) + " (cells " +
             std::to_string(repeat.firstCell) + " and " + std::to_string(repeat.cell) + ")";
    return false;
}

}  // namespace

bool readPuzzleLine(std::string_view line, char (&board)[81], std::string& reason) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The order matters: checkRepeats reads all 81 cells, and a refusal by readCharacters can
    // leave the board partly written.
    return readCharacters(line, board, reason) && checkRepeats(board, reason);
}

bool isSkippedLine(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t\r");
    // An empty line also yields npos, so line[0] is read only when a character exists. The '#'
    // must come first: " # note" is not skipped.
    return first == std::string_view::npos || line[0] == '#';
}

std::string boardText(const char (&board)[81]) {
    std::string text(kCells, '.');
    for (int i = 0; i < kCells; ++i) {
        if (board[i] >= '1' && board[i] <= '9') text[i] = board[i];
    }
    return text;
}

}  // namespace cli
