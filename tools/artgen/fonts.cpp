// SPDX-License-Identifier: MIT
// Grid and proportional fonts. Each theme's digits get a face of their own; the small fonts are
// hinted DejaVu so they stay crisp at 1x.
#include "fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include "glyph_edges.h"
#include "themes.h"

namespace artgen {

namespace {

// ---- digit fonts ----

enum class Finish { Flat, Sheen };

struct DigitLook {
    TextStyle text;
    Finish finish;
};

// Sizes give digits about 13 pixels tall, which leaves their rim a pixel inside the cell; the
// faces give each theme its character. The rim adds a pixel of weight all round, so themes with
// black givens take a regular face where a bold one would close its counters.
const DigitLook kDigitLooks[] = {
    {{Face::Sans, 18.5, 1.0, 0.0}, Finish::Flat},       // Gray: plain and neutral
    {{Face::Sans, 18.5, 1.0, 0.0}, Finish::Flat},       // Colorful: round and friendly
    {{Face::Serif, 18.5, 1.0, 0.0}, Finish::Flat},      // Blue: calm book serif
    {{Face::MonoBold, 18.5, 1.0, 0.0}, Finish::Flat},   // Green: scoreboard mono
    {{Face::Mono, 18.5, 1.0, 0.0}, Finish::Flat},       // Grille: thin technical mono
    {{Face::Serif, 18.5, 0.95, 0.22}, Finish::Flat},    // Drape: slanted theatre serif
    {{Face::SansBold, 18.5, 0.92, 0.2}, Finish::Flat},  // Olympic: sporty bold oblique
    {{Face::Serif, 18.5, 1.0, 0.0}, Finish::Flat},      // Christmas: festive serif
    {{Face::Sans, 19.0, 0.84, 0.0}, Finish::Sheen},     // Metal: condensed, brushed sheen
};
static_assert(std::size(kDigitLooks) == kThemeCount, "one digit look for each theme");

void setDigitSource(cairo_t* cr, Finish finish, double top, double bottom) {
    if (finish == Finish::Sheen) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(p, 0.45, 0.93, 0.93, 0.93);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.7, 0.7, 0.7);
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
    } else {
        cairo_set_source_rgb(cr, 1, 1, 1);
    }
}

// ---- mark font: a hand-set 5 x 6 pixel digit per cell, crisp at 1x ----

