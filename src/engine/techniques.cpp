// SPDX-License-Identifier: MIT
// The two elimination techniques: locked candidates (pointing and claiming between a box and a
// row or column) and subsets (hidden singles, naked and hidden subsets within one unit).
#include "engine/selections.h"
#include "engine/sudoku.h"

namespace engine {

namespace {

SearchLevel& currentLevel(SudokuEngine& sudoku) { return sudoku.searchStack[sudoku.searchDepth]; }

// Removes `digits` from an empty cell whose mask shares any of them. Returns 0, or twice what
// resolveCell said when the removal settled the cell (2 placed, -2 no candidate left).
int removeCandidates(SudokuEngine& sudoku, SearchLevel& level, int cell, int32_t digits,
                     bool& removed) {
    if (level.values[cell] != 0 || !(level.candidates[cell] & digits)) return 0;
    level.candidates[cell] &= ~digits;
    removed = true;
    return 2 * sudoku.resolveCell(cell / 9, cell % 9);
}

// A mini-row (step 1) or mini-column (step 9): three cells from `firstCell`.
struct MiniLine {
    int firstCell;
    int step;
};

// The union of the candidates of a mini-line's empty cells.
int32_t miniLineUnion(const SearchLevel& level, MiniLine line) {
    int32_t all = 0;
    for (int k = 0; k < 3; ++k) {
        int cell = line.firstCell + k * line.step;
        // Without a branch: which cells are empty is too irregular to predict.
        all |= level.candidates[cell] & -static_cast<int32_t>(level.values[cell] == 0);
    }
    return all;
}

// Removes `digits` from the mini-line's cells in order. `lineUnion` is the line's union taken
// when the band or stack began; masks only shrink since, so without a shared digit there the
// cells have nothing to lose and are not visited.
int removeFromMiniLine(SudokuEngine& sudoku, SearchLevel& level, MiniLine line, int32_t lineUnion,
                       int32_t digits, bool& removed) {
    if (!(lineUnion & digits)) return 0;
    for (int k = 0; k < 3; ++k) {
        int cell = line.firstCell + k * line.step;
        int result = removeCandidates(sudoku, level, cell, digits, removed);
        if (result != 0) return result;
    }
    return 0;
}

// The two other positions of three, ascending.
constexpr int otherTwo[3][2] = {{1, 2}, {0, 2}, {0, 1}};

// unions[line][box]: the union of a line's mini-line in a box, for the three lines and boxes
// of a band or stack.
using MiniLineUnions = int32_t[3][3];

// The digits of a line that it can take only inside the given box (claiming).
int32_t onlyInThisBox(const MiniLineUnions& unions, int line, int box) {
    const int* others = otherTwo[box];
    return unions[line][box] & ~(unions[line][others[0]] | unions[line][others[1]]);
}

// The digits of a box that it can take only on the given line (pointing).
int32_t onlyOnThisLine(const MiniLineUnions& unions, int line, int box) {
    const int* others = otherTwo[line];
    return unions[line][box] & ~(unions[others[0]][box] | unions[others[1]][box]);
}

// Rows of a band: claiming, then pointing, for every row i and stack k. R[i][k] is the union
// of row i's mini-row in stack k.
int lockedInBand(SudokuEngine& sudoku, SearchLevel& level, int band, bool& removed) {
    MiniLineUnions R;
    auto miniRow = [band](int i, int k) { return MiniLine{(3 * band + i) * 9 + 3 * k, 1}; };
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) R[i][k] = miniLineUnion(level, miniRow(i, k));
    }
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            // Digits of row i only inside box k leave the box's other rows.
            int32_t claimed = onlyInThisBox(R, i, k);
            for (int other : otherTwo[i]) {
                if (!claimed) break;
                int result = removeFromMiniLine(sudoku, level, miniRow(other, k), R[other][k],
                                                claimed, removed);
                if (result != 0) return result;
            }
            // Digits of box k only in row i leave that row in the other boxes.
            int32_t pointing = onlyOnThisLine(R, i, k);
            for (int other : otherTwo[k]) {
                if (!pointing) break;
                int result = removeFromMiniLine(sudoku, level, miniRow(i, other), R[i][other],
                                                pointing, removed);
                if (result != 0) return result;
            }
        }
    }
    return 0;
}

// Columns of a stack: pointing, then claiming, for every band b and column j. C[j][b] is the
// union of column j's mini-column in band b.
int lockedInStack(SudokuEngine& sudoku, SearchLevel& level, int stack, bool& removed) {
    MiniLineUnions C;
    auto miniColumn = [stack](int j, int b) { return MiniLine{(3 * b) * 9 + 3 * stack + j, 9}; };
    for (int j = 0; j < 3; ++j) {
        for (int b = 0; b < 3; ++b) C[j][b] = miniLineUnion(level, miniColumn(j, b));
    }
    for (int b = 0; b < 3; ++b) {
        for (int j = 0; j < 3; ++j) {
            // Digits of box b only in column j leave that column in the other boxes.
            int32_t pointing = onlyOnThisLine(C, j, b);
            for (int other : otherTwo[b]) {
                if (!pointing) break;
                int result = removeFromMiniLine(sudoku, level, miniColumn(j, other), C[j][other],
                                                pointing, removed);
                if (result != 0) return result;
            }
            // Digits of column j only inside box b leave the box's other columns.
            int32_t claimed = onlyInThisBox(C, j, b);
            for (int other : otherTwo[j]) {
                if (!claimed) break;
                int result = removeFromMiniLine(sudoku, level, miniColumn(other, b), C[other][b],
                                                claimed, removed);
                if (result != 0) return result;
            }
        }
    }
    return 0;
}

