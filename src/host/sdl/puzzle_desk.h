// SPDX-License-Identifier: MIT
// The window's puzzles in and out: Ctrl+V pastes one from the clipboard, a text file (or text)
// dropped on the window is opened, and Ctrl+C copies the givens of the game in progress as a
// line.
#pragma once

#include <functional>
#include <string>

#include "play/puzzle_text.h"

namespace desktop {

struct PuzzleDesk {
    // Hands a puzzle to the game; null for a text that held none (the game shows its refusal).
    std::function<void(const play::Givens*, const std::string& reason)> bringIn;
    // The givens line of the game in progress; empty when there is none.
    std::function<std::string()> givensLine;
};

// The first puzzle of the clipboard's text, or of the file; why there is none goes to standard
// error as well.
void pasteFromClipboard(const PuzzleDesk& desk);
void openDroppedFile(const PuzzleDesk& desk, const char* path);
void takeDroppedText(const PuzzleDesk& desk, const char* text);  // text dragged onto the window
void takeSentPuzzle(const PuzzleDesk& desk, const char* text);   // a second start's --puzzle
void copyToClipboard(const PuzzleDesk& desk);

}  // namespace desktop
