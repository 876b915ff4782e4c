// SPDX-License-Identifier: MIT
// Where a printed sheet puts things, in PostScript points (1/72 inch) from the page's top left:
// the paper sizes, the grid of each puzzle and solution on a page, its caption and the footer.
// Plain arithmetic, so tests can look for the lines where the drawing put them.
#pragma once

#include "cli/print_options.h"

namespace cli {

struct PageSize {
    double width;
    double height;
};

PageSize pageSize(Paper paper);

// One grid: its square, the weights of its lines and the sizes of its texts.
struct GridBox {
    double left;
    double top;
    double side;             // line k of 0..9 lies at left + k * side / 9 (top likewise)
    double thinLine;         // between cells
    double thickLine;        // between boxes and round the grid
    double digitSize;        // font size of the digits
    double captionSize;      // font size of the line under the grid
    double captionBaseline;  // its baseline
    double captionWidth;     // the room it may take, centred on the grid
};

// Solutions are smaller: this many to a page, three across.
constexpr int kSolutionsPerPage = 12;

// Puzzle `slot` (0 to perPage - 1, row by row) of a page of perPage (1, 2, 4 or 6) puzzles.
GridBox puzzleBox(Paper paper, int perPage, int slot);
// Solution `slot` (0 to kSolutionsPerPage - 1) of a solutions page.
GridBox solutionBox(Paper paper, int slot);

constexpr double kFooterSize = 8;
double footerBaseline(Paper paper);

// Pages for `puzzles` puzzles at perPage to a page, then their solutions if asked for.
int puzzlePageCount(int puzzles, int perPage);
int pageCount(int puzzles, int perPage, bool solutions);

// A picture of one puzzle (SVG and PNG): its size and its grid.
PageSize singlePictureSize();
GridBox singlePictureBox();
constexpr double kPngPixelsPerPoint = 2;

}  // namespace cli