// Every pair of marks differs in at least six pixels as drawn with the shadow, also where a dark
// colour merges the shadow with the ink: 6 and 9 have a slanted tail where 8 has a loop, 3 and 5
// end flat, 0 is slashed, so none of them reads as an 8.
const char* const kMarkGlyphs[10][kMarkCoreHeight] = {
    {".###.", "#...#", "#..##", "#.#.#", "##..#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "...#.", "..#..", ".#...", "#####"},
    {"####.", "....#", "..##.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "####."},
    {"...#.", "..#..", ".#...", "####.", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#..."},
    {".###.", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", ".####", "...#.", "..#..", ".#..."},
};

constexpr uint32_t kRimPixel = 0xFF000000;  // opaque black

// ---- proportional fonts ----

struct ProportionalFont {
    const char* file;
    int first;
    int last;
    TextStyle text;
    int glyphRows;  // image height minus the two header rows
    int baseline;   // baseline row within the glyph rows
    Rgb color;
    double halo;     // width of a white halo stroke, 0 for none
    bool blankBang;  // '!' is a word gap, the caption font's space
};

// The text colours are set in the font pictures, since the game draws these fonts untinted:
// dark ink for the light panels and the white name field, a haloed line for the intro over
// both the white veil and the board, and light digits for the clock in the dark bottom tray.
const ProportionalFont kProportionalFonts[] = {
    {"sys_font1.png", 32, 122, {Face::SansBold, 12.0}, 17, 12, rgb(28, 40, 62), 2.6, false},
    {"sys_font2.png", 33, 127, {Face::SansBold, 9.0, 0.9}, 12, 8, rgb(24, 36, 58), 0.0, true},
    {"time_font.png", 48, 58, {Face::SansBold, 11.5}, 13, 11, rgb(236, 242, 250), 0.0, false},
    {"dialog_font.png", 32, 127, {Face::Sans, 8.0}, 11, 7, rgb(30, 36, 48), 0.0, false},
};

std::string codeText(int code) { return std::string(1, static_cast<char>(code)); }

int glyphWidth(const ProportionalFont& font, int code) {
    const int pad = font.halo > 0 ? 1 : 0;  // the halo reaches past the advance
    if (code == 127) return std::max(1, static_cast<int>(std::lround(font.text.size * 0.5)));
    const int space = static_cast<int>(std::lround(textAdvance(font.text, " ")));
    if (font.blankBang && code == '!') return std::max(1, space);
    return std::max(1, static_cast<int>(std::lround(textAdvance(font.text, codeText(code))))) + pad;
}

// DEL has no picture in DejaVu; a thin box keeps its place visible.
void drawDelete(cairo_t* cr, const ProportionalFont& font, int left, int width) {
    const double top = 2 + font.baseline - font.text.size * 0.7;
    cairo_rectangle(cr, left + 1.5, top + 0.5, width - 3, font.text.size * 0.7 - 1);
    setColor(cr, font.color);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void drawGlyph(cairo_t* cr, const ProportionalFont& font, int code, int left, int width) {
    cairo_save(cr);
    cairo_rectangle(cr, left, 2, width, font.glyphRows);
    cairo_clip(cr);
    if (code == 127) {
        drawDelete(cr, font, left, width);
    } else if (code != ' ' && !(font.blankBang && code == '!')) {
        const double x = left + (font.halo > 0 ? 1 : 0);
        const double y = 2 + font.baseline;
        useTextStyle(cr, font.text);
        if (font.halo > 0) {
            cairo_move_to(cr, x, y);
            cairo_text_path(cr, codeText(code).c_str());
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, font.halo);
            setColor(cr, {1, 1, 1}, 0.9);
            cairo_stroke(cr);
        }
        setColor(cr, font.color);
        showText(cr, font.text, x, y, codeText(code));
    }
    cairo_restore(cr);
}

bool writeProportionalFont(const ProportionalFont& font, const Output& out) {
    int total = 0;
    for (int code = font.first; code <= font.last; ++code) total += glyphWidth(font, code) + 1;
    Canvas canvas(total, font.glyphRows + 2, out.scale);
    cairo_t* cr = canvas.cr();
    int left = 0;
    for (int code = font.first; code <= font.last; ++code) {
        const int width = glyphWidth(font, code);
        // Row 0 marks the glyph's columns; the column after it stays clear as the separator.
        cairo_rectangle(cr, left, 0, width, 1);
        setColor(cr, font.color);
        cairo_fill(cr);
        drawGlyph(cr, font, code, left, width);
        left += width + 1;
    }
    return writeAlphaPng(canvas, out.path(font.file));
}

// The dark edge at scale 1: a rim round the digits, a shadow under the marks.
enum class Edge { Rim, Shadow };

// Replaces everything that is not ink in the cell of `width` x `height` pixels at `left` by its
// dark edge or by nothing: at scale 1 the rim or the shadow, at finer scales (digits only) an
// outline a whole unit wide, as wide as the rim at scale 1, so a digit keeps its weight. The
// faintest antialiasing becomes edge or nothing, so the edge hugs the visible ink.
void edgeGlyph(Canvas& canvas, int left, int width, int height, Edge edge) {
    GlyphMask mask(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((canvas.pixel(left + x, y) >> 24) >= kDigitInkAlpha) mask.set(x, y);
    mask.findOutside();
    std::vector<bool> outline;
    if (canvas.scale() > 1) outline = mask.outline(canvas.scale());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (mask.ink(x, y)) continue;
            const bool dark = canvas.scale() > 1  ? bool(outline[y * width + x])
                              : edge == Edge::Rim ? mask.rim(x, y)
                                                  : mask.shadow(x, y);
            canvas.setPixel(left + x, y, dark ? kRimPixel : 0);
        }
    }
}

}  // namespace

// Laid out in whole units as at scale 1, drawn at the canvas's scale.
void drawDigitFont(Canvas& canvas, int theme) {
    const DigitLook& look = kDigitLooks[theme];
    cairo_t* cr = canvas.cr();
    const cairo_text_extents_t capital = textExtents(look.text, "0123456789");
    const double inkTop = capital.y_bearing;  // negative: above the baseline
    const double baseline = std::round((kDigitCellSize - capital.height) / 2 - inkTop);
    for (int d = 0; d < 10; ++d) {
        const std::string text = codeText('0' + d);
        const cairo_text_extents_t ink = textExtents(look.text, text);
        const double cellLeft = d * kDigitCellSize;
        const double x = std::round(cellLeft + (kDigitCellSize - ink.width) / 2 - ink.x_bearing);
        cairo_save(cr);
        // One unit all round stays free for the rim or the outline.
        cairo_rectangle(cr, cellLeft + 1, 1, kDigitCellSize - 2, kDigitCellSize - 2);
        cairo_clip(cr);
        useTextStyle(cr, look.text);
        setDigitSource(cr, look.finish, baseline + inkTop, baseline);
        cairo_move_to(cr, x, baseline);
        cairo_show_text(cr, text.c_str());
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    canvas.flush();
    const int cell = kDigitCellSize * canvas.scale();
    for (int d = 0; d < 10; ++d) edgeGlyph(canvas, d * cell, cell, cell, Edge::Rim);
    canvas.markDirty();
}

namespace {

// At scale 1 the marks are hand-set pixels. Their strokes are one pixel wide, so a rim on every
// side would outweigh them; a shadow one pixel right and down gives the same dark edge at half
// the weight and keeps the mark's colour in front.
void setMarkPixels(Canvas& canvas) {
    for (int d = 0; d < 10; ++d)
        for (int y = 0; y < kMarkCoreHeight; ++y)
            for (int x = 0; x < kMarkCoreWidth; ++x)
                if (kMarkGlyphs[d][y][x] == '#')
                    canvas.setPixel(d * kMarkCellWidth + x, y, 0xFFFFFFFF);
}

// At finer scales the marks are a bold face set at the exact pixel size of the scale, hinted,
// so their strokes sit on whole pixels and the counters of 3, 5, 6, 8 and 9 stay open. Each
// digit is centred in its cell with a pixel free all round for its halo.
void drawMarkFace(Canvas& canvas) {
    const int scale = canvas.scale();
    const int boxWidth = kMarkCellWidth * scale - 2 * kMarkHaloWidth;
    const int boxHeight = kMarkCellHeight * scale - 2 * kMarkHaloWidth;
    TextStyle text{Face::Sans, 1};
    // The largest whole pixel size whose every digit fits the box, as hinted.
    for (int size = 2 * boxHeight; size > 1; --size) {
        text.size = size;
        const cairo_text_extents_t all = textExtents(text, "0123456789");
        double widest = 0;
        for (int d = 0; d < 10; ++d)
            widest = std::max(widest, textExtents(text, codeText('0' + d)).width);
        if (all.height <= boxHeight && widest <= boxWidth) break;
    }
    const cairo_text_extents_t all = textExtents(text, "0123456789");
    const double baseline =
        std::round(kMarkHaloWidth + (boxHeight - all.height) / 2 - all.y_bearing);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_identity_matrix(cr);  // pixels here: the face is sized to the pixel grid
    for (int d = 0; d < 10; ++d) {
        const std::string digit = codeText('0' + d);
        const cairo_text_extents_t ink = textExtents(text, digit);
        const int left = d * kMarkCellWidth * scale + kMarkHaloWidth;
        cairo_save(cr);
        cairo_rectangle(cr, left, kMarkHaloWidth, boxWidth, boxHeight);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        showText(cr, text, std::round(left + (boxWidth - ink.width) / 2 - ink.x_bearing), baseline,
                 digit);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// Keeps only the ink of each mark, the pixels at least half covered, at full strength: the
// strokes stay thin and crisp, and the mark takes its colour exactly. Sets its
// halo, white, on `halo`: the pixels outside the mark beside its ink, not diagonally, so the
// ring stays a pixel thin. The counters get none, so they stay open.
void splitMarkHalo(Canvas& marks, Canvas& halo) {
    const int width = kMarkCellWidth * marks.scale(), height = kMarkCellHeight * marks.scale();
    for (int d = 0; d < 10; ++d) {
        const int left = d * width;
        GlyphMask mask(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if ((marks.pixel(left + x, y) >> 24) >= kMarkInkAlpha) mask.set(x, y);
        mask.findOutside();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                marks.setPixel(left + x, y, mask.ink(x, y) ? 0xFFFFFFFF : 0);
                if (mask.ink(x, y)) continue;
                if (mask.isOutside(x, y) && mask.touchesInk(x, y))
                    halo.setPixel(left + x, y, 0xFFFFFFFF);
            }
        }
    }
}

void drawHandSetMarks(Canvas& canvas) {
    canvas.flush();
    setMarkPixels(canvas);
    const int cell = kMarkCellWidth;
    for (int d = 0; d < 10; ++d) edgeGlyph(canvas, d * cell, cell, kMarkCellHeight, Edge::Shadow);
    canvas.markDirty();
}

}  // namespace

void drawMarkFonts(Canvas& marks, Canvas& halo) {
    if (marks.scale() == 1) {
        drawHandSetMarks(marks);
        return;
    }
    drawMarkFace(marks);
    marks.flush();
    halo.flush();
    splitMarkHalo(marks, halo);
    marks.markDirty();
    halo.markDirty();
}

bool writeFonts(const Output& out) {
    for (int theme = 0; theme < kThemeCount; ++theme) {
        Canvas canvas(10 * kDigitCellSize, kDigitCellSize, out.scale);
        drawDigitFont(canvas, theme);
        if (!writeGlyphBmp(canvas, out.path(themeTable[theme].digitFontFile))) return false;
    }
    Canvas marks(10 * kMarkCellWidth, kMarkCellHeight, out.scale);
    Canvas halo(10 * kMarkCellWidth, kMarkCellHeight, out.scale);
    drawMarkFonts(marks, halo);
    if (!writeGlyphBmp(marks, out.path("pixel_font.bmp")) ||
        !writeGlyphBmp(halo, out.path("mark_halo.bmp")))
        return false;
    for (const ProportionalFont& font : kProportionalFonts)
        if (!writeProportionalFont(font, out)) return false;
    return true;
}

}  // namespace artgen
