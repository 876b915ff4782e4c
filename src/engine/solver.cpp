// The solver: naked singles, then the two elimination techniques, then a guess on the first
// cell of the smallest locked set, each guess on a fresh copy of the search level.
#include "engine/operations.h"
#include "engine/units.h"

#include <cstring>

namespace engine {

namespace {

constexpr int kDeepestGuessLevel = kSearchLevels - 1;

SearchLevel& currentLevel() { return sudoku.searchStack[sudoku.searchDepth]; }

// Lists the empty cells of a unit in unit order; returns how many there are.
int listEmptyCells(const std::array<int, 9>& unit, int* cells, int32_t* masks) {
    const SearchLevel& level = currentLevel();
    int n = 0;
    for (int cell : unit) {
        if (level.values[cell] != 0) continue;
        cells[n] = cell;
        masks[n] = level.candidates[cell];
        ++n;
    }
    return n;
}

int32_t unionOfSelection(const int32_t* masks, int n, int selection) {
    int32_t all = 0;
    for (int i = 0; i < n; ++i) {
        if (selection & (1 << i)) all |= masks[i];
    }
    return all;
}

// The first empty cell with the fewest candidates, or -1.
int fewestCandidatesCell() {
    const SearchLevel& level = currentLevel();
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

void recordSolution() {
    const SearchLevel& level = currentLevel();
    for (int cell = 0; cell < kCellCount; ++cell) sudoku.solution[cell] = level.values[cell];
    sudoku.solvedFlag = 1;
    sudoku.solutionDepth = sudoku.searchDepth;
}

// Tries every candidate of the branch cell on a copy of the level, in ascending order.
int guessAt(int row, int column) {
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
        int s = solve();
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

}  // namespace

int applySingles() {
    SearchLevel& level = currentLevel();
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (level.values[cell] != 0) continue;
        level.candidates[cell] &= cellCandidates(cell / 9, cell % 9);
        int resolved = resolveCell(cell / 9, cell % 9);
        if (resolved != 0) return 2 * resolved;
    }
    return 0;
}

int chooseBranchCell() {
    int best = 10;
    int result = -1;
    for (const auto& unit : unitCells) {
        int cells[9];
        int32_t masks[9];
        int n = listEmptyCells(unit, cells, masks);
        for (int v = 1; v < (1 << n); ++v) {
            int w = sudoku.bitCount[v];
            if (w < 2) continue;
            int32_t all = unionOfSelection(masks, n, v);
            if (sudoku.bitCount[all] == w && w < best) {
                best = w;
                result = encodeCell(cells[sudoku.lowestDigit[v]]);
                if (w <= 2) return result;
            }
        }
    }
    if (best < 10) return result;
    int cell = fewestCandidatesCell();
    return cell < 0 ? -1 : encodeCell(cell);
}

// The technique loop: 2 when a digit was placed, -1 on a contradiction, 0 when stuck.
// Singles are not retried between rounds that only eliminated candidates.
static int runTechniques() {
    for (;;) {
        int a = applyLockedCandidates();
        if (a > 0) ++sudoku.lockedPasses;
        if (a < 0) return -1;
        if (a & 2) return 2;
        int b = applySubsets();
        if (b > 0) ++sudoku.subsetPasses;
        if (b < 0) return -1;
        if (b & 2) return 2;
        if (!((a | b) & 1)) return 0;
    }
}

int solve() {
    const int d = sudoku.searchDepth;
    while (sudoku.searchStack[d].filledCount < kCellCount) {
        int singles = applySingles();
        if (singles < 0) return 0;
        if (singles > 0) continue;
        int techniques = runTechniques();
        if (techniques < 0) return 0;
        if (techniques > 0) continue;

        // Propagation is stuck: guess.
        if (d >= kDeepestGuessLevel) return -1;
        int c = chooseBranchCell();
        if (c < 0) return -1;
        return guessAt(c >> 4, c & 15);
    }
    recordSolution();
    return 1;
}

}  // namespace engine
