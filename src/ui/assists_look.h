// SPDX-License-Identifier: MIT
// How the assists look in each theme: the tint of the cells holding the cursor's digit (and of
// its marks' spots), the colour of a conflicting digit and its underline, and the pause's veil.
// The contrast tool measures every digit and mark on the tint and every conflicting digit on
// the cells, as it does the theme's own colours.
#pragma once

#include <iterator>

#include "platform/surface.h"
#include "ui/screen_layout.h"
#include "ui/theme.h"

namespace ui {

struct AssistLook {
    platform::Color sameDigitTint;  // blended over the cell at kSameDigitOpacity
    platform::Color conflictColor;  // the digit and its underline
};

inline constexpr int kSameDigitOpacity = 150;

// In the order of themeTable. Colours are 0x00BBGGRR.
inline constexpr AssistLook assistLooks[] = {
    {0xF0C878, 0x0000D0},  // Gray: sky blue; red
    {0xFFFFFF, 0x0000D0},  // Colorful: white over the coloured boxes; red
    {0x50C8FF, 0x0000D0},  // Blue: amber on the blue cells; red
    {0xF0C878, 0xFF80FF},  // Green: sky blue; pink on the dark green
    {0xF0C878, 0x0000D0},  // Grille: sky blue; red
    {0xF0C878, 0xFFFF00},  // Drape: sky blue; cyan on the dark red
    {0x50C8FF, 0x4080FF},  // Olympic: amber on the blue cells; orange
    {0xF0C878, 0x0000D0},  // Christmas: sky blue; red
    {0xF0C878, 0x0000D0},  // Metal: sky blue; red
};
static_assert(std::size(assistLooks) == kThemeCount, "one assist look for each theme");

// The veil over the board's cells while the game is paused, and its word in the middle.
inline constexpr platform::Color kPauseVeilColor = 0xFFFFFF;
inline constexpr const char* kPausedText = "Paused";

namespace layout {
// The underline of a conflicting digit, below its glyph inside the cell.
constexpr int32_t kConflictLineLeft = 6, kConflictLineTop = 21;
constexpr int32_t kConflictLineWidth = 12, kConflictLineHeight = 2;
}  // namespace layout

}  // namespace ui
