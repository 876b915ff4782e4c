// SPDX-License-Identifier: MIT
// Drawing puzzles with cairo: the grid with thin cell lines and thick box lines, the digits
// centred in DejaVu Sans, the caption under it and the page footer. Black on white, vectors
// and text only, on any cairo surface.
#pragma once

#include <cairo.h>

#include <string>

#include "cli/print_layout.h"

namespace cli {

// DejaVu Sans through FreeType, for the run.
class PrintFont {
public:
    PrintFont() = default;
    ~PrintFont();
    PrintFont(const PrintFont&) = delete;
    PrintFont& operator=(const PrintFont&) = delete;

    // False, with the reason in `error`, when the face cannot be read.
    bool load(const std::string& path, std::string& error);
    cairo_font_face_t* face() const { return face_; }

private:
    void* library_ = nullptr;  // FT_Library
    void* ftFace_ = nullptr;   // FT_Face
    cairo_font_face_t* face_ = nullptr;
};

// The face the build found (fonts-dejavu-core).
const char* defaultFontPath();

// The grid with `cells` ('1'-'9' drawn, anything else empty; cell i at row i / 9, column
// i % 9) and the caption under it.
void drawPuzzle(cairo_t* cr, const PrintFont& font, const GridBox& box, const char* cells,
                const std::string& caption);

// "Page n of total", centred at the foot of a page `pageWidth` wide.
void drawFooter(cairo_t* cr, const PrintFont& font, double pageWidth, double baseline, int page,
                int total);

}  // namespace cli