// Keeps only `digits` in every listed cell that `selection` picks and that has others.
void restrictCells(SudokuEngine& sudoku, const int* cells, int n, int selection, int32_t digits) {
    SearchLevel& level = currentLevel(sudoku);
    for (int i = 0; i < n; ++i) {
        if (!(selection & (1 << i))) continue;
        int32_t& mask = level.candidates[cells[i]];
        if (mask & ~digits) mask &= digits;
    }
}

// Removes `digits` from every listed cell that `selection` picks, in list order.
int removeFromCells(SudokuEngine& sudoku, const int* cells, int n, int selection, int32_t digits) {
    bool removed = false;
    for (int i = 0; i < n; ++i) {
        if (!(selection & (1 << i))) continue;
        int result = removeCandidates(sudoku, currentLevel(sudoku), cells[i], digits, removed);
        if (result != 0) return result;
    }
    return 0;
}

// One selection of a unit's empty cells against the others. Returns a technique result; sets
// `progress` when a naked subset was found.
int examineSelection(SudokuEngine& sudoku, const int* cells, const int32_t* unions, int n,
                     int selection, bool& progress) {
    const int8_t* bits = sudoku.bitCount;
    const int everyCell = (1 << n) - 1;
    const int others = everyCell & ~selection;
    const int w = bits[selection];
    int32_t in = unions[selection];
    int32_t out = unions[others];
    // The common case: fewer confined digits than cells on both sides and more candidates
    // than cells on both, so none of the steps below can act.
    if (bits[in & ~out] < w && bits[out & ~in] < n - w && bits[in] > w && bits[out] > n - w)
        return 0;

    // Hidden single: a digit only the one selected cell can take.
    if (w == 1 && (in & ~out)) {
        int32_t only = in & ~out;
        if (bits[only] > 1) return -2;
        int i = sudoku.lowestDigit[selection];
        currentLevel(sudoku).candidates[cells[i]] = only;
        sudoku.resolveCell(cells[i] / 9, cells[i] % 9);
        return 2;
    }
    // Hidden subsets: digits confined to the selected cells, or to the others.
    int32_t x = in & ~out;
    if (bits[x] > w) return -2;
    // Only a restriction actually made narrows IN or OUT; narrowing them always would empty a
    // union that confines nothing and report a contradiction that is not there.
    if (bits[x] == w && bits[in] > w) {
        restrictCells(sudoku, cells, n, selection, x);
        in = x;
    }
    int32_t y = out & ~in;
    if (bits[y] > n - w) return -2;
    if (bits[y] == n - w && bits[out] > n - w) {
        restrictCells(sudoku, cells, n, others, y);
        out = y;
    }
    // Naked subsets: as many digits as cells, so the rest of the unit cannot have them.
    if (bits[in] < w) return -2;
    if (bits[in] == w && (in & out)) {
        progress = true;
        int result = removeFromCells(sudoku, cells, n, others, in);
        if (result != 0) return result;
    }
    if (bits[out] < n - w) return -1;
    if (bits[out] == n - w && (out & in)) {
        progress = true;
        int result = removeFromCells(sudoku, cells, n, selection, out);
        if (result != 0) return result;
    }
    return 0;
}

}  // namespace

int SudokuEngine::applyLockedCandidates() {
    bool removed = false;
    SearchLevel& level = currentLevel(*this);
    for (int band = 0; band < 3; ++band) {
        int result = lockedInBand(*this, level, band, removed);
        if (result != 0) return result;
    }
    for (int stack = 0; stack < 3; ++stack) {
        int result = lockedInStack(*this, level, stack, removed);
        if (result != 0) return result;
    }
    return removed ? 1 : 0;
}

int SudokuEngine::applySubsets() {
    bool progress = false;
    const SearchLevel& level = currentLevel(*this);
    for (const auto& unit : unitCells) {
        // The copies of the masks taken here stay fixed while this unit's eliminations change
        // the masks themselves.
        const UnitList list = listEmptyCells(level, unit);
        const int n = list.count;
        if (n < 2) continue;
        int32_t unions[kLargestSelection];
        buildSelectionUnions(list, unions);
        for (int k = smallSelections.first[n]; k < smallSelections.first[n + 1]; ++k) {
            int selection = smallSelections.selections[k];
            int result = examineSelection(*this, list.cells, unions, n, selection, progress);
            if (result != 0) return result;
        }
    }
    return progress ? 1 : 0;
}

}  // namespace engine
