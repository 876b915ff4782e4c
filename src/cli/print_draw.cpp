// SPDX-License-Identifier: MIT
// The print grid. Thin lines go first so the thick ones cover their ends; each digit is centred
// by its own ink, so a 1 stands as much in the middle as an 8.
#include "cli/print_draw.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace cli {

PrintFont::~PrintFont() {
    if (face_) cairo_font_face_destroy(face_);
    if (ftFace_) FT_Done_Face(static_cast<FT_Face>(ftFace_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool PrintFont::load(const std::string& path, std::string& error) {
    FT_Library library = nullptr;
    FT_Face ftFace = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        error = "FreeType does not start";
        return false;
    }
    library_ = library;
    if (FT_New_Face(library, path.c_str(), 0, &ftFace) != 0) {
        error = "cannot read the font " + path + " (fonts-dejavu-core)";
        return false;
    }
    ftFace_ = ftFace;
    face_ = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    return cairo_font_face_status(face_) == CAIRO_STATUS_SUCCESS;
}

const char* defaultFontPath() { return MORVANE_DEJAVU_SANS; }

namespace {

void drawLines(cairo_t* cr, const GridBox& box, bool thick) {
    const double cell = box.side / 9;
    for (int k = 0; k <= 9; ++k) {
        if ((k % 3 == 0) != thick) continue;
        const double at = k * cell;
        cairo_move_to(cr, box.left + at, box.top);
        cairo_line_to(cr, box.left + at, box.top + box.side);
        cairo_move_to(cr, box.left, box.top + at);
        cairo_line_to(cr, box.left + box.side, box.top + at);
    }
    cairo_set_line_width(cr, thick ? box.thickLine : box.thinLine);
    // Square ends close the corners of the frame.
    cairo_set_line_cap(cr, thick ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
}

// The nine digits' glyphs and ink boxes at one size; a sheet uses two sizes, so it looks each
// up once rather than for every grid.
struct DigitGlyphs {
    double size = 0;
    unsigned long index[9];
    cairo_text_extents_t ink[9];
};

const DigitGlyphs& digitGlyphs(cairo_t* cr, double size) {
    static DigitGlyphs cache[2];
    static int next = 0;
    for (const DigitGlyphs& glyphs : cache)
        if (glyphs.size == size) return glyphs;
    DigitGlyphs& glyphs = cache[next];
    next = 1 - next;
    glyphs.size = size;
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
    for (int d = 0; d < 9; ++d) {
        const char text[2] = {static_cast<char>('1' + d), '\0'};
        cairo_glyph_t* glyph = nullptr;
        int count = 0;
        cairo_scaled_font_text_to_glyphs(font, 0, 0, text, 1, &glyph, &count, nullptr, nullptr,
                                         nullptr);
        glyphs.index[d] = count == 1 ? glyph->index : 0;
        cairo_glyph_free(glyph);
        cairo_text_extents(cr, text, &glyphs.ink[d]);
    }
    return glyphs;
}

// All the digits of a grid in one run of glyphs, row by row, so the text layer reads in grid
// order.
void drawDigits(cairo_t* cr, const GridBox& box, const char* cells) {
    const double cell = box.side / 9;
    cairo_set_font_size(cr, box.digitSize);
    const DigitGlyphs& digits = digitGlyphs(cr, box.digitSize);
    cairo_glyph_t run[81];
    int count = 0;
    for (int i = 0; i < 81; ++i) {
        if (cells[i] < '1' || cells[i] > '9') continue;
        const int d = cells[i] - '1';
        const cairo_text_extents_t& e = digits.ink[d];
        run[count].index = digits.index[d];
        run[count].x = box.left + cell * (i % 9 + 0.5) - e.x_bearing - e.width / 2;
        run[count].y = box.top + cell * (i / 9 + 0.5) - e.y_bearing - e.height / 2;
        ++count;
    }
    cairo_show_glyphs(cr, run, count);
}

// Centred on x; a text too wide for `room` is set smaller until it fits.
void drawCentredLine(cairo_t* cr, double size, double x, double baseline, double room,
                     const std::string& text) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    if (e.x_advance > room) {
        size *= room / e.x_advance;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &e);
    }
    cairo_move_to(cr, x - e.x_advance / 2, baseline);
    cairo_show_text(cr, text.c_str());
}

}  // namespace

void drawPuzzle(cairo_t* cr, const PrintFont& font, const GridBox& box, const char* cells,
                const std::string& caption) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    drawLines(cr, box, false);
    drawLines(cr, box, true);
    cairo_set_font_face(cr, font.face());
    drawDigits(cr, box, cells);
    drawCentredLine(cr, box.captionSize, box.left + box.side / 2, box.captionBaseline,
                    box.captionWidth, caption);
    cairo_restore(cr);
}

void drawFooter(cairo_t* cr, const PrintFont& font, double pageWidth, double baseline, int page,
                int total) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_font_face(cr, font.face());
    const std::string text = "Page " + std::to_string(page) + " of " + std::to_string(total);
    drawCentredLine(cr, kFooterSize, pageWidth / 2, baseline, pageWidth, text);
    cairo_restore(cr);
}

}  // namespace cli
