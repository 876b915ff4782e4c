// generate runs the game's new-game loop; solve and grade run the typed-in puzzle check on
// every line of the input.
#include "cli/commands.h"

#include "cli/puzzle_line.h"
#include "engine/sudoku.h"

#include <chrono>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>

namespace cli {

namespace {

using engine::sudoku;

constexpr uint32_t kSeedStepPerAttempt = 20;
constexpr const char* gradeNames[] = {"Easy", "Normal", "Hard", "Extreme", "Impossible"};

uint32_t clockSeed() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::string solutionText() {
    std::string text(engine::kCellCount, '0');
    for (int i = 0; i < engine::kCellCount; ++i) text[i] = static_cast<char>('0' + sudoku.solution[i]);
    return text;
}

struct GeneratedGame {
    uint32_t finalSeed;
    int attempts;
};

// One new game as the game sets it up: a fresh attempt count, then the seed plus 20 per
// rejected attempt until the engine accepts.
GeneratedGame generateGame(uint32_t seed, int level) {
    engine::resetAttemptCount();
    int attempts = 1;
    while (engine::generatePuzzle(seed, level) == 0) {
        seed += kSeedStepPerAttempt;
        ++attempts;
    }
    return {seed, attempts};
}

void printGameJson(std::ostream& out, uint32_t startSeed, int level, const GeneratedGame& game) {
    out << "{\"seed\": " << startSeed << ", \"finalSeed\": " << game.finalSeed << ", \"level\": \""
        << levelOptionName(level) << "\", \"attempts\": " << game.attempts << ", \"puzzle\": \""
        << boardText(sudoku.board) << "\", \"solution\": \"" << solutionText()
        << "\", \"score\": " << engine::difficultyScore() << ", \"depth\": " << sudoku.solutionDepth
        << ", \"locked\": " << sudoku.lockedPasses << ", \"subsets\": " << sudoku.subsetPasses << "}\n";
}

const char* rejectionWord(int result) {
    if (result == engine::kSolveNone) return "none";
    if (result == engine::kSolveGaveUp) return "gave-up";
    return "multiple";
}

// Runs `check` on every valid line; invalid lines print "invalid" and their reason.
template <typename Check>
int forEachPuzzle(std::istream& in, std::ostream& out, std::ostream& errors, Check check) {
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
        int result = engine::checkTypedPuzzle();
        if (result != engine::kSolveUnique) {
            std::memset(sudoku.solution, 0, sizeof sudoku.solution);
            status = 1;
        }
        check(result);
    }
    return status;
}

}  // namespace

int runGenerate(const Options& options, std::ostream& out) {
    uint32_t seed = options.seedGiven ? options.seed : clockSeed();
    for (int i = 0; i < options.count; ++i) {
        uint32_t startSeed = seed + static_cast<uint32_t>(i);
        GeneratedGame game = generateGame(startSeed, options.level);
        if (options.json) {
            printGameJson(out, startSeed, options.level, game);
        } else {
            out << boardText(sudoku.board) << "\n";
        }
    }
    return 0;
}

int runSolve(std::istream& in, std::ostream& out, std::ostream& errors) {
    return forEachPuzzle(in, out, errors, [&out](int result) {
        out << (result == engine::kSolveUnique ? solutionText() : rejectionWord(result)) << "\n";
    });
}

int runGrade(const Options& options, std::istream& in, std::ostream& out, std::ostream& errors) {
    return forEachPuzzle(in, out, errors, [&](int result) {
        bool unique = result == engine::kSolveUnique;
        int score = engine::difficultyScore();
        const char* grade = gradeNames[engine::gradeOfScore(score)];
        if (!options.json) {
            if (unique) out << grade << " " << score << "\n";
            else out << rejectionWord(result) << "\n";
        } else if (unique) {
            out << "{\"result\": 1, \"score\": " << score << ", \"grade\": \"" << grade
                << "\", \"solution\": \"" << solutionText() << "\"}\n";
        } else {
            out << "{\"result\": " << result << ", \"score\": null, \"grade\": null, \"solution\": null}\n";
        }
    });
}

}  // namespace cli
