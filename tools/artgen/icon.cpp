// SPDX-License-Identifier: MIT
// morvane-icon: draws the game's icon, the logo's emblem of nine tiles on a dark rounded
// square, at the sizes the desktop asks for.
//
//   morvane-icon DEJAVU_DIR OUT_DIR     writes OUT_DIR/morvane-48.png, -128.png and -256.png
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "canvas.h"
#include "style.h"

namespace {

constexpr int kSizes[] = {48, 128, 256};

// Drawn on a 256 grid and scaled, so every size shows the same picture.
void drawIcon(cairo_t* cr, int size) {
    using namespace artgen;
    const double unit = size / 256.0;
    cairo_scale(cr, unit, unit);
    roundedRect(cr, 8, 8, 240, 240, 44);
    cairo_pattern_t* sky = cairo_pattern_create_radial(128, 100, 10, 128, 128, 190);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.22, 0.42, 0.66);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.04, 0.09, 0.2);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // The digits stay legible down to 48 pixels only if there are few: the centre and corners.
    const char* digits = "5 3 8 1 9";
    const TextStyle digitText{Face::SansBold, 44, 1, 0, size >= 128};
    for (int i = 0; i < 9; ++i) {
        const double x = 34 + (i % 3) * 64;
        const double y = 34 + (i / 3) * 64;
        roundedRect(cr, x, y, 60, 60, 10);
        if (i == 4) verticalGradient(cr, y, y + 60, rgb(255, 214, 90), rgb(240, 170, 40));
        else verticalGradient(cr, y, y + 60, rgb(250, 252, 255), rgb(206, 220, 240));
        cairo_fill(cr);
        if (digits[i] == ' ') continue;
        setColor(cr, i == 4 ? rgb(70, 40, 0) : style::kInk);
        showTextCentered(cr, digitText, x + 30, y + 30, std::string(1, digits[i]),
                         Measure::AsDrawn);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: morvane-icon DEJAVU_DIR OUT_DIR\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(argv[2], error);
    if (error || !artgen::loadFaces(argv[1])) {
        std::fprintf(stderr, "morvane-icon: cannot draw into %s\n", argv[2]);
        artgen::releaseFaces();
        return 1;
    }
    bool ok = true;
    for (int size : kSizes) {
        artgen::Canvas canvas(size, size);
        drawIcon(canvas.cr(), size);
        std::string path = std::string(argv[2]) + "/morvane-" + std::to_string(size) + ".png";
        ok = artgen::writeAlphaPng(canvas, path) && ok;
    }
    artgen::releaseFaces();
    return ok ? 0 : 1;
}
