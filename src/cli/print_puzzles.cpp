// SPDX-License-Identifier: MIT
// Where the print command meets the engine: deals or checks each puzzle and keeps its givens,
// solution and score.
#include "cli/print_puzzles.h"

#include <cstring>
#include <istream>
#include <ostream>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/puzzle_line.h"

namespace cli {

namespace {

// The level whose band a dealt puzzle's score lies in, as the game files it.
int dealtLevel(int score) {
    int level = 0;
    while (level < engine::kLevelCount - 1 && !engine::scoreFitsLevel(score, level)) ++level;
    return level;
}

// The engine's board, solution and score as a printed puzzle.
PrintedPuzzle takePuzzle(const engine::SudokuEngine& sudoku, int level,
                         const std::string& dealtBy) {
    PrintedPuzzle puzzle;
    std::memcpy(puzzle.givens, sudoku.board, sizeof puzzle.givens);
    for (int i = 0; i < engine::kCellCount; ++i)
        puzzle.solution[i] = static_cast<char>('0' + sudoku.solution[i]);
    puzzle.score = sudoku.difficultyScore();
    puzzle.caption = std::string(engine::levelNames[level]) + ", score " +
                     std::to_string(puzzle.score) + ", " + dealtBy;
    return puzzle;
}

const char* rejection(int result) {
    if (result == engine::kSolveNone) return "it has no solution";
    if (result == engine::kSolveGaveUp) return "the solver gave up on it";
    return "it has more than one solution";
}

// A puzzle line is 81 characters and a few of decoration; anything this long is no puzzle,
// and reading it on would let an endless line (a device, say) fill the memory.
constexpr size_t kMostLineBytes = 4096;

// One line into `line`, without its break; false at the end. `tooLong` when the line goes on
// past kMostLineBytes; the rest of it is not read.
bool readBoundedLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    char c = 0;
    while (in.get(c)) {
        if (c == '\n') return true;
        if (line.size() == kMostLineBytes) {
            tooLong = true;
            return true;
        }
        line.push_back(c);
    }
    return !line.empty();
}

}  // namespace

void dealPuzzles(engine::SudokuEngine& sudoku, const PrintOptions& options,
                 std::vector<PrintedPuzzle>& puzzles) {
    const uint32_t seed = options.seedGiven ? options.seed : clockSeed();
    const std::string level = levelOptionName(options.level);
    puzzles.reserve(puzzles.size() + options.count);
    for (int i = 0; i < options.count; ++i) {
        const uint32_t startSeed = seed + static_cast<uint32_t>(i);
        sudoku.generateGame(startSeed, options.level);
        puzzles.push_back(
            takePuzzle(sudoku, dealtLevel(sudoku.difficultyScore()),
                       "seed " + std::to_string(startSeed) + " (--level " + level + ")"));
    }
}

bool readPuzzles(engine::SudokuEngine& sudoku, std::istream& in,
                 std::vector<PrintedPuzzle>& puzzles, std::ostream& errors) {
    bool good = true;
    std::string line;
    bool tooLong = false;
    for (int number = 1; readBoundedLine(in, line, tooLong); ++number) {
        if (tooLong) {
            errors << "line " << number << ": longer than " << kMostLineBytes
                   << " bytes; the rest is not read\n";
            return false;
        }
        if (isSkippedLine(line)) continue;
        char board[engine::kCellCount];
        std::string reason;
        if (!readPuzzleLine(line, board, reason)) {
            errors << "line " << number << ": " << reason << "\n";
            good = false;
            continue;
        }
        std::memcpy(sudoku.board, board, sizeof board);
        const int result = sudoku.checkTypedPuzzle();
        if (result != engine::kSolveUnique) {
            errors << "line " << number << ": not a puzzle to print: " << rejection(result) << "\n";
            good = false;
            continue;
        }
        // The solver may leave its work on the board; the givens are the line's.
        std::memcpy(sudoku.board, board, sizeof board);
        puzzles.push_back(
            takePuzzle(sudoku, engine::gradeOfScore(sudoku.difficultyScore()), boardText(board)));
    }
    return good;
}

}  // namespace cli
