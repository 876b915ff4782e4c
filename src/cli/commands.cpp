// SPDX-License-Identifier: MIT
// generate runs the game's new-game loop; solve and grade run the typed-in puzzle check on
// every puzzle of the input. Every puzzle is read and written in reading order.
#include "cli/commands.h"

#include <chrono>
#include <cstring>
#include <ostream>
#include <string>

#include "cli/ordered_jobs.h"
#include "cli/puzzle_input.h"
#include "cli/puzzle_output.h"
#include "cli/solving_steps.h"

namespace cli {

uint32_t clockSeed() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

namespace {

// The word for the engine's answer: "unique", "none", "multiple" or "gave-up".
const char* resultWord(int result) {
    if (result == engine::kSolveUnique) return "unique";
    if (result == engine::kSolveNone) return "none";
    if (result == engine::kSolveGaveUp) return "gave-up";
    return "multiple";
}

std::string quoted(const std::string& text) { return "\"" + jsonText(text) + "\""; }

// The game just generated from startSeed, in the form asked for.
std::string gameText(const engine::SudokuEngine& sudoku, OutputForm form, uint32_t startSeed,
                     uint32_t finalSeed, int level) {
    const std::string puzzle = readingLine(sudoku.board);
    const int score = sudoku.difficultyScore();
    switch (form) {
    case OutputForm::Line: return puzzle + "\n";
    case OutputForm::Grid: return gridText(puzzle);
    case OutputForm::Csv:
        return puzzle + "," + solutionLine(sudoku.solution) + "," +
               levelOptionName(engine::dealtLevelOfScore(score)) + "," + std::to_string(score) +
               "," + std::to_string(startSeed) + "\n";
    case OutputForm::Json: break;
    }
    return "{\"seed\": " + std::to_string(startSeed) + ", \"finalSeed\": " +
           std::to_string(finalSeed) + ", \"level\": \"" + levelOptionName(level) +
           "\", \"attempts\": " + std::to_string(sudoku.generateCalls) + ", \"puzzle\": \"" +
           puzzle + "\", \"solution\": \"" + solutionLine(sudoku.solution) +
           "\", \"score\": " + std::to_string(score) + ", \"depth\": " +
           std::to_string(sudoku.solutionDepth) + ", \"locked\": " +
           std::to_string(sudoku.lockedPasses) + ", \"subsets\": " +
           std::to_string(sudoku.subsetPasses) + "}\n";
}

void refuse(const InputPuzzle& puzzle, std::ostream& errors) {
    errors << "morvane-sudoku: " << puzzle.source << ":" << puzzle.line << ": " << puzzle.reason
           << "\n";
}

// Checks every puzzle of the input with the typed-in check and hands it to `report` with the
// engine's result; a refused one is named on `errors` and handed on with a result of its own.
// Stops early when the output fails.
constexpr int kInvalid = -100;

template <typename Report>
int forEachPuzzle(engine::SudokuEngine& sudoku, const Options& options, std::ostream& out,
                  std::ostream& errors, Report report) {
    PuzzleInput input(options.inputs, errors);
    int status = 0;
    InputPuzzle puzzle;
    while (out && input.next(puzzle)) {
        if (!puzzle.valid) {
            refuse(puzzle, errors);
            status = 1;
            report(puzzle, kInvalid);
            continue;
        }
        std::memcpy(sudoku.board, puzzle.board, sizeof sudoku.board);
        const int result = sudoku.checkTypedPuzzle();
        if (result != engine::kSolveUnique) {
            std::memset(sudoku.solution, 0, sizeof sudoku.solution);
            status = 1;
        }
        report(puzzle, result);
    }
    return input.failed() ? 1 : status;
}

std::string puzzleJson(const InputPuzzle& puzzle) {
    return puzzle.valid ? quoted(readingLine(puzzle.board)) : "null";
}

}  // namespace

int runGenerate(const Options& options, std::ostream& out) {
    const uint32_t seed = options.seedGiven ? options.seed : clockSeed();
    if (options.form == OutputForm::Csv) out << "puzzle,solution,level,score,seed\n";
    runInOrder<std::string>(
        options.count, options.jobs > 0 ? options.jobs : onlineCores(),
        [&](int i, engine::SudokuEngine& sudoku, std::string& text) {
            const uint32_t startSeed = seed + static_cast<uint32_t>(i);
            const uint32_t finalSeed = sudoku.generateGame(startSeed, options.level);
            text = gameText(sudoku, options.form, startSeed, finalSeed, options.level);
        },
        [&](const std::string& text) {
            out << text;
            return static_cast<bool>(out);  // the caller reports the failed output
        });
    return 0;
}

int runSolve(engine::SudokuEngine& sudoku, const Options& options, std::ostream& out,
             std::ostream& errors) {
    SolvingSteps steps(out);
    if (options.steps) steps.watch(sudoku);
    if (options.form == OutputForm::Csv) out << "puzzle,solution\n";
    const int status =
        forEachPuzzle(sudoku, options, out, errors, [&](const InputPuzzle& puzzle, int result) {
            const bool unique = result == engine::kSolveUnique;
            const std::string answer = result == kInvalid ? "invalid"
                                       : unique           ? solutionLine(sudoku.solution)
                                                          : resultWord(result);
            if (options.steps) {
                steps.finish(puzzle, result == kInvalid ? "invalid" : resultWord(result),
                             sudoku);
                return;
            }
            switch (options.form) {
            case OutputForm::Line: out << answer << "\n"; break;
            case OutputForm::Grid: out << (unique ? gridText(answer) : answer + "\n\n"); break;
            case OutputForm::Csv:
                out << (puzzle.valid ? readingLine(puzzle.board) : "") << "," << answer << "\n";
                break;
            case OutputForm::Json:
                out << "{\"source\": " << quoted(puzzle.source) << ", \"line\": " << puzzle.line
                    << ", \"puzzle\": " << puzzleJson(puzzle) << ", \"result\": \""
                    << (result == kInvalid ? "invalid" : resultWord(result))
                    << "\", \"solution\": " << (unique ? quoted(answer) : "null");
                if (!puzzle.valid) out << ", \"error\": " << quoted(puzzle.reason);
                out << "}\n";
                break;
            }
        });
    return status;
}

int runGrade(engine::SudokuEngine& sudoku, const Options& options, std::ostream& out,
             std::ostream& errors) {
    if (options.form == OutputForm::Csv) out << "puzzle,result,grade,score,typed-in grade\n";
    return forEachPuzzle(sudoku, options, out, errors, [&](const InputPuzzle& puzzle,
                                                           int result) {
        const bool unique = result == engine::kSolveUnique;
        const char* word = result == kInvalid ? "invalid" : resultWord(result);
        const int score = sudoku.difficultyScore();
        // Filed as the game files the puzzle brought in; the typed-in rule beside it.
        const char* grade = engine::levelNames[engine::dealtLevelOfScore(score)];
        const char* typedIn = engine::levelNames[engine::gradeOfScore(score)];
        switch (options.form) {
        case OutputForm::Line:
        case OutputForm::Grid:
            if (unique) out << grade << " " << score << "\n";
            else out << word << "\n";
            return;
        case OutputForm::Csv:
            out << (puzzle.valid ? readingLine(puzzle.board) : "") << "," << word << ",";
            if (unique) out << grade << "," << score << "," << typedIn;
            else out << ",,";
            out << "\n";
            return;
        case OutputForm::Json: break;
        }
        out << "{\"line\": " << puzzle.line << ", \"source\": " << quoted(puzzle.source)
            << ", \"puzzle\": " << puzzleJson(puzzle) << ", \"result\": \"" << word
            << "\", \"resultCode\": ";
        if (result == kInvalid) out << "null";
        else out << result;
        if (unique)
            out << ", \"score\": " << score << ", \"grade\": \"" << grade
                << "\", \"typedInGrade\": \"" << typedIn << "\", \"solution\": \""
                << solutionLine(sudoku.solution) << "\"";
        else
            out << ", \"score\": null, \"grade\": null, \"typedInGrade\": null, "
                   "\"solution\": null";
        if (!puzzle.valid) out << ", \"error\": " << quoted(puzzle.reason);
        out << "}\n";
    });
}

}  // namespace cli
