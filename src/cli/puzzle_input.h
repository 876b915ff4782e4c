// SPDX-License-Identifier: MIT
// The puzzles of the named inputs (files, or "-" for standard input), one after another, in any
// format the game's import reads, and checked against the rules of Sudoku.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "play/puzzle_formats.h"

namespace cli {

// One puzzle of the input, or one thing in it that is none.
struct InputPuzzle {
    bool valid = false;
    std::string source;  // the file's name, or "standard input"
    int line = 0;        // from 1
    char board[81];      // when valid: the engine's board characters, ' ' or '1'..'9'
    char cells[81];      // when valid: the same in reading order
    std::string reason;  // when not: what was wrong and what was expected
};

class PuzzleInput {
public:
    // The inputs in order, "-" standard input; none means standard input. An input that cannot
    // be opened or read is named on `errors`.
    PuzzleInput(std::vector<std::string> names, std::ostream& errors);
    ~PuzzleInput();
    PuzzleInput(const PuzzleInput&) = delete;
    PuzzleInput& operator=(const PuzzleInput&) = delete;

    // The next puzzle, or refusal, into `puzzle`; false when every input is read.
    bool next(InputPuzzle& puzzle);

    // Whether an input could not be opened or read.
    bool failed() const { return anyFailed; }

private:
    bool openNext();
    enum class LineRead { Line, TooLong, Endless, End };
    LineRead readLine();
    void closeCurrent();

    std::vector<std::string> names;
    std::ostream& errors;
    size_t nextName = 0;
    int fd = -1;
    std::vector<char> buffer;  // read ahead from fd
    size_t bufferStart = 0;
    size_t bufferEnd = 0;
    std::string source;
    int lineNumber = 0;
    bool anyFailed = false;
    play::PuzzleReader reader;
    std::vector<play::ReadPuzzle> found;
    size_t foundAt = 0;
    std::vector<InputPuzzle> refused;  // problems found while reading the current line
    std::string line;
};

// Why a board breaks the rules, in the words of the game's import ("the puzzle breaks the
// rules: digit 5 stands twice in row 3"), or empty.
std::string repeatReason(const char (&board)[81]);

}  // namespace cli
