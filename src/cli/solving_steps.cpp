// SPDX-License-Identifier: MIT
// Each step is told by what it changed: the search level before it against the one after.
#include "cli/solving_steps.h"

#include "cli/puzzle_output.h"
#include "engine/reading_order.h"

namespace cli {

namespace {

// Turns the engine's step callbacks into the text of solve --steps. The constructor hooks the
// object into the engine; stepStarting then copies the search level before a step, and stepTaken
// has take compare levels and append to `lines`. text joins those lines with the result and the
// score. Lines and counters start empty and are only added to here, so each puzzle needs a
// SolvingSteps of its own.
std::string cellName(int cell) {
    const int position = engine::readingPosition(cell);
    return "r" + std::to_string(position / 9 + 1) + "c" + std::to_string(position % 9 + 1);
}

std::string digitsOf(int32_t mask) {
    std::string digits;
    for (int d = 0; d < 9; ++d) {
        // Bit d stands for digit d + 1, so mask 66 (bits 1 and 6) gives "2 7".
        if (!(mask & (1 << d))) continue;
        if (!digits.empty()) digits += ' ';
        digits += static_cast<char>('1' + d);
    }
    return digits;
}

// What changed between two levels, cell by cell in reading order: "r3c3 = 5", "r1c4 loses 7".
std::string changes(const engine::SearchLevel& before, const engine::SearchLevel& after) {
    std::string text;
    for (int position = 0; position < engine::kCellCount; ++position) {
        const int cell = engine::engineCell(position);
        if (before.values[cell] != 0) continue;
        std::string change;
        if (after.values[cell] != 0) {
            change = cellName(cell) + " = " + std::to_string(after.values[cell]);
        } else if (const int32_t lost = before.candidates[cell] & ~after.candidates[cell]) {
            // Bits set before and clear after: 66 against 2 leaves 64, so the cell loses 7.
            change = cellName(cell) + " loses " + digitsOf(lost);
        }
        if (change.empty()) continue;
        if (!text.empty()) text += "; ";
        text += change;
    }
    return text;
}

}  // namespace

SolvingSteps::SolvingSteps(engine::SudokuEngine& watchedEngine) : sudoku(watchedEngine) {
    watched.stepStarting = &SolvingSteps::stepStarting;
    watched.stepTaken = &SolvingSteps::stepTaken;
    watched.context = this;
    // The engine now points into this object, and the callbacks get it back through `context`, so
    // it must stay in place and the engine must outlive it.
    sudoku.watch = &watched;
}

// Without this a later solve would call into a destroyed object. The engine is left with no
// watcher, even if it had another before this one.
SolvingSteps::~SolvingSteps() { sudoku.watch = nullptr; }

void SolvingSteps::stepStarting(void* context, const engine::SudokuEngine& sudoku) {
    // A copy, not a reference: after a step that stays at the same depth, a reference would be
    // compared with itself and show no change.
    static_cast<SolvingSteps*>(context)->before = sudoku.searchStack[sudoku.searchDepth];
}

void SolvingSteps::stepTaken(void* context, const engine::SudokuEngine& sudoku,
                             engine::SolveWatch::Step step) {
    static_cast<SolvingSteps*>(context)->take(sudoku, step);
}

void SolvingSteps::take(const engine::SudokuEngine& engine, engine::SolveWatch::Step step) {
    using Step = engine::SolveWatch::Step;
    const engine::SearchLevel& after = engine.searchStack[engine.searchDepth];
    const std::string depth = std::to_string(engine.searchDepth);
    switch (step) {
    case Step::Singles: {
        // One line a digit: singles are what every step ends in, and cost nothing.
        for (int position = 0; position < engine::kCellCount; ++position) {
            const int cell = engine::engineCell(position);
            if (before.values[cell] == 0 && after.values[cell] != 0)
                lines +=
                    "single " + cellName(cell) + " = " + std::to_string(after.values[cell]) + "\n";
        }
        return;
    }
    case Step::LockedCandidates:
        ++locked;
        lines += "locked candidates: " + changes(before, after) + "\n";
        return;
    case Step::Subsets:
        ++subsets;
        lines += "subset: " + changes(before, after) + "\n";
        return;
    case Step::Guess: {
        ++guesses;
        // A guess is told against its parent level, whose candidates are the digits it was chosen
        // from. The depth must be at least 1 here.
        const engine::SearchLevel& from = engine.searchStack[engine.searchDepth - 1];
        for (int cell = 0; cell < engine::kCellCount; ++cell) {
            if (from.values[cell] == 0 && after.values[cell] != 0)
                lines += "guess at depth " + depth + ": " + cellName(cell) + " = " +
                         std::to_string(after.values[cell]) + " (of " +
                         digitsOf(from.candidates[cell]) + ")\n";
        }
        return;
    }
    case Step::DeadEnd: lines += "dead end at depth " + depth + "\n"; return;
    case Step::Solved: lines += "solved at depth " + depth + "\n"; return;
    }
}

std::string SolvingSteps::text(const InputPuzzle& puzzle, const char* result) const {
    std::string all = "# " + puzzle.source + ":" + std::to_string(puzzle.line) + ": " +
                      (puzzle.valid ? readingLine(puzzle.board) : puzzle.reason) + "\n" + lines;
    if (!puzzle.valid) return all + "result invalid\n\n";
    all += "result " + std::string(result);
    if (std::string(result) == "unique") all += ", solution " + solutionLine(sudoku.solution);
    // The score comes from the engine, the locked and subset terms from the counters here: depth 2
    // with 3 and 1 passes makes 5 x 2 + 3 + 1 = 14. `guesses` counts those that failed too and is
    // no term of the sum.
    return all + "\nscore " + std::to_string(sudoku.difficultyScore()) + " = 5 x depth " +
           std::to_string(sudoku.solutionDepth) + " + " + std::to_string(locked) +
           " locked candidates + " + std::to_string(subsets) + " subsets (" +
           std::to_string(guesses) + (guesses == 1 ? " guess" : " guesses") + " in all)\n\n";
}

}  // namespace cli
