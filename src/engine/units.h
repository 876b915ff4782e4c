// SPDX-License-Identifier: MIT
// The 27 units (rows 0-8, columns 0-8, boxes 0-8), each as its nine cells in index order.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

constexpr int kUnitCount = 27;

using UnitCells = std::array<std::array<int, 9>, kUnitCount>;

constexpr UnitCells makeUnitCells() {
    UnitCells units{};
    for (int u = 0; u < 9; ++u) {
        for (int k = 0; k < 9; ++k) {
            units[u][k] = u * 9 + k;                                             // row u
            units[9 + u][k] = k * 9 + u;                                         // column u
            units[18 + u][k] = (3 * (u / 3) + k / 3) * 9 + 3 * (u % 3) + k % 3;  // box u
        }
    }
    return units;
}

inline constexpr UnitCells unitCells = makeUnitCells();

constexpr int boxOf(int row, int column) { return (row / 3) * 3 + column / 3; }

// The row, column and box of every cell, so the hot loops need no division.
struct CellPlace {
    uint8_t row, column, box;
};

constexpr std::array<CellPlace, 81> makeCellPlaces() {
    std::array<CellPlace, 81> places{};
    for (int cell = 0; cell < 81; ++cell) {
        int row = cell / 9;
        int column = cell % 9;
        places[cell] = {static_cast<uint8_t>(row), static_cast<uint8_t>(column),
                        static_cast<uint8_t>(boxOf(row, column))};
    }
    return places;
}

inline constexpr std::array<CellPlace, 81> cellPlaces = makeCellPlaces();

}  // namespace engine
