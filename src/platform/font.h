// SPDX-License-Identifier: MIT
// Bitmap fonts: the character range, the two glyph layouts, and drawing text with them.
//
// Grid layout (a colour-keyed Surface): the picture is one row of 10 cells of width
// (picture width / 10) and the full picture height, holding codes first, first + 1, ... in
// order; codes of the range beyond the tenth cell have no glyph.
//
// Proportional layout (an AlphaSurface): the glyphs stand side by side in code order. The top
// pixel row marks each glyph's columns with a run of opaque pixels (alpha 128 or more); runs are
// separated by transparent pixels and each search for the next run starts where the previous
// one ended. A glyph's picture spans its run's columns from row 2 to the bottom, so any spacing
// between letters belongs inside the runs. Codes left over when the runs run out have no glyph.
//
// At scale k every position above is in units: the grid cells are (width / 10) units wide,
// the marker rows are the top 2k pixel rows, a run starts and ends on whole units and is read
// from the first pixel of each unit. The glyph table holds units.
//
// A glyph's width is its pen advance. Text is 8-bit characters, NUL-terminated; "\n" starts a
// new line at the starting x, lineHeight pixels lower (the picture's height for a grid font,
// the height less the two marker rows for a proportional one). Every other code outside the
// range, "\r" and "\t" among them for the game's fonts, draws nothing and does not move the pen.
#pragma once

#include <cstdint>

#include "platform/draw.h"
#include "platform/surface.h"

namespace platform {

// Sets the range first..last (codes 0 to 255, first <= last) and empties the glyph table,
// which a build then fills. A bad range changes nothing and gives false.
bool setFontRange(Surface& font, int32_t first, int32_t last);
bool setFontRange(AlphaSurface& font, int32_t first, int32_t last);

// Cuts the picture into the grid layout and makes colorKey its transparent colour. False,
// with no glyphs, when no range is set or the picture is narrower than 10 units.
bool buildGridFont(Surface& font, Color colorKey);

// Cuts the picture into the proportional layout. False, with no glyphs, when no range is set
// or the picture is shorter than 3 rows.
bool buildProportionalFont(AlphaSurface& font);

// The pen advance of text up to its first line break or its end.
int32_t lineWidth(const GlyphTable& font, const char* text);

// Draws text with its first glyph's top left corner at (x, y), colour-keyed. Flags:
// kDrawTint with `color` for the tint effect, kDrawCenterX to centre each line on x (its left
// edge at x - lineWidth / 2).
void drawText(Surface& dst, int32_t x, int32_t y, const Surface& font, const char* text,
              uint32_t flags, Color color = 0);

// Draws text blended by the glyphs' alpha times opacity / 255, as blitAlpha. Flags:
// kDrawCenterX.
void drawTextAlpha(Surface& dst, int32_t x, int32_t y, const AlphaSurface& font, const char* text,
                   uint32_t flags, int opacity = kOpaque);

}  // namespace platform
