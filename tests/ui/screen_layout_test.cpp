// SPDX-License-Identifier: MIT
// The tap areas against the pictures they belong to: where the layout says a tap area is the
// picture, or differs from it by a stated relation, every pixel bears that out.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/screen_layout.h"

namespace {

using namespace ui::layout;

TEST(ScreenLayout, EveryCellTakesItsPictureAndTheGridLinesLeftOfAndAboveIt) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            for (int px = cellLeft(x) - 1; px < cellLeft(x) + kCellSize; ++px) {
                for (int py = cellTop(y) - 1; py < cellTop(y) + kCellSize; ++py) {
                    ASSERT_TRUE(kBoardTap.contains(px, py)) << px << ", " << py;
                    const Cell cell = cellAt(px, py);
                    ASSERT_EQ(cell.x, x) << px << ", " << py;
                    ASSERT_EQ(cell.y, y) << px << ", " << py;
                }
            }
        }
    }
    const int32_t end = cellLeft(8) + kCellSize;  // the first pixel past the last cell
    EXPECT_FALSE(kBoardTap.contains(end, kBoardTap.top));
    EXPECT_FALSE(kBoardTap.contains(kBoardTap.left, end));
    EXPECT_FALSE(kBoardTap.contains(kCellOrigin - 2, kCellOrigin));
}

// Each mark's own 8 x 8 step of the grid, from the cell's corner, reads as that mark. The grid
// line left of a cell reads as a fourth column, the first mark of the next row of marks, and
// the line above it as a fourth row, no mark at all; before the first cell division truncates
// onto mark 1.
TEST(ScreenLayout, EveryMarkTakesItsStepOfTheCellsMarkGrid) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            for (int d = 0; d < 9; ++d) {
                const int32_t left = cellLeft(x) + kMarkPitch * (d % 3);
                const int32_t top = cellTop(y) + kMarkPitch * (d / 3);
                for (int px = left; px < left + kMarkPitch; ++px) {
                    for (int py = top; py < top + kMarkPitch; ++py) {
                        ASSERT_EQ(markAt(px, py), d)
                            << x << ", " << y << " at " << px << ", " << py;
                    }
                }
            }
            if (x > 0) {
                EXPECT_EQ(markAt(cellLeft(x) - 1, cellTop(y)), 3);
            }
            if (y > 0) {
                EXPECT_GT(markAt(cellLeft(x), cellTop(y) - 1), 8);
            }
        }
    }
    EXPECT_EQ(markAt(kBoardTap.left, kBoardTap.top), 0);
}

TEST(ScreenLayout, TheDigitBarTakesEachButtonAndTheGapAfterItUpToThePencil) {
    for (int k = 0; k < kDigitButtons; ++k) {
        for (int x = kDigitBarLeft + kDigitButtonPitch * k;
             x < kDigitBarLeft + kDigitButtonPitch * (k + 1); ++x) {
            ASSERT_TRUE(kDigitBarTap.contains(x, kDigitBarTop));
            ASSERT_EQ(digitButtonAt(x), k) << x;
        }
    }
    EXPECT_EQ(kDigitBarTap.right + 1, kPencilTap.left);
    EXPECT_EQ(digitButtonAt(kDigitBarTap.right), kDigitButtons) << "past the ninth button";
    EXPECT_EQ(kDigitBarTap.top, kPencilTap.top);
    EXPECT_EQ(kDigitBarTap.bottom, kPencilTap.bottom);
}

TEST(ScreenLayout, UndoAndRedoOverlapSoTheirOrderDecides) {
    int shared = 0;
    for (int x = kUndoTap.left; x <= kUndoTap.right; ++x)
        for (int y = kUndoTap.top; y <= kUndoTap.bottom; ++y) shared += kRedoTap.contains(x, y);
    EXPECT_GT(shared, 0);
}

TEST(ScreenLayout, EachMainMenuRowsTapRangeLiesWithinTwoPixelsOfItsRow) {
    int32_t previousBottom = kMainMenuTop;
    for (int k = 0; k < kMainMenuRows; ++k) {
        const RowTap& tap = kMainMenuRowTaps[k];
        const int32_t top = kMainMenuTop + kMainMenuRowHeight * k;
        const int32_t bottom = top + kMainMenuRowHeight - 1;
        EXPECT_LE(std::abs(tap.top - top), 2) << "row " << k + 1;
        EXPECT_LE(std::abs(tap.bottom - bottom), 2) << "row " << k + 1;
        EXPECT_GT(tap.top, previousBottom) << "row " << k + 1 << " overlaps the row above";
        previousBottom = tap.bottom;
    }
    EXPECT_EQ(kMainColumnTapLeft, kMainMenuLeft + 1);
    EXPECT_EQ(kMainColumnTapRight, kMainMenuLeft + kMainMenuWidth - 2);
    EXPECT_LT(kExitRowTapRight, kMainColumnTapRight);
}

TEST(ScreenLayout, ASubmenuTakesTapsInsideItsOutlinesSidesAndTop) {
    struct Case {
        SubmenuFrame frame;
        TapArea tap;
        int32_t bottomPastOutline;
    };
    for (const Case& c :
         {Case{kLevelSubmenu, kLevelSubmenuTap, -2}, Case{kEditSubmenu, kEditSubmenuTap, 0},
          Case{kOptionsSubmenu, kOptionsSubmenuTap, 0},
          Case{kThemesSubmenu, kThemesSubmenuTap, 2}}) {
        EXPECT_EQ(c.tap.left, c.frame.outline.left + 1);
        EXPECT_EQ(c.tap.top, c.frame.outline.top + 1);
        EXPECT_EQ(c.tap.right, c.frame.outline.right - 1);
        EXPECT_EQ(c.tap.bottom, c.frame.outline.bottom + c.bottomPastOutline);
        EXPECT_GT(c.tap.left, kMainColumnTapRight) << "beside the main column";
    }
    EXPECT_GT(kCreateOwnTapTop, kMenuLineTop);
    EXPECT_LE(kCreateOwnTapTop, kCreateOwnTextTop);
}

}  // namespace
