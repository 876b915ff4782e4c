// SPDX-License-Identifier: MIT
// Selections of a unit's empty cells: bit i of a selection picks the i-th listed cell. The
// subset technique and the branch-cell search both need the union of every selection's masks.
#pragma once

#include "engine/sudoku.h"
#include "engine/units.h"

#include <bit>

namespace engine {

constexpr int kLargestSelection = 1 << 9;

// A unit's empty cells in unit order with their masks as they stand now.
struct UnitList {
    int cells[9];
    int32_t masks[9];
    int count;
};

inline UnitList listEmptyCells(const SearchLevel& level, const std::array<int, 9>& unit) {
    UnitList list;
    list.count = 0;
    // Without a branch: which cells are empty is too irregular to predict.
    for (int cell : unit) {
        list.cells[list.count] = cell;
        list.masks[list.count] = level.candidates[cell];
        list.count += level.values[cell] == 0;
    }
    return list;
}

// unions[v] = OR of the masks that v selects, for every v below 2^count. Each union is a
// smaller one plus one cell, so the table costs one OR per entry.
inline void buildSelectionUnions(const UnitList& list, int32_t* unions) {
    // The selections whose highest cell is i are those below 2^i, each with cell i added.
    unions[0] = 0;
    if (list.count > 0) unions[1] = list.masks[0];
    if (list.count > 1) {
        unions[2] = list.masks[1];
        unions[3] = list.masks[0] | list.masks[1];
    }
    for (int i = 2; i < list.count; ++i) {
        const int half = 1 << i;
        const int32_t mask = list.masks[i];
        // 2^i is a multiple of four from i = 2 on; unrolled in fours the loop runs faster.
        for (int v = 0; v < half; v += 4) {
            unions[half + v] = unions[v] | mask;
            unions[half + v + 1] = unions[v + 1] | mask;
            unions[half + v + 2] = unions[v + 2] | mask;
            unions[half + v + 3] = unions[v + 3] | mask;
        }
    }
}

// For every count n of listed cells, the selections of at most n/2 cells in ascending order:
// the only ones the subset technique examines, since a larger one is the complement of one of
// these. selections[first[n]] to selections[first[n + 1] - 1].
struct SmallSelections {
    uint16_t selections[551];
    int first[11];
};

constexpr SmallSelections makeSmallSelections() {
    SmallSelections table{};
    int next = 0;
    for (int n = 0; n <= 9; ++n) {
        table.first[n] = next;
        for (int v = 1; v < (1 << n); ++v) {
            if (std::popcount(static_cast<unsigned>(v)) <= n / 2)
                table.selections[next++] = static_cast<uint16_t>(v);
        }
    }
    table.first[10] = next;
    return table;
}

inline constexpr SmallSelections smallSelections = makeSmallSelections();
static_assert(smallSelections.first[10] == 551);

}  // namespace engine
