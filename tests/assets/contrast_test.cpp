// SPDX-License-Identifier: MIT
// Every theme's digits and marks stand out from their cells, from the cursor and from the
// same-digit tint, and a conflicting digit from its cell, measured on the built art as the
// board draws it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "contrast.h"
#include "ui/theme.h"

namespace {

TEST(ContrastRatio, MatchesTheWcagFigures) {
    struct Case {
        platform::Color a, b;
        double ratio;
    };
    const Case cases[] = {
        {0xFFFFFF, 0x000000, 21.0},  // the extremes, either way round
        {0x000000, 0xFFFFFF, 21.0},
        {0x767676, 0xFFFFFF, 4.54},  // the lightest grey that passes on white
        {0x777777, 0xFFFFFF, 4.48},
        {0x0000FF, 0xFFFFFF, 4.00},  // pure red: red sits in the low byte
        {0xFF0000, 0xFFFFFF, 8.59},  // pure blue
        {0x7F7F7F, 0x7F7F7F, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(contrast::contrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a;
}

// At scale 1 a glyph reads by its core or its rim; at finer scales a digit by its outline alone,
// a mark by its ink against the cell or against its halo, a highlighted one on its chip, which
// stands out from the cell; and the cursor frame stands out from the cell round it.
TEST(ThemeContrast, EveryGlyphReadsOnEveryCellAndOnTheCursorAtEveryScale) {
    for (int scale = 1; scale <= contrast::kScales; ++scale) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        std::vector<contrast::ThemeContrast> themes;
        ASSERT_TRUE(contrast::measureThemes(MORVANE_GAME_DIR, scale, themes));
        ASSERT_EQ(static_cast<int>(themes.size()), ui::kThemeCount);
        for (const contrast::ThemeContrast& t : themes) {
            SCOPED_TRACE(ui::themeTable[t.theme].name);
            for (int glyph = 0; glyph < contrast::kGlyphKinds; ++glyph) {
                SCOPED_TRACE(contrast::glyphName(glyph));
                const contrast::Sample& cell = t.onCells[glyph];
                EXPECT_GE(cell.measure(scale), contrast::kCellGoal)
                    << "core " << cell.core << ", edge " << cell.edge << " at cell (" << cell.cellX
                    << ", " << cell.cellY << ")";
                const contrast::Sample& cursor = t.onCursor[glyph];
                EXPECT_GE(cursor.measure(scale), contrast::kCursorGoal)
                    << "core " << cursor.core << ", edge " << cursor.edge << " on the cursor";
            }
            // The assists: every glyph on the same-digit tint, a conflicting digit on its cell.
            for (int glyph = 0; glyph < contrast::kGlyphKinds; ++glyph) {
                const contrast::Sample& tint = t.onSameDigit[glyph];
                EXPECT_GE(tint.measure(scale), contrast::kSameDigitGoal)
                    << contrast::glyphName(glyph) << " on the tint: core " << tint.core << ", edge "
                    << tint.edge;
            }
            for (int glyph : {contrast::kGiven, contrast::kPlayer}) {
                const contrast::Sample& conflict = t.conflictOnCells[glyph];
                EXPECT_GE(conflict.measure(scale), contrast::kConflictGoal)
                    << contrast::glyphName(glyph) << " in conflict: core " << conflict.core
                    << ", edge " << conflict.edge;
            }
            if (scale > 1) {
                for (const contrast::Sample* s : {&t.onCells[contrast::kHighlightedMark],
                                                  &t.onCursor[contrast::kHighlightedMark]})
                    EXPECT_TRUE(contrast::highlightMeetsGoals(*s))
                        << "highlighted mark on its chip " << s->ground << ", the chip " << s->edge
                        << " at cell (" << s->cellX << ", " << s->cellY << ")";
                EXPECT_GE(t.cursorFrame.edge, contrast::kFrameGoal)
                    << "cursor frame on the cell " << t.cursorFrame.edge << " at cell ("
                    << t.cursorFrame.cellX << ", " << t.cursorFrame.cellY << ")";
            }
            const contrast::Sample& pair = t.highlightAgainstMark;
            EXPECT_GE(pair.best(), contrast::kHighlightGoal)
                << "highlighted against plain " << pair.core << ", its edge " << pair.edge
                << " at cell (" << pair.cellX << ", " << pair.cellY << ")";
        }
        if (::testing::Test::HasFailure())
            std::fputs(contrast::formatTable(themes).c_str(), stderr);
    }
}

}  // namespace
