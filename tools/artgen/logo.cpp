// SPDX-License-Identifier: MIT
// The start-up picture, the size of the screen, shown for one frame while everything else loads.
#include <cmath>
#include <string>

#include "canvas.h"
#include "platform/surface.h"
#include "style.h"
#include "widgets.h"

namespace artgen {

namespace {

// A 3 x 3 box of tiles with a few digits, the game's emblem.
void drawEmblem(cairo_t* cr, double left, double top) {
    const char* digits = "5 3 8 1 9";  // one digit on every other tile
    const TextStyle digitText{Face::SansBold, 17};
    for (int i = 0; i < 9; ++i) {
        const double x = left + (i % 3) * 30;
        const double y = top + (i / 3) * 30;
        roundedRect(cr, x, y, 27, 27, 5);
        if (i == 4) verticalGradient(cr, y, y + 27, rgb(255, 214, 90), rgb(240, 170, 40));
        else verticalGradient(cr, y, y + 27, rgb(250, 252, 255), rgb(206, 220, 240));
        cairo_fill(cr);
        if (digits[i] != ' ') {
            setColor(cr, i == 4 ? rgb(70, 40, 0) : style::kInk);
            showTextCentered(cr, digitText, x + 13.5, y + 13.5, std::string(1, digits[i]));
        }
    }
}

}  // namespace

bool writeLogo(const Output& out) {
    constexpr int kWidth = platform::kBackBufferWidth;
    constexpr int kHeight = platform::kBackBufferHeight;
    Canvas canvas(kWidth, kHeight, out.scale);
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* sky = cairo_pattern_create_radial(120, 120, 10, 120, 140, 260);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.22, 0.42, 0.66);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.04, 0.09, 0.2);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // A faint grid behind everything.
    setColor(cr, {1, 1, 1}, 0.05);
    for (int k = 0; k < kWidth; k += 20) cairo_rectangle(cr, k, 0, 1, kHeight);
    for (int k = 0; k < kHeight; k += 20) cairo_rectangle(cr, 0, k, kWidth, 1);
    cairo_fill(cr);
    roundedRect(cr, 71, 62, 98, 98, 10);
    setColor(cr, {0, 0, 0}, 0.25);
    cairo_fill(cr);
    drawEmblem(cr, 76, 66);
    setColor(cr, {1, 1, 1});
    showTextCentered(cr, {Face::SansBold, 34}, 120, 196, "Morvane");
    setColor(cr, rgb(255, 214, 90));
    const std::string subtitle = "S U D O K U";
    showTextCentered(cr, {Face::SansBold, 11}, 120, 226, subtitle);
    setColor(cr, {1, 1, 1}, 0.55);
    showTextCentered(cr, {Face::Sans, 9}, 120, 296, "loading\xE2\x80\xA6");
    return writeKeyedPng(canvas, out.path("logo.png"), {0, 0, 0});
}

}  // namespace artgen
