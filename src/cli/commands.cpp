// generate runs the game's new-game loop; solve and grade run the typed-in puzzle check on
// every line of the input.
#include "cli/commands.h"

#include "cli/puzzle_line.h"

#include <chrono>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>

namespace cli {

uint32_t clockSeed() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

namespace {

std::string solutionText(const engine::SudokuEngine& sudoku) {
    std::string text(engine::kCellCount, '0');
    for (int i = 0; i < engine::kCellCount; ++i) text[i] = static_cast<char>('0' + sudoku.solution[i]);
    return text;
}

// The game just generated from startSeed, accepted at finalSeed.
void printGameJson(std::ostream& out, const engine::SudokuEngine& sudoku, uint32_t startSeed,
                   uint32_t finalSeed, int level) {
    out << "{\"seed\": " << startSeed << ", \"finalSeed\": " << finalSeed << ", \"level\": \""
        << levelOptionName(level) << "\", \"attempts\": " << sudoku.generateCalls
        << ", \"puzzle\": \""
        << boardText(sudoku.board) << "\", \"solution\": \"" << solutionText(sudoku)
        << "\", \"score\": " << sudoku.difficultyScore() << ", \"depth\": " << sudoku.solutionDepth
        << ", \"locked\": " << sudoku.lockedPasses << ", \"subsets\": " << sudoku.subsetPasses << "}\n";
}

const char* rejectionWord(int result) {
    if (result == engine::kSolveNone) return "none";
    if (result == engine::kSolveGaveUp) return "gave-up";
    return "multiple";
}

// Runs `check` on every valid line; invalid lines print "invalid" and their reason.
template <typename Check>
int forEachPuzzle(engine::SudokuEngine& sudoku, std::istream& in, std::ostream& out,
                  std::ostream& errors, Check check) {
    int status = 0;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        char board[engine::kCellCount];
        std::string reason;
        if (!readPuzzleLine(line, board, reason)) {
            out << "invalid\n";
            errors << "line " << number << ": " << reason << "\n";
            status = 1;
            continue;
        }
        std::memcpy(sudoku.board, board, sizeof board);
        int result = sudoku.checkTypedPuzzle();
        if (result != engine::kSolveUnique) {
            std::memset(sudoku.solution, 0, sizeof sudoku.solution);
            status = 1;
        }
        check(result);
    }
    return status;
}

}  // namespace

int runGenerate(engine::SudokuEngine& sudoku, const Options& options, std::ostream& out) {
    uint32_t seed = options.seedGiven ? options.seed : clockSeed();
    for (int i = 0; i < options.count; ++i) {
        uint32_t startSeed = seed + static_cast<uint32_t>(i);
        uint32_t finalSeed = sudoku.generateGame(startSeed, options.level);
        if (options.json) {
            printGameJson(out, sudoku, startSeed, finalSeed, options.level);
        } else {
            out << boardText(sudoku.board) << "\n";
        }
    }
    return 0;
}

int runSolve(engine::SudokuEngine& sudoku, std::istream& in, std::ostream& out,
             std::ostream& errors) {
    return forEachPuzzle(sudoku, in, out, errors, [&](int result) {
        bool unique = result == engine::kSolveUnique;
        out << (unique ? solutionText(sudoku) : rejectionWord(result)) << "\n";
    });
}

int runGrade(engine::SudokuEngine& sudoku, const Options& options, std::istream& in,
             std::ostream& out, std::ostream& errors) {
    return forEachPuzzle(sudoku, in, out, errors, [&](int result) {
        bool unique = result == engine::kSolveUnique;
        int score = sudoku.difficultyScore();
        const char* grade = engine::levelNames[engine::gradeOfScore(score)];
        if (!options.json) {
            if (unique) out << grade << " " << score << "\n";
            else out << rejectionWord(result) << "\n";
        } else if (unique) {
            out << "{\"result\": 1, \"score\": " << score << ", \"grade\": \"" << grade
                << "\", \"solution\": \"" << solutionText(sudoku) << "\"}\n";
        } else {
            out << "{\"result\": " << result << ", \"score\": null, \"grade\": null, \"solution\": null}\n";
        }
    });
}

}  // namespace cli
