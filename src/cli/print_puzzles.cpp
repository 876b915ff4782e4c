// SPDX-License-Identifier: MIT
// Where the print command meets the engine: deals or checks each puzzle and keeps its givens,
// solution and score, in reading order as the screen shows them.
#include "cli/print_puzzles.h"

#include <cstring>
#include <ostream>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/ordered_jobs.h"
#include "cli/puzzle_input.h"
#include "cli/puzzle_output.h"

namespace cli {

namespace {

// The engine's board, solution and score as a printed puzzle, filed at the level the game
// files it under.
PrintedPuzzle takePuzzle(const engine::SudokuEngine& sudoku, const char (&board)[81],
                         const std::string& dealtBy) {
    PrintedPuzzle puzzle;
    const std::string givens = readingLine(board);
    // Solution and score are read from the engine's current state, so this must run before the
    // same engine takes its next puzzle.
    const std::string solution = solutionLine(sudoku.solution);
    for (int i = 0; i < engine::kCellCount; ++i) {
        // The reading line marks an empty cell with '.', which is stored as the blank that
        // PrintedPuzzle promises.
        puzzle.givens[i] = givens[static_cast<size_t>(i)] == '.' ? ' ' : givens[i];
        puzzle.solution[i] = solution[static_cast<size_t>(i)];
    }
    puzzle.score = sudoku.difficultyScore();
    // The level named is the one the score falls in, not the one asked for. A dealt puzzle's
    // caption ends like "score 120, seed 7 (--level ...)".
    puzzle.caption = std::string(engine::levelNames[engine::dealtLevelOfScore(puzzle.score)]) +
                     ", score " + std::to_string(puzzle.score) + ", " + dealtBy;
    return puzzle;
}

// Called only for results other than kSolveUnique, so the last line covers what remains.
const char* rejection(int result) {
    if (result == engine::kSolveNone) return "it has no solution";
    if (result == engine::kSolveGaveUp) return "the solver gave up on it";
    return "it has more than one solution";
}

}  // namespace

void dealPuzzles(const PrintOptions& options, std::vector<PrintedPuzzle>& puzzles) {
    // The clock is read once for the whole run, and every puzzle's seed is counted up from it.
    const uint32_t seed = options.seedGiven ? options.seed : clockSeed();
    const std::string level = levelOptionName(options.level);
    puzzles.reserve(puzzles.size() + options.count);
    // The first function deals into the engine and puzzle it is handed and only reads the captured
    // values; the second alone touches `puzzles`.
    runInOrder<PrintedPuzzle>(
        options.count, options.jobs > 0 ? options.jobs : onlineCores(),
        [&](int i, engine::SudokuEngine& sudoku, PrintedPuzzle& puzzle) {
            // Seed 100 with a count of 3 deals 100, 101 and 102. The sum is unsigned, so past
            // 4294967295 it wraps to 0.
            const uint32_t startSeed = seed + static_cast<uint32_t>(i);
            sudoku.generateGame(startSeed, options.level);
            puzzle = takePuzzle(sudoku, sudoku.board,
                                "seed " + std::to_string(startSeed) + " (--level " + level + ")");
        },
        [&](PrintedPuzzle& puzzle) {
            puzzles.push_back(std::move(puzzle));
            return true;
        });
}

bool readPuzzles(engine::SudokuEngine& sudoku, const std::string& file,
                 std::vector<PrintedPuzzle>& puzzles, std::ostream& errors) {
    bool good = true;
    PuzzleInput input({file}, errors);
    InputPuzzle read;
    while (input.next(read)) {
        // A bad line is reported and skipped rather than ending the loop, so one run names them
        // all.
        if (!read.valid) {
            errors << "morvane-sudoku: " << read.source << ":" << read.line << ": " << read.reason
                   << "\n";
            good = false;
            continue;
        }
        // checkTypedPuzzle takes no board; it works on the engine's own, which is filled here
        // first.
        std::memcpy(sudoku.board, read.board, sizeof read.board);
        const int result = sudoku.checkTypedPuzzle();
        if (result != engine::kSolveUnique) {
            errors << "morvane-sudoku: " << read.source << ":" << read.line
                   << ": not a puzzle to print: " << rejection(result) << "\n";
            good = false;
            continue;
        }
        // The givens come from the board as read, the solution and score from the check just made.
        // The caption ends with the puzzle line itself.
        puzzles.push_back(takePuzzle(sudoku, read.board, readingLine(read.board)));
    }
    // The loop also ends when the input fails, so that is asked separately.
    return good && !input.failed();
}

}  // namespace cli
