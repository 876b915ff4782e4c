// The parts every background shares: the board plate with its cells and lines, and the bottom
// tray. What differs per theme comes from backdrops.cpp.
#include "backgrounds.h"

#include "backdrops.h"
#include "themes.h"

namespace artgen {

namespace {

// The grid lines sit in the 1-pixel gaps at 10 + 25k; box lines are 3 pixels wide, centred on
// their gap, so they take one pixel column of each neighbouring cell (where neither digits nor
// marks are drawn). The plate reaches two pixels past the outer lines.
constexpr double kPlateLeft = 7;
constexpr double kPlateRight = 239;
constexpr double kLineStart = kBoardOrigin - 1;

void drawPlateShadow(cairo_t* cr) {
    for (int i = 3; i >= 1; --i) {
        roundedRect(cr, kPlateLeft - i + 1, kPlateLeft - i + 2, kPlateRight - kPlateLeft + 2 * i - 2,
                    kPlateRight - kPlateLeft + 2 * i - 2, 4 + i);
        setColor(cr, {0, 0, 0}, 0.10);
        cairo_fill(cr);
    }
}

void drawCells(cairo_t* cr, const BoardLook& look) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const double left = kBoardOrigin + kCellPitch * x;
            const double top = kBoardOrigin + kCellPitch * y;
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
        const double at = kLineStart + 75 * k - 1;
        cairo_rectangle(cr, at, kLineStart, 3, 226);
        cairo_rectangle(cr, kLineStart, at, 226, 3);
    }
    cairo_fill(cr);
    // The frame: the plate minus the cell area, so it joins the box lines.
    roundedRect(cr, kPlateLeft, kPlateLeft, kPlateRight - kPlateLeft, kPlateRight - kPlateLeft, 4);
    cairo_rectangle(cr, kBoardOrigin + 1, kBoardOrigin + 1, 222, 222);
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
        cairo_rectangle(cr, kLineStart + kCellPitch * k, kLineStart, 1, 226);
        cairo_rectangle(cr, kLineStart, kLineStart + kCellPitch * k, 226, 1);
    }
    setColor(cr, look.gap, look.gapOpacity);
    cairo_fill(cr);
    drawBoxLines(cr, look);
}

// The tray under the board holds the digit bar (y 272 to 291), the menu button at (9, 295),
// Undo and Redo at (74, 301) and (91, 296), and a darker well for the clock at (170, 298).
void drawTray(cairo_t* cr, const BoardLook& look) {
    roundedRect(cr, 5, 267, 234, 52, 7);
    setColor(cr, look.trayTint, look.trayOpacity);
    cairo_fill(cr);
    roundedRect(cr, 5.5, 267.5, 233, 51, 6.5);
    setColor(cr, {1, 1, 1}, 0.14);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    roundedRect(cr, 165, 295, 70, 20, 5);
    setColor(cr, {0, 0, 0}, 0.45);
    cairo_fill(cr);
    roundedRect(cr, 165.5, 295.5, 69, 19, 4.5);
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

bool writeBackgrounds(const std::string& folder) {
    for (int theme = 0; theme < kThemeCount; ++theme) {
        Canvas canvas(kScreenWidth, kScreenHeight);
        drawBackground(canvas, theme);
        // Drawn opaque: the matte never shows, since every pixel is painted.
        if (!writeKeyedPng(canvas, folder + "/" + themeTable[theme].backgroundFile, {0, 0, 0}))
            return false;
    }
    return true;
}

}  // namespace artgen
