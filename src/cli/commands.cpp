// SPDX-License-Identifier: MIT
// generate runs the game's new-game loop; solve and grade run the typed-in puzzle check on
// every puzzle of the input. Every puzzle is read and written in reading order.
#include "cli/commands.h"

#include <chrono>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ordered_jobs.h"
#include "cli/puzzle_input.h"
#include "cli/puzzle_output.h"
#include "cli/solving_steps.h"

namespace cli {

// Turns parsed options into result text, with the engine work on worker threads and the writing on
// the calling thread. Dealing goes straight through runInOrder; the commands that read puzzles
// share forEachPuzzle, which batches the input, hands each puzzle to a command's lambda and
// derives the exit status. That lambda runs checkPuzzle first, reports the result back through a
// reference and returns the finished text. An engine is reused from puzzle to puzzle on its
// thread, so its board and solution speak for the current puzzle only after a check or a deal.
uint32_t clockSeed() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits of the milliseconds, so the seed wraps round about every 49.7
    // days.
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

namespace {

// The word for the engine's answer: "unique", "none", "multiple" or "gave-up".
const char* resultWord(int result) {
    if (result == engine::kSolveUnique) return "unique";
    if (result == engine::kSolveNone) return "none";
    if (result == engine::kSolveGaveUp) return "gave-up";
    // Every other value ends here, so callers sort out kInvalid first; it has no word of its own.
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
        // The level here is worked out from the score, while the JSON form gives the level that
        // was asked for, which may be "any".
        return puzzle + "," + solutionLine(sudoku.solution) + "," +
               levelOptionName(engine::dealtLevelOfScore(score)) + "," + std::to_string(score) +
               "," + std::to_string(startSeed) + "\n";
    case OutputForm::Json: break;
    }
    return "{\"seed\": " + std::to_string(startSeed) +
           ", \"finalSeed\": " + std::to_string(finalSeed) + ", \"level\": \"" +
           levelOptionName(level) + "\", \"attempts\": " + std::to_string(sudoku.generateCalls) +
           ", \"puzzle\": \"" + puzzle + "\", \"solution\": \"" + solutionLine(sudoku.solution) +
           "\", \"score\": " + std::to_string(score) +
           ", \"depth\": " + std::to_string(sudoku.solutionDepth) +
           ", \"locked\": " + std::to_string(sudoku.lockedPasses) +
           ", \"subsets\": " + std::to_string(sudoku.subsetPasses) + "}\n";
}

constexpr int kInvalid = -100;  // the result of a refused puzzle

// The typed-in check of one puzzle on `sudoku`: the engine's result, or kInvalid.
int checkPuzzle(const InputPuzzle& puzzle, engine::SudokuEngine& sudoku) {
    // Returns before the engine is touched: its board and solution are still those of the puzzle
    // before.
    if (!puzzle.valid) return kInvalid;
    std::memcpy(sudoku.board, puzzle.board, sizeof sudoku.board);
    const int result = sudoku.checkTypedPuzzle();
    // Without a unique answer the solution is zeroed, so no digits from an earlier puzzle or an
    // unfinished search stay behind.
    if (result != engine::kSolveUnique) std::memset(sudoku.solution, 0, sizeof sudoku.solution);
    return result;
}

// Every puzzle of the input, on options.jobs threads, each with an engine of its own:
// answer(puzzle, engine, result) checks it (checkPuzzle) and makes its text on the thread
// that has it, and the texts are written in the order of the input, a refusal's reason to
// `errors` as it comes. The input is taken in batches, so the memory stays flat however long
// it is. Stops early when the output fails.

template <typename Answer>
int forEachPuzzle(const Options& options, std::ostream& out, std::ostream& errors, Answer answer) {
    const int jobs = options.jobs > 0 ? options.jobs : onlineCores();
    // With 8 jobs a batch is 2048 puzzles; the next batch is read once the whole of this one has
    // been written.
    const size_t batchSize = static_cast<size_t>(jobs) * 256;
    PuzzleInput input(options.inputs, errors);
    std::vector<InputPuzzle> batch;
    int status = 0;
    // The size is tested before input.next, so no puzzle is read and then dropped when the batch
    // is full. An input that ends exactly at a full batch brings one more, empty round, in which
    // runInOrder does nothing.
    for (bool more = true; more && out;) {
        batch.clear();
        InputPuzzle puzzle;
        while (batch.size() < batchSize && (more = input.next(puzzle))) batch.push_back(puzzle);
        struct Checked {
            std::string text;
            bool good = false;
        };
        size_t taken = 0;
        // The first lambda runs on several threads at once, so it only reads the batch and fills
        // its own Checked. The second runs on the calling thread, which is why status, taken and
        // the streams need no lock.
        runInOrder<Checked>(
            static_cast<int>(batch.size()), jobs,
            [&](int i, engine::SudokuEngine& sudoku, Checked& checked) {
                // Result objects are reused between puzzles, so both fields are set anew each
                // time.
                int result = kInvalid;
                checked.text = answer(batch[static_cast<size_t>(i)], sudoku, result);
                checked.good = result == engine::kSolveUnique;
            },
            [&](const Checked& checked) {
                // Results arrive in input order, so a plain counter finds the puzzle that belongs
                // to each.
                const InputPuzzle& each = batch[taken++];
                if (!each.valid)
                    errors << "morvane-sudoku: " << each.source << ":" << each.line << ": "
                           << each.reason << "\n";
                if (!checked.good) status = 1;
                out << checked.text;
                // False stops this batch, and the outer loop then ends on the same failed stream.
                return static_cast<bool>(out);
            });
    }
    // A failed input gives 1 even when every puzzle that was read had a unique solution.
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
            // Puzzle i has its own seed, whichever thread deals it: seed 5 with count 3 deals from
            // 5, 6 and 7. The unsigned sum wraps from 4294967295 to 0.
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

int runSolve(const Options& options, std::ostream& out, std::ostream& errors) {
    if (options.form == OutputForm::Csv) out << "puzzle,solution\n";
    return forEachPuzzle(
        options, out, errors,
        [&](const InputPuzzle& puzzle, engine::SudokuEngine& sudoku, int& result) {
            result = checkPuzzle(puzzle, sudoku);
            const bool unique = result == engine::kSolveUnique;
            const char* word = result == kInvalid ? "invalid" : resultWord(result);
            // Holds either the solution's digits or the result word, so the line and CSV forms
            // need no case of their own for a failure.
            const std::string answer = unique ? solutionLine(sudoku.solution) : word;
            switch (options.form) {
            case OutputForm::Line: return answer + "\n";
            case OutputForm::Grid: return unique ? gridText(answer) : answer + "\n\n";
            case OutputForm::Csv:
                // A refused puzzle leaves its column empty: ",invalid".
                return (puzzle.valid ? readingLine(puzzle.board) : "") + "," + answer + "\n";
            case OutputForm::Json: break;
            }
            std::string text = "{\"source\": " + quoted(puzzle.source) +
                               ", \"line\": " + std::to_string(puzzle.line) +
                               ", \"puzzle\": " + puzzleJson(puzzle) + ", \"result\": \"" + word +
                               "\", \"solution\": " + (unique ? quoted(answer) : "null");
            if (!puzzle.valid) text += ", \"error\": " + quoted(puzzle.reason);
            return text + "}\n";
        });
}

int runSteps(const Options& options, std::ostream& out, std::ostream& errors) {
    return forEachPuzzle(options, out, errors,
                         [](const InputPuzzle& puzzle, engine::SudokuEngine& sudoku, int& result) {
                             // Must be built before checkPuzzle, which does the solving it
                             // watches, and ends with this call because the engine goes on to
                             // another puzzle.
                             SolvingSteps steps(sudoku);  // watches this puzzle's solve only
                             result = checkPuzzle(puzzle, sudoku);
                             return steps.text(puzzle,
                                               result == kInvalid ? "invalid" : resultWord(result));
                         });
}

int runGrade(const Options& options, std::ostream& out, std::ostream& errors) {
    if (options.form == OutputForm::Csv) out << "puzzle,result,grade,score,typed-in grade\n";
    return forEachPuzzle(
        options, out, errors,
        [&](const InputPuzzle& puzzle, engine::SudokuEngine& sudoku, int& result) {
            result = checkPuzzle(puzzle, sudoku);
            const bool unique = result == engine::kSolveUnique;
            const std::string word = result == kInvalid ? "invalid" : resultWord(result);
            // Computed for every result but written only for a unique one; after a refusal the
            // engine still holds earlier state.
            const int score = sudoku.difficultyScore();
            // Filed as the game files the puzzle brought in; the typed-in rule beside it.
            const std::string grade = engine::levelNames[engine::dealtLevelOfScore(score)];
            const std::string typedIn = engine::levelNames[engine::gradeOfScore(score)];
            switch (options.form) {
            case OutputForm::Line:
            // parseArguments refuses the grid form for grade, so this label only completes the
            // switch.
            case OutputForm::Grid:
                return (unique ? grade + " " + std::to_string(score) : word) + "\n";
            case OutputForm::Csv:
                // The ",," keeps five columns when there is no grade: a puzzle with result "none"
                // ends in "none,,,".
                return (puzzle.valid ? readingLine(puzzle.board) : "") + "," + word + "," +
                       (unique ? grade + "," + std::to_string(score) + "," + typedIn : ",,") + "\n";
            case OutputForm::Json: break;
            }
            std::string text =
                "{\"line\": " + std::to_string(puzzle.line) +
                ", \"source\": " + quoted(puzzle.source) + ", \"puzzle\": " + puzzleJson(puzzle) +
                ", \"result\": \"" + word +
                "\", \"resultCode\": " + (result == kInvalid ? "null" : std::to_string(result));
            // Both branches write the same keys, so a reader finds them in every object, null
            // where there is no unique solution.
            if (unique)
                text += ", \"score\": " + std::to_string(score) + ", \"grade\": \"" + grade +
                        "\", \"typedInGrade\": \"" + typedIn + "\", \"solution\": \"" +
                        solutionLine(sudoku.solution) + "\"";
            else
                text +=
                    ", \"score\": null, \"grade\": null, \"typedInGrade\": null, "
                    "\"solution\": null";
            if (!puzzle.valid) text += ", \"error\": " + quoted(puzzle.reason);
            return text + "}\n";
        });
}

}  // namespace cli
