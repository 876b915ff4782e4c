// SPDX-License-Identifier: MIT
// generate runs the game's new-game loop; solve and grade run the typed-in puzzle check on
// every line of the input.
#include "cli/commands.h"

#include "cli/puzzle_line.h"

#include <chrono>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

namespace cli {

uint32_t clockSeed() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

namespace {

std::string solutionText(const engine::SudokuEngine& sudoku) {
    std::string text(engine::kCellCount, '0');
    for (int i = 0; i < engine::kCellCount; ++i)
        text[i] = static_cast<char>('0' + sudoku.solution[i]);
    return text;
}

// The game just generated from startSeed, accepted at finalSeed.
void printGameJson(std::ostream& out, const engine::SudokuEngine& sudoku, uint32_t startSeed,
                   uint32_t finalSeed, int level) {
    out << "{\"seed\": " << startSeed << ", \"finalSeed\": " << finalSeed << ", \"level\": \""
        << levelOptionName(level) << "\", \"attempts\": " << sudoku.generateCalls
        << ", \"puzzle\": \"" << boardText(sudoku.board) << "\", \"solution\": \""
        << solutionText(sudoku) << "\", \"score\": " << sudoku.difficultyScore()
        << ", \"depth\": " << sudoku.solutionDepth << ", \"locked\": " << sudoku.lockedPasses
        << ", \"subsets\": " << sudoku.subsetPasses << "}\n";
}

// The word for the engine's answer: "unique", "none", "multiple" or "gave-up".
const char* resultWord(int result) {
    if (result == engine::kSolveUnique) return "unique";
    if (result == engine::kSolveNone) return "none";
    if (result == engine::kSolveGaveUp) return "gave-up";
    return "multiple";
}

// A puzzle line is 81 characters; anything much longer is refused unread, so that an endless
// line (from /dev/zero, say) never has to be held.
constexpr std::streamsize kLineCapacity = 256;

// The reason as a JSON string's contents.
std::string jsonText(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        if (c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Runs `check` on every valid line; an invalid line goes to `refuse`, with its reason on
// `errors` too; both are given the line's number. Blank and comment lines are skipped. Stops
// early when the output fails; a read error looks like the end of the input here, and the
// caller asks the stream why.
template <typename Check, typename Refuse>
int forEachPuzzle(engine::SudokuEngine& sudoku, std::istream& in, std::ostream& out,
                  std::ostream& errors, Check check, Refuse refuse) {
    int status = 0;
    char buffer[kLineCapacity];
    for (int number = 1; out; ++number) {
        in.getline(buffer, kLineCapacity);
        const bool tooLong = in.fail() && !in.eof() && in.gcount() == kLineCapacity - 1;
        if (in.fail() && !tooLong) break;
        std::string reason;
        char board[engine::kCellCount];
        bool valid = false;
        if (tooLong) {
            reason = "longer than " + std::to_string(kLineCapacity - 1) + " characters";
        } else {
            const size_t length = static_cast<size_t>(in.gcount()) - (in.eof() ? 0 : 1);
            const std::string_view line(buffer, length);
            if (isSkippedLine(line)) continue;
            valid = readPuzzleLine(line, board, reason);
        }
        if (!valid) {
            refuse(number, reason);
            errors << "line " << number << ": " << reason << "\n";
            status = 1;
            if (tooLong) {
                out.flush();  // seen at once, however long the rest of the line
                errors.flush();
                in.clear();
                in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            }
            continue;
        }
        std::memcpy(sudoku.board, board, sizeof board);
        int result = sudoku.checkTypedPuzzle();
        if (result != engine::kSolveUnique) {
            std::memset(sudoku.solution, 0, sizeof sudoku.solution);
            status = 1;
        }
        check(number, result);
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
        if (!out) break;  // the caller reports the failed output
    }
    return 0;
}

int runSolve(engine::SudokuEngine& sudoku, std::istream& in, std::ostream& out,
             std::ostream& errors) {
    return forEachPuzzle(
        sudoku, in, out, errors,
        [&](int, int result) {
            bool unique = result == engine::kSolveUnique;
            out << (unique ? solutionText(sudoku) : resultWord(result)) << "\n";
        },
        [&](int, const std::string&) { out << "invalid\n"; });
}

int runGrade(engine::SudokuEngine& sudoku, const Options& options, std::istream& in,
             std::ostream& out, std::ostream& errors) {
    return forEachPuzzle(
        sudoku, in, out, errors,
        [&](int number, int result) {
            bool unique = result == engine::kSolveUnique;
            int score = sudoku.difficultyScore();
            const char* grade = engine::levelNames[engine::gradeOfScore(score)];
            if (!options.json) {
                if (unique) out << grade << " " << score << "\n";
                else out << resultWord(result) << "\n";
                return;
            }
            out << "{\"line\": " << number << ", \"result\": \"" << resultWord(result)
                << "\", \"resultCode\": " << result;
            if (unique)
                out << ", \"score\": " << score << ", \"grade\": \"" << grade
                    << "\", \"solution\": \"" << solutionText(sudoku) << "\"}\n";
            else out << ", \"score\": null, \"grade\": null, \"solution\": null}\n";
        },
        [&](int number, const std::string& reason) {
            if (options.json)
                out << "{\"line\": " << number
                    << ", \"result\": \"invalid\", \"resultCode\": null, \"score\": null, "
                       "\"grade\": null, \"solution\": null, \"error\": \""
                    << jsonText(reason) << "\"}\n";
            else out << "invalid\n";
        });
}

}  // namespace cli
