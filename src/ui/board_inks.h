// SPDX-License-Identifier: MIT
// The inks the board adds to a theme's own colours: the halo round each mark, the chip under a
// highlighted mark and the frame round the cursor cell. Each is black or white, whichever stands
// apart from the colour it has to show against. Their pictures are empty at scale 1, so there
// the board is drawn with the theme's colours alone.
#pragma once

#include <cstdint>

#include "platform/surface.h"
#include "ui/theme.h"

namespace ui {

inline constexpr platform::Color kInkBlack = 0x000000;
inline constexpr platform::Color kInkWhite = 0xFFFFFF;

// Whether `color`'s relative luminance lies above that of the grey `grey`, with squares
// standing in for the gamma curve.
constexpr bool lighterThanGrey(platform::Color color, int64_t grey) {
    const int64_t r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
    return 2126 * r * r + 7152 * g * g + 722 * b * b >= 10000 * grey * grey;
}

// Whether black stands further from `color` than white does: WCAG's midpoint, a luminance of
// about 0.18, the grey 118.
constexpr bool isLight(platform::Color color) { return lighterThanGrey(color, 118); }

// A dark mark gets a light halo and a light mark a dark one, so the halo sets the mark apart
// from whatever lies under it, also from a cursor fill as light or as dark as the mark.
constexpr platform::Color markHaloColor(platform::Color ink) {
    return isLight(ink) ? kInkBlack : kInkWhite;
}

// The plain marks stand out from every cell, so their lightness tells the cells': near-white
// marks stand on dark cells, dark and grey ones on light cells.
constexpr bool hasLightCells(const Theme& theme) { return !lighterThanGrey(theme.markColor, 188); }

// The chip's picture is a rim round a near-black fill, both taking this tint's share: on light
// cells a black chip, on dark ones a white rim round a near-black one. Either way the fill
// lies under every theme's light highlight colour.
constexpr platform::Color markChipTint(const Theme& theme) {
    return hasLightCells(theme) ? kInkBlack : kInkWhite;
}

// The frame round the cursor cell: dark on light cells, light on dark ones.
constexpr platform::Color cursorFrameColor(const Theme& theme) {
    return hasLightCells(theme) ? kInkBlack : kInkWhite;
}

}  // namespace ui
