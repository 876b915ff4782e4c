// SPDX-License-Identifier: MIT
// The solver: naked singles, then the two elimination techniques, then a guess on the first
// cell of the smallest locked set, each guess on a fresh copy of the search level.
#include "engine/placed_digits.h"
#include "engine/selections.h"
#include "engine/sudoku.h"

#include <cstring>

namespace engine {

namespace {

constexpr int kDeepestGuessLevel = kSearchLevels - 1;

SearchLevel& currentLevel(SudokuEngine& sudoku) { return sudoku.searchStack[sudoku.searchDepth]; }

// The first empty cell with the fewest candidates, or -1.
int fewestCandidatesCell(SudokuEngine& sudoku) {
    const SearchLevel& level = currentLevel(sudoku);
    int best = -1;
    int bestCount = 10;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (level.values[cell] != 0) continue;
        int count = sudoku.bitCount[level.candidates[cell]];
        if (count < bestCount) {
            best = cell;
            bestCount = count;
        }
    }
    return best;
}

int encodeCell(int cell) { return (cell / 9) * 16 + cell % 9; }

// Out of the way of the solver's own work, which only tests the watch pointer.
[[gnu::noinline, gnu::cold]] void starting(SudokuEngine& sudoku) {
    sudoku.watch->stepStarting(sudoku.watch->context, sudoku);
}
[[gnu::noinline, gnu::cold]] void report(SudokuEngine& sudoku, SolveWatch::Step step) {
    sudoku.watch->stepTaken(sudoku.watch->context, sudoku, step);
}

void recordSolution(SudokuEngine& sudoku) {
    const SearchLevel& level = currentLevel(sudoku);
    for (int cell = 0; cell < kCellCount; ++cell) sudoku.solution[cell] = level.values[cell];
    sudoku.solvedFlag = 1;
    sudoku.solutionDepth = sudoku.searchDepth;
    if (sudoku.watch) report(sudoku, SolveWatch::Solved);
}

// Tries every candidate of the branch cell on a copy of the level, in ascending order.
int guessAt(SudokuEngine& sudoku, int row, int column) {
    int d = sudoku.searchDepth;
    int32_t mask = sudoku.searchStack[d].candidates[row * 9 + column];
    int sum = 0;
    bool gaveUp = false;
    for (int i = 0; i < 9; ++i) {
        if (!(mask & (1 << i))) continue;
        std::memcpy(&sudoku.searchStack[d + 1], &sudoku.searchStack[d], sizeof(SearchLevel));
        sudoku.searchDepth = d + 1;
        sudoku.searchStack[d + 1].values[row * 9 + column] = i + 1;
        ++sudoku.searchStack[d + 1].filledCount;
        if (sudoku.watch) report(sudoku, SolveWatch::Guess);
        int s = sudoku.solve();
        if (sudoku.watch && s == 0) report(sudoku, SolveWatch::DeadEnd);
        if (s < 0) gaveUp = true;
        if (s >= 1) {
            sum += s;
            if (sum >= 2) {
                sudoku.searchDepth = d;
                return sum;
            }
        }
        sudoku.searchDepth = d;
    }
    return gaveUp ? -1 : sum;
}

// The empty cells of a level in index order.
struct EmptyCells {
    uint8_t cells[kCellCount];
    int count;
};

EmptyCells emptyCellsOf(const SearchLevel& level) {
    EmptyCells list;
    list.count = 0;
    // Without a branch: which cells are empty is too irregular to predict.
    for (int cell = 0; cell < kCellCount; ++cell) {
        list.cells[list.count] = static_cast<uint8_t>(cell);
        list.count += level.values[cell] == 0;
    }
    return list;
}

// One naked-single pass: each listed cell in index order loses the digits of its row, column
// and box, until one is left with one digit (2, and it leaves the list) or none (-2).
int singlesPass(SudokuEngine& sudoku, SearchLevel& level, PlacedDigits& placed, EmptyCells& empty) {
    for (int i = 0; i < empty.count; ++i) {
        int cell = empty.cells[i];
        level.candidates[cell] &= freeDigits(placed, cell);
        int resolved = sudoku.resolveCell(cell / 9, cell % 9);
        if (resolved == 1) {
            addPlacedDigit(placed, cell, level.values[cell]);
            --empty.count;
            for (int j = i; j < empty.count; ++j) empty.cells[j] = empty.cells[j + 1];
        }
        if (resolved != 0) return 2 * resolved;
    }
    return 0;
}

// Singles passes until one places nothing (0), finds a contradiction (-2) or fills the grid
// (2): what calling applySingles until then does. Nothing but the passes changes a value
// meanwhile, so the placed digits and the empty cells are gathered once and kept up to date.
int runSingles(SudokuEngine& sudoku, SearchLevel& level) {
    PlacedDigits placed = placedDigits(level);
    EmptyCells empty = emptyCellsOf(level);
    while (level.filledCount < kCellCount) {
        int result = singlesPass(sudoku, level, placed, empty);
        if (result <= 0) return result;
    }
    return 2;
}

// The technique loop: 2 when a digit was placed, -1 on a contradiction, 0 when stuck.
// Singles are not retried between rounds that only eliminated candidates.
int runTechniques(SudokuEngine& sudoku) {
    for (;;) {
        if (sudoku.watch) starting(sudoku);
        int a = sudoku.applyLockedCandidates();
        if (a > 0) ++sudoku.lockedPasses;
        if (a > 0 && sudoku.watch) report(sudoku, SolveWatch::LockedCandidates);
        if (a < 0) return -1;
        if (a & 2) return 2;
        if (sudoku.watch) starting(sudoku);
        int b = sudoku.applySubsets();
        if (b > 0) ++sudoku.subsetPasses;
        if (b > 0 && sudoku.watch) report(sudoku, SolveWatch::Subsets);
        if (b < 0) return -1;
        if (b & 2) return 2;
        if (!((a | b) & 1)) return 0;
    }
}

}  // namespace

