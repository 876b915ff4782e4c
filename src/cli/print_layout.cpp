// SPDX-License-Identifier: MIT
// The sheet's geometry: margins, a footer band, and each page cut into equal slots that hold a
// grid with its caption underneath, centred.
#include "cli/print_layout.h"

#include <algorithm>

namespace cli {

namespace {

constexpr double kMargin = 40;
constexpr double kFooterBand = 22;  // under the slots, above the bottom margin

struct Slots {
    int columns;
    int rows;
};

// Four to a page takes the default, as does any count not listed.
Slots puzzleSlots(int perPage) {
    switch (perPage) {
    case 1: return {1, 1};
    case 2: return {1, 2};
    case 6: return {2, 3};
    default: return {2, 2};
    }
}

struct Look {
    // Kept free on each side of the grid within its slot.
    double padding;
    double thinLine;
    double thickLine;
    double captionSize;
};

constexpr Look kPuzzleLook{12, 0.6, 2.0, 8};
constexpr Look kSolutionLook{9, 0.4, 1.2, 6};

// Slots fill row by row: with two columns, slot 3 is column 1, row 1. On A4 at 4 to a page a slot
// is about 257.6 x 369.9.
GridBox boxInSlot(Paper paper, Slots slots, int slot, const Look& look) {
    const PageSize page = pageSize(paper);
    const double width = (page.width - 2 * kMargin) / slots.columns;
    const double height = (page.height - 2 * kMargin - kFooterBand) / slots.rows;
    const double slotLeft = kMargin + width * (slot % slots.columns);
    const double slotTop = kMargin + height * (slot / slots.columns);
    const double captionBand = 2.2 * look.captionSize;
    GridBox box{};
    // The tighter direction decides, so the grid stays square: width at 4 to an A4 page (side
    // about 233.6), height at 2 to a page (about 328.3).
    box.side = std::min(width - 2 * look.padding, height - 2 * look.padding - captionBand);
    box.left = slotLeft + (width - box.side) / 2;
    // The grid and its caption band are centred as one block.
    box.top = slotTop + (height - box.side - captionBand) / 2;
    box.thinLine = look.thinLine;
    box.thickLine = look.thickLine;
    box.digitSize = box.side / 9 * 0.6;
    box.captionSize = look.captionSize;
    // Of the band's 2.2 caption sizes, 0.5 stays below the baseline for descenders.
    box.captionBaseline = box.top + box.side + 1.7 * look.captionSize;
    box.captionWidth = width - look.padding;
    return box;
}

}  // namespace

PageSize pageSize(Paper paper) {
    if (paper == Paper::Letter) return {612, 792};
    return {595.2756, 841.8898};  // 210 x 297 mm
}

GridBox puzzleBox(Paper paper, int perPage, int slot) {
    return boxInSlot(paper, puzzleSlots(perPage), slot, kPuzzleLook);
}

GridBox solutionBox(Paper paper, int slot) {
    // Three columns by 12 / 3 = 4 rows.
    return boxInSlot(paper, {3, kSolutionsPerPage / 3}, slot, kSolutionLook);
}

// On A4 this is about 805.9, while the slots end at about 779.9.
double footerBaseline(Paper paper) { return pageSize(paper).height - kMargin + 4; }

// Rounds up: 9 puzzles at 4 to a page give 12 / 4 = 3 pages, and none give 0.
int puzzlePageCount(int puzzles, int perPage) { return (puzzles + perPage - 1) / perPage; }

int pageCount(int puzzles, int perPage, bool solutions) {
    return puzzlePageCount(puzzles, perPage) +
           (solutions ? puzzlePageCount(puzzles, kSolutionsPerPage) : 0);
}

PageSize singlePictureSize() { return {400, 420}; }

// The grid ends at 380 and the caption's baseline is 395.3, inside the picture's height of 420.
GridBox singlePictureBox() {
    GridBox box{};
    box.left = 20;
    box.top = 20;
    box.side = 360;
    box.thinLine = 0.8;
    box.thickLine = 2.6;
    box.digitSize = box.side / 9 * 0.6;
    box.captionSize = 9;
    box.captionBaseline = box.top + box.side + 1.7 * box.captionSize;
    box.captionWidth = 380;
    return box;
}

}  // namespace cli
