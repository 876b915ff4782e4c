// SPDX-License-Identifier: MIT
// The parts every background shares: the board plate with its cells and lines, and the bottom
// tray. What differs per theme comes from backdrops.cpp.
#include "backgrounds.h"

#include "backdrops.h"
#include "themes.h"
#include "ui/screen_layout.h"

namespace artgen {

namespace {

using namespace ui::layout;

// The grid lines sit in the 1-pixel gaps at 10 + 25k; box lines are 3 pixels wide, centred on
// their gap, so they take one pixel column of each neighbouring cell (where neither digits nor
// marks are drawn). The plate reaches two pixels past the outer lines.
constexpr double kLineStart = kCellOrigin - 1;
constexpr double kLinesSpan = 9 * kCellPitch + 1;  // from the first line to past the last
constexpr double kPlateLeft = kLineStart - 3;
constexpr double kPlateRight = kLineStart + kLinesSpan + 3;
// Inside the frame: from the first cell's second column to the last cell's next to last.
constexpr double kFrameHoleLeft = kCellOrigin + 1;
constexpr double kFrameHoleSide = cellLeft(9) - 2 - kFrameHoleLeft;

void drawPlateShadow(cairo_t* cr) {
    for (int i = 3; i >= 1; --i) {
        roundedRect(cr, kPlateLeft - i + 1, kPlateLeft - i + 2,
                    kPlateRight - kPlateLeft + 2 * i - 2, kPlateRight - kPlateLeft + 2 * i - 2,
                    4 + i);
        setColor(cr, {0, 0, 0}, 0.10);
        cairo_fill(cr);
    }
}

void drawCells(cairo_t* cr, const BoardLook& look) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const double left = cellLeft(x);
            const double top = cellTop(y);
            const Rgb c = look.boxCells[(x / 3) * 3 + y / 3];
            cairo_rectangle(cr, left, top, kCellSize, kCellSize);
            if (look.cellDepth > 0) {
                cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, top + kCellSize);
                const Rgb bottom = darken(c, look.cellDepth);
                cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, look.cellOpacity);
                cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b,
                                                  look.cellOpacity);
                cairo_set_source(cr, p);
                cairo_pattern_destroy(p);
            } else {
                setColor(cr, c, look.cellOpacity);
            }
            cairo_fill(cr);
        }
    }
}

void drawBoxLines(cairo_t* cr, const BoardLook& look) {
    setColor(cr, look.box);
    for (int k = 1; k < 3; ++k) {
        const double at = kLineStart + 3 * kCellPitch * k - 1;
        cairo_rectangle(cr, at, kLineStart, 3, kLinesSpan);
        cairo_rectangle(cr, kLineStart, at, kLinesSpan, 3);
    }
    cairo_fill(cr);
    // The frame: the plate minus the cell area, so it joins the box lines.
    roundedRect(cr, kPlateLeft, kPlateLeft, kPlateRight - kPlateLeft, kPlateRight - kPlateLeft, 4);
    cairo_rectangle(cr, kFrameHoleLeft, kFrameHoleLeft, kFrameHoleSide, kFrameHoleSide);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // A light edge on the frame's top gives it some relief.
    roundedRect(cr, kPlateLeft + 0.5, kPlateLeft + 0.5, kPlateRight - kPlateLeft - 1,
                kPlateRight - kPlateLeft - 1, 3.5);
    setColor(cr, {1, 1, 1}, 0.18);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void drawBoard(cairo_t* cr, const BoardLook& look) {
    drawPlateShadow(cr);
    drawCells(cr, look);
    for (int k = 0; k < 10; ++k) {
        cairo_rectangle(cr, kLineStart + kCellPitch * k, kLineStart, 1, kLinesSpan);
        cairo_rectangle(cr, kLineStart, kLineStart + kCellPitch * k, kLinesSpan, 1);
    }
    setColor(cr, look.gap, look.gapOpacity);
    cairo_fill(cr);
    drawBoxLines(cr, look);
}

// The tray under the board holds the digit bar, the menu button, Undo and Redo, and a darker
// well for the clock; it ends one above the screen's bottom.
constexpr double kTrayHeight = platform::kBackBufferHeight - 1 - kTrayTop;
constexpr double kWellLeft = kClockLeft - 5;
constexpr double kWellTop = kClockTop - 3;

void drawTray(cairo_t* cr, const BoardLook& look) {
    roundedRect(cr, 5, kTrayTop, 234, kTrayHeight, 7);
    setColor(cr, look.trayTint, look.trayOpacity);
    cairo_fill(cr);
    roundedRect(cr, 5.5, kTrayTop + 0.5, 233, kTrayHeight - 1, 6.5);
    setColor(cr, {1, 1, 1}, 0.14);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    roundedRect(cr, kWellLeft, kWellTop, 70, 20, 5);
    setColor(cr, {0, 0, 0}, 0.45);
    cairo_fill(cr);
    roundedRect(cr, kWellLeft + 0.5, kWellTop + 0.5, 69, 19, 4.5);
    setColor(cr, {1, 1, 1}, 0.10);
    cairo_stroke(cr);
}

}  // namespace

void drawBackground(Canvas& canvas, int theme) {
    const ThemeArt& art = themeArt(theme);
    cairo_t* cr = canvas.cr();
    art.backdrop(cr);
    drawBoard(cr, art.board);
    art.ornament(cr);
    drawTray(cr, art.board);
}

bool writeBackgrounds(const Output& out) {
    for (int theme = 0; theme < kThemeCount; ++theme) {
        Canvas canvas(platform::kBackBufferWidth, platform::kBackBufferHeight, out.scale);
        drawBackground(canvas, theme);
        // Drawn opaque: the matte never shows, since every pixel is painted.
        if (!writeKeyedPng(canvas, out.path(themeTable[theme].backgroundFile), {0, 0, 0}))
            return false;
    }
    return true;
}

}  // namespace artgen