int SudokuEngine::applySingles() {
    SearchLevel& level = currentLevel(*this);
    PlacedDigits placed = placedDigits(level);
    EmptyCells empty = emptyCellsOf(level);
    return singlesPass(*this, level, placed, empty);
}

int SudokuEngine::chooseBranchCell() {
    int best = 10;
    int result = -1;
    for (const auto& unit : unitCells) {
        const UnitList list = listEmptyCells(currentLevel(*this), unit);
        if (list.count < 2) continue;
        int32_t unions[kLargestSelection];
        buildSelectionUnions(list, unions);
        for (int v = 1; v < (1 << list.count); ++v) {
            int w = bitCount[v];
            // Only a set smaller than the best so far can replace it.
            if (w < 2 || w >= best) continue;
            if (bitCount[unions[v]] == w) {
                best = w;
                result = encodeCell(list.cells[lowestDigit[v]]);
                if (w <= 2) return result;
            }
        }
    }
    if (best < 10) return result;
    int cell = fewestCandidatesCell(*this);
    return cell < 0 ? -1 : encodeCell(cell);
}

int SudokuEngine::solve() {
    const int d = searchDepth;
    while (searchStack[d].filledCount < kCellCount) {
        if (watch) starting(*this);
        int singles = runSingles(*this, searchStack[d]);
        if (watch) report(*this, SolveWatch::Singles);
        if (singles < 0) return 0;
        if (singles > 0) break;
        int techniques = runTechniques(*this);
        if (techniques < 0) return 0;
        if (techniques > 0) continue;

        // Propagation is stuck: guess.
        if (d >= kDeepestGuessLevel) return -1;
        int c = chooseBranchCell();
        if (c < 0) return -1;
        return guessAt(*this, c >> 4, c & 15);
    }
    recordSolution(*this);
    return 1;
}

}  // namespace engine
