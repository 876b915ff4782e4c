// The two elimination techniques: locked candidates (pointing and claiming between a box and a
// row or column) and subsets (hidden singles, naked and hidden subsets within one unit).
#include "engine/operations.h"
#include "engine/units.h"

namespace engine {

namespace {

SearchLevel& currentLevel() { return sudoku.searchStack[sudoku.searchDepth]; }

// Removes `digits` from an empty cell whose mask shares any of them. Returns 0, or twice what
// resolveCell said when the removal settled the cell (2 placed, -2 no candidate left).
int removeCandidates(int cell, int32_t digits, bool& removed) {
    SearchLevel& level = currentLevel();
    if (level.values[cell] != 0 || !(level.candidates[cell] & digits)) return 0;
    level.candidates[cell] &= ~digits;
    removed = true;
    return 2 * resolveCell(cell / 9, cell % 9);
}

// The union of the candidates of a line's empty cells inside one box, from the current masks.
int32_t miniLineUnion(int firstCell, int step) {
    const SearchLevel& level = currentLevel();
    int32_t all = 0;
    for (int k = 0; k < 3; ++k) {
        int cell = firstCell + k * step;
        if (level.values[cell] == 0) all |= level.candidates[cell];
    }
    return all;
}

// Rows of band B: claiming, then pointing, for every row and stack.
int lockedInBand(int band, bool& removed) {
    int32_t R[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) R[i][k] = miniLineUnion((3 * band + i) * 9 + 3 * k, 1);
    }
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            int32_t claimed = R[i][k] & ~(R[i][(k + 1) % 3] | R[i][(k + 2) % 3]);
            for (int other = 0; other < 3; ++other) {
                if (other == i) continue;
                for (int j = 0; j < 3; ++j) {
                    int result = removeCandidates((3 * band + other) * 9 + 3 * k + j, claimed, removed);
                    if (result != 0) return result;
                }
            }
            int32_t pointing = R[i][k] & ~(R[(i + 1) % 3][k] | R[(i + 2) % 3][k]);
            for (int other = 0; other < 3; ++other) {
                if (other == k) continue;
                for (int j = 0; j < 3; ++j) {
                    int result = removeCandidates((3 * band + i) * 9 + 3 * other + j, pointing, removed);
                    if (result != 0) return result;
                }
            }
        }
    }
    return 0;
}

// Columns of stack S: pointing, then claiming, for every band and column.
int lockedInStack(int stack, bool& removed) {
    int32_t C[3][3];
    for (int b = 0; b < 3; ++b) {
        for (int j = 0; j < 3; ++j) C[b][j] = miniLineUnion((3 * b) * 9 + 3 * stack + j, 9);
    }
    for (int b = 0; b < 3; ++b) {
        for (int j = 0; j < 3; ++j) {
            int32_t pointing = C[b][j] & ~(C[b][(j + 1) % 3] | C[b][(j + 2) % 3]);
            for (int other = 0; other < 3; ++other) {
                if (other == b) continue;
                for (int i = 0; i < 3; ++i) {
                    int result = removeCandidates((3 * other + i) * 9 + 3 * stack + j, pointing, removed);
                    if (result != 0) return result;
                }
            }
            int32_t claimed = C[b][j] & ~(C[(b + 1) % 3][j] | C[(b + 2) % 3][j]);
            for (int other = 0; other < 3; ++other) {
                if (other == j) continue;
                for (int i = 0; i < 3; ++i) {
                    int result = removeCandidates((3 * b + i) * 9 + 3 * stack + other, claimed, removed);
                    if (result != 0) return result;
                }
            }
        }
    }
    return 0;
}

int32_t unionOfSelection(const int32_t* masks, int n, int selection) {
    int32_t all = 0;
    for (int i = 0; i < n; ++i) {
        if (selection & (1 << i)) all |= masks[i];
    }
    return all;
}

// Keeps only `digits` in every listed cell that `selection` picks and that has others.
void restrictCells(const int* cells, int n, int selection, int32_t digits) {
    SearchLevel& level = currentLevel();
    for (int i = 0; i < n; ++i) {
        if (!(selection & (1 << i))) continue;
        int32_t& mask = level.candidates[cells[i]];
        if (mask & ~digits) mask &= digits;
    }
}

// Removes `digits` from every listed cell that `selection` picks, in list order.
int removeFromCells(const int* cells, int n, int selection, int32_t digits) {
    bool removed = false;
    for (int i = 0; i < n; ++i) {
        if (!(selection & (1 << i))) continue;
        int result = removeCandidates(cells[i], digits, removed);
        if (result != 0) return result;
    }
    return 0;
}

// One selection of a unit's empty cells against the others. Returns a technique result; sets
// `progress` when a naked subset was found.
int examineSelection(const int* cells, const int32_t* copies, int n, int selection, bool& progress) {
    const int8_t* bits = sudoku.bitCount;
    const int everyCell = (1 << n) - 1;
    const int others = everyCell & ~selection;
    const int w = bits[selection];
    int32_t in = unionOfSelection(copies, n, selection);
    int32_t out = unionOfSelection(copies, n, others);

    // Hidden single: a digit only the one selected cell can take.
    if (w == 1 && (in & ~out)) {
        int32_t only = in & ~out;
        if (bits[only] > 1) return -2;
        int i = sudoku.lowestDigit[selection];
        currentLevel().candidates[cells[i]] = only;
        resolveCell(cells[i] / 9, cells[i] % 9);
        return 2;
    }
    // Hidden subsets: digits confined to the selected cells, or to the others.
    int32_t x = in & ~out;
    if (bits[x] > w) return -2;
    if (bits[x] == w && bits[in] > w) {
        restrictCells(cells, n, selection, x);
        in = x;
    }
    int32_t y = out & ~in;
    if (bits[y] > n - w) return -2;
    if (bits[y] == n - w && bits[out] > n - w) {
        restrictCells(cells, n, others, y);
        out = y;
    }
    // Naked subsets: as many digits as cells, so the rest of the unit cannot have them.
    if (bits[in] < w) return -2;
    if (bits[in] == w && (in & out)) {
        progress = true;
        int result = removeFromCells(cells, n, others, in);
        if (result != 0) return result;
    }
    if (bits[out] < n - w) return -1;
    if (bits[out] == n - w && (out & in)) {
        progress = true;
        int result = removeFromCells(cells, n, selection, out);
        if (result != 0) return result;
    }
    return 0;
}

}  // namespace

int applyLockedCandidates() {
    bool removed = false;
    for (int band = 0; band < 3; ++band) {
        int result = lockedInBand(band, removed);
        if (result != 0) return result;
    }
    for (int stack = 0; stack < 3; ++stack) {
        int result = lockedInStack(stack, removed);
        if (result != 0) return result;
    }
    return removed ? 1 : 0;
}

int applySubsets() {
    bool progress = false;
    const SearchLevel& level = currentLevel();
    for (const auto& unit : unitCells) {
        int cells[9];
        int32_t copies[9];
        int n = 0;
        for (int cell : unit) {
            if (level.values[cell] != 0) continue;
            cells[n] = cell;
            copies[n] = level.candidates[cell];
            ++n;
        }
        for (int v = 1; v < (1 << n); ++v) {
            if (sudoku.bitCount[v] > n / 2) continue;
            int result = examineSelection(cells, copies, n, v, progress);
            if (result != 0) return result;
        }
    }
    return progress ? 1 : 0;
}

}  // namespace engine
