// SPDX-License-Identifier: MIT
// The digits standing in each row, column and box of a search level, as masks. While no value
// changes, freeDigits gives what cellCandidates gives for an empty cell, at the cost of three
// lookups instead of 27.
#pragma once

#include "engine/sudoku.h"
#include "engine/units.h"

namespace engine {

struct PlacedDigits {
    int32_t row[9];
    int32_t column[9];
    int32_t box[9];
};

inline void addPlacedDigit(PlacedDigits& placed, int cell, int value) {
    const int32_t bit = 1 << (value - 1);
    const CellPlace& place = cellPlaces[cell];
    placed.row[place.row] |= bit;
    placed.column[place.column] |= bit;
    placed.box[place.box] |= bit;
}

inline PlacedDigits placedDigits(const SearchLevel& level) {
    // The bit of each value, none for an empty cell, so that the loop needs no branch.
    static constexpr int32_t valueBits[10] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256};
    PlacedDigits placed{};
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t bit = valueBits[level.values[cell]];
        const CellPlace& place = cellPlaces[cell];
        placed.row[place.row] |= bit;
        placed.column[place.column] |= bit;
        placed.box[place.box] |= bit;
    }
    return placed;
}

inline int32_t freeDigits(const PlacedDigits& placed, int cell) {
    const CellPlace& place = cellPlaces[cell];
    return kFullMask &
           ~(placed.row[place.row] | placed.column[place.column] | placed.box[place.box]);
}

}  // namespace engine
