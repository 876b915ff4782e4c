// SPDX-License-Identifier: MIT
// Each theme's backdrop, board colours and ornaments. Textures come from hashNoise, so every
// build draws the same pictures.
#include "backdrops.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "platform/surface.h"
#include "themes.h"

namespace artgen {

namespace {

// Paints the theme pictures with cairo and pairs them with the board colours in kThemeArt, from
// which themeArt hands out one record by number. A backdrop first fills the whole picture and then
// adds shapes or a per-pixel texture; an ornament draws over what is already there, in the band
// around kBandMiddle. Coordinates are in the game's units and the context's transform scales them,
// except in overlayTexture, which works on the target's real pixels. Colour, line width and line
// cap stay set in the context after a painter returns, so a new painter should set those it
// depends on.
constexpr int kWidth = platform::kBackBufferWidth;
constexpr int kHeight = platform::kBackBufferHeight;
constexpr double kBandTop = 241;
constexpr double kBandMiddle = 253.5;

// One pixel of a texture: its centre in the game's units, for the smooth shapes, and its place
// on the picture's own pixel grid, which the grain is hashed from, so a finer picture gets a
// finer grain.
struct TexturePixel {
    double x, y;
    int column, row;
};

// Lays a per-pixel texture over the picture: value v in [-1, 1] lightens (v > 0) or darkens
// (v < 0) the pixel with opacity |v|.
void overlayTexture(cairo_t* cr, const std::function<double(const TexturePixel&)>& value) {
    // The target has to be an image surface whose width is a whole multiple of kWidth. The
    // division drops any remainder, and the layer would then be too small to cover the picture.
    const int scale = cairo_image_surface_get_width(cairo_get_target(cr)) / kWidth;
    const int width = kWidth * scale, height = kHeight * scale;
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    unsigned char* data = cairo_image_surface_get_data(layer);
    const int stride = cairo_image_surface_get_stride(layer);
    for (int y = 0; y < height; ++y) {
        // The stride is in bytes and may include padding, so the row is found on the byte pointer
        // before the cast.
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            // Takes pixel centres back to units. At scale 1, x equals the column; at scale 2,
            // columns 0 and 1 give -0.25 and 0.25, both within unit 0.
            const TexturePixel p{(x + 0.5) / scale - 0.5, (y + 0.5) / scale - 0.5, x, y};
            // Textures add up several terms and may overshoot; an opacity above 255 would lose its
            // top bits in the shift below.
            const double v = std::clamp(value(p), -1.0, 1.0);
            const uint32_t a = static_cast<uint32_t>(std::lround(std::fabs(v) * 255));
            // ARGB32 holds premultiplied colour, so white at opacity a has a in every channel and
            // black has zeros. For v = 0.2, a is 51 and the pixel 0x33333333; for v = -0.2 it is
            // 0x33000000.
            row[x] = (a << 24) | (v > 0 ? a * 0x010101u : 0);
        }
    }
    // Cairo has to be told that the pixels were written directly before it uses the surface as a
    // source.
    cairo_surface_mark_dirty(layer);
    cairo_save(cr);
    // The layer already has the target's resolution, so the scaling must be off while it is
    // painted or it would be enlarged a second time.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, layer, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(layer);
}

// Paints with whatever source is current, so the colour or gradient has to be set before the call.
void fillAll(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    cairo_fill(cr);
}

// Only adds to the path; the caller fills or strokes it. The new sub-path keeps cairo from drawing
// a line from the current point to the start of the arc.
void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// ---- Gray: graphite ----

void grayBackdrop(cairo_t* cr) {
    verticalGradient(cr, 0, kHeight, rgb(78, 81, 88), rgb(40, 42, 46));
    fillAll(cr);
    // For noise from 0 to 1 the value stays within 0.025 either way, which is at most about 6 of
    // 255 in opacity.
    overlayTexture(
        cr, [](const TexturePixel& p) { return (hashNoise(p.column, p.row, 1) - 0.5) * 0.05; });
}

void grayOrnament(cairo_t* cr) {
    const TextStyle style{Face::SansBold, 8};
    const char* letters = "MORVANE";
    const double pitch = 9;
    // With pitch 9 this is 120 - 27 - 3 = 90, so the seven letters start at 90, 99 and so on up to
    // 144. Each is placed by itself, which makes the spacing independent of the font's own
    // advances.
    const double left = 120 - pitch * 3 - 3;
    setColor(cr, rgb(170, 174, 182), 0.75);
    for (int i = 0; letters[i]; ++i)
        showText(cr, style, std::round(left + pitch * i), 257, std::string(1, letters[i]));
    setColor(cr, rgb(150, 154, 162), 0.35);
    // The two rules are both 56 wide, from 24 to 80 and from 159 to 215, and leave a gap on each
    // side of the letters.
    cairo_rectangle(cr, 24, 253, left - 34, 1);
    cairo_rectangle(cr, left + pitch * 7 + 6, 253, left - 34, 1);
    cairo_fill(cr);
}

// ---- Colorful: a bright gradient with soft light spots ----

void colorfulBackdrop(cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, kWidth, kHeight);
    const Rgb stops[] = {rgb(255, 96, 128), rgb(255, 168, 64), rgb(246, 214, 72),
                         rgb(72, 204, 160), rgb(72, 150, 240), rgb(168, 104, 232)};
    for (int i = 0; i < 6; ++i)
        cairo_pattern_add_color_stop_rgb(p, i / 5.0, stops[i].r, stops[i].g, stops[i].b);
    cairo_set_source(cr, p);
    fillAll(cr);
    cairo_pattern_destroy(p);
    // The second argument of hashNoise separates the properties of one spot: 0 and 1 for its
    // place, 2 for its radius and 3 for its opacity. Reusing a number would tie two of them
    // together.
    for (int i = 0; i < 28; ++i) {
        const double x = hashNoise(i, 0, 2) * kWidth;
        const double y = hashNoise(i, 1, 2) * kHeight;
        const double r = 5 + hashNoise(i, 2, 2) * 22;
        setColor(cr, {1, 1, 1}, 0.08 + hashNoise(i, 3, 2) * 0.16);
        circle(cr, x, y, r);
        cairo_fill(cr);
    }
}

void colorfulOrnament(cairo_t* cr) {
    const Rgb dots[] = {rgb(255, 80, 110), rgb(255, 150, 40), rgb(255, 214, 40),
                        rgb(120, 210, 70), rgb(40, 190, 170), rgb(50, 140, 240),
                        rgb(140, 90, 230), rgb(230, 80, 200), rgb(255, 255, 255)};
    for (int i = 0; i < 9; ++i) {
        const double x = 120 + (i - 4) * 14;
        // The white disc goes down first and is 1.2 wider in radius, so it remains as a rim round
        // the coloured dot.
        setColor(cr, {1, 1, 1}, 0.9);
        circle(cr, x, kBandMiddle, 4.6);
        cairo_fill(cr);
        setColor(cr, dots[i]);
        circle(cr, x, kBandMiddle, 3.4);
        cairo_fill(cr);
    }
}

// ---- Blue: deep water with light shafts and bubbles ----

void blueBackdrop(cairo_t* cr) {
    verticalGradient(cr, 0, kHeight, rgb(30, 96, 170), rgb(6, 26, 66));
    fillAll(cr);
    // Each shaft is 18 wide at the top and 40 at the bottom and leans to the right. The fill is
    // faint, so places where shafts cross come out slightly brighter.
    for (int i = 0; i < 5; ++i) {
        const double x = 20 + i * 52 + hashNoise(i, 0, 3) * 20;
        cairo_move_to(cr, x - 8, 0);
        cairo_line_to(cr, x + 10, 0);
        cairo_line_to(cr, x + 60, kHeight);
        cairo_line_to(cr, x + 20, kHeight);
        cairo_close_path(cr);
        setColor(cr, rgb(180, 220, 255), 0.07);
        cairo_fill(cr);
    }
    // The bubbles use hash rows 4 to 6 because the shafts already take row 0 under the same last
    // argument, 3.
    for (int i = 0; i < 40; ++i) {
        const double x = hashNoise(i, 4, 3) * kWidth;
        const double y = hashNoise(i, 5, 3) * kHeight;
        const double r = 0.8 + hashNoise(i, 6, 3) * 2.6;
        setColor(cr, rgb(200, 235, 255), 0.35);
        cairo_set_line_width(cr, 0.8);
        circle(cr, x, y, r);
        cairo_stroke(cr);
    }
}

void blueOrnament(cairo_t* cr) {
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 2; ++k) {
        const double y = kBandMiddle - 3 + k * 6;
        // Whole steps are exact in a double, so x == 14 is true once, for the point that starts
        // the path, and the line does reach 226.
        for (double x = 14; x <= 226; x += 1) {
            // The wave repeats every 34 units, and the second line runs 9 units ahead so that the
            // two do not move in step.
            const double wave = std::sin((x + k * 9) / 34 * 2 * M_PI) * 2.2;
            if (x == 14) cairo_move_to(cr, x, y + wave);
            else cairo_line_to(cr, x, y + wave);
        }
        setColor(cr, rgb(150, 214, 255), k == 0 ? 0.7 : 0.4);
        cairo_stroke(cr);
    }
}

// ---- Green: billiard-table felt ----

void greenBackdrop(cairo_t* cr) {
    setColor(cr, rgb(22, 104, 58));
    fillAll(cr);
    overlayTexture(cr, [](const TexturePixel& p) {
        const double dx = (p.x - 120) / 150.0;
        const double dy = (p.y - 150) / 200.0;
        // Darkens with the square of the distance from (120, 150): nothing there, and at the top
        // left corner (0.64 + 0.5625) * 0.45, about 0.54.
        const double vignette = -(dx * dx + dy * dy) * 0.45;
        const double fibre = (hashNoise(p.column, p.row, 4) - 0.5) * 0.12;
        // Takes its place in units, not pixels, so the soft patches keep their size at any scale
        // while the fibre gets finer.
        const double cloud = (smoothNoise(p.x / 18.0, p.y / 18.0, 5) - 0.5) * 0.08;
        return vignette + fibre + cloud;
    });
}

void greenOrnament(cairo_t* cr) {
    const char* suits[] = {"\u2660", "\u2665", "\u2666", "\u2663"};
    const TextStyle style{Face::Sans, 11};
    setColor(cr, rgb(222, 190, 100), 0.55);
    // The rules end at 82 and begin again at 158, which leaves the middle free for the suits at 97
    // to 143.5.
    cairo_rectangle(cr, 18, kBandMiddle, 64, 1);
    cairo_rectangle(cr, 158, kBandMiddle, 64, 1);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        setColor(cr, rgb(226, 194, 104), 0.9);
        showTextCentered(cr, style, 97 + i * 15.5, kBandMiddle, suits[i]);
    }
}

// ---- Grille: perforated steel ----

void grilleBackdrop(cairo_t* cr) {
    verticalGradient(cr, 0, kHeight, rgb(74, 78, 86), rgb(46, 49, 55));
    fillAll(cr);
    // Both loops run past the edges so that holes cut by the right and bottom borders are drawn
    // too. Odd rows are shifted by 4, half the column step, to stagger the holes.
    for (int row = 0; row * 6 < kHeight + 6; ++row) {
        for (int col = 0; col * 8 < kWidth + 8; ++col) {
            const double x = col * 8 + (row % 2) * 4;
            const double y = row * 6;
            setColor(cr, rgb(255, 255, 255), 0.10);
            // The light disc is painted first and 0.8 lower, so the dark hole over it leaves
            // mainly a bright lower rim.
            circle(cr, x, y + 0.8, 2.2);
            cairo_fill(cr);
            setColor(cr, rgb(12, 13, 16), 0.85);
            circle(cr, x, y, 2.0);
            cairo_fill(cr);
        }
    }
}

void screwHead(cairo_t* cr, double x, double y, double r) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x - r, y - r, x + r, y + r);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.92, 0.93, 0.95);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.47, 0.52);
    circle(cr, x, y, r);
    cairo_set_source(cr, p);
    // Keeps the circle's path so that the stroke below can outline it; that stroke then clears it
    // for the slot.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can be dropped while it is still
    // the source.
    cairo_pattern_destroy(p);
    setColor(cr, rgb(30, 32, 36), 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, x - r * 0.6, y + r * 0.6);
    cairo_line_to(cr, x + r * 0.6, y - r * 0.6);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

void grilleOrnament(cairo_t* cr) {
    roundedRect(cr, 60, 244, 120, 19, 4);
    verticalGradient(cr, 244, 263, rgb(196, 200, 206), rgb(140, 145, 153));
    cairo_fill_preserve(cr);
    setColor(cr, rgb(30, 32, 36), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    screwHead(cr, 68, kBandMiddle, 3.2);
    screwHead(cr, 172, kBandMiddle, 3.2);
    // The light copy is set one unit lower and painted first, so it shows as an edge under the
    // dark letters and they look stamped into the plate.
    setColor(cr, rgb(255, 255, 255), 0.55);
    showTextCentered(cr, {Face::MonoBold, 9}, 120, kBandMiddle + 1, "GRILLE");
    setColor(cr, rgb(40, 44, 50));
    showTextCentered(cr, {Face::MonoBold, 9}, 120, kBandMiddle, "GRILLE");
}

// ---- Drape: a velvet stage curtain ----

double foldShade(double x) {
    // The weights add up to 1, so the result stays within [-1, 1]. Folds of 26, 11 and 5.5 units
    // with different phases keep the curtain from looking evenly striped.
    return 0.55 * std::sin(x / 26 * 2 * M_PI) + 0.3 * std::sin(x / 11 * 2 * M_PI + 1.3) +
           0.15 * std::sin(x / 5.5 * 2 * M_PI + 0.4);
}

void drapeBackdrop(cairo_t* cr) {
    setColor(cr, rgb(132, 26, 44));
    fillAll(cr);
    overlayTexture(cr, [](const TexturePixel& p) {
        // Moves the folds sideways by up to 4 units on the way down, so they sway a little instead
        // of hanging dead straight.
        const double fold = foldShade(p.x + std::sin(p.y / 90.0) * 4);
        // Hollows are darkened about twice as strongly as ridges are lit: a fold of 1 gives 0.22
        // and one of -1 gives -0.45.
        const double sheen = fold > 0 ? fold * 0.22 : fold * 0.45;
        return sheen + (hashNoise(p.column, p.row, 6) - 0.5) * 0.04 - (p.y / 320.0) * 0.18;
    });
}

void drapeOrnament(cairo_t* cr) {
    // A twisted gold cord across the band.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double x = 8; x < 232; x += 5) {
        cairo_move_to(cr, x, kBandMiddle + 2.5);
        cairo_line_to(cr, x + 5, kBandMiddle - 2.5);
        setColor(cr, rgb(120, 80, 20));
        cairo_set_line_width(cr, 3.4);
        cairo_stroke(cr);
        // The stroke above cleared the path, so the same strand is laid out again for the narrower
        // gold line, which leaves the dark one showing as its border.
        cairo_move_to(cr, x, kBandMiddle + 2.5);
        cairo_line_to(cr, x + 5, kBandMiddle - 2.5);
        setColor(cr, rgb(246, 204, 110));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
}

// ---- Olympic: a night stadium and its running track ----

void olympicBackdrop(cairo_t* cr) {
    verticalGradient(cr, 0, kHeight, rgb(22, 40, 90), rgb(6, 12, 34));
    fillAll(cr);
    // The centre lies above the picture, so only the lower part of the glow is seen, reaching down
    // to y = 220 in the middle. Both stops share one colour and only the opacity falls to 0, so no
    // edge shows.
    cairo_pattern_t* glow = cairo_pattern_create_radial(120, -40, 10, 120, -40, 260);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.6, 0.75, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.6, 0.75, 1, 0);
    cairo_set_source(cr, glow);
    fillAll(cr);
    cairo_pattern_destroy(glow);
}

// A running track seen from the stands: the red oval with its white lane lines round a green
// pitch, and the finish line across the home straight.
void olympicOrnament(cairo_t* cr) {
    constexpr double left = 26, top = 242, width = 188, height = 23;
    roundedRect(cr, left, top, width, height, height / 2);
    setColor(cr, rgb(196, 82, 58));
    cairo_fill(cr);
    setColor(cr, {1, 1, 1}, 0.75);
    cairo_set_line_width(cr, 0.7);
    // The corner radius shrinks by the same inset as the sides, which keeps the lane lines
    // parallel to the track's round ends.
    for (double inset : {1.6, 3.6, 5.6}) {
        roundedRect(cr, left + inset, top + inset, width - 2 * inset, height - 2 * inset,
                    height / 2 - inset);
        cairo_stroke(cr);
    }
    constexpr double infield = 6.4;
    roundedRect(cr, left + infield, top + infield, width - 2 * infield, height - 2 * infield,
                height / 2 - infield);
    setColor(cr, rgb(54, 140, 76));
    cairo_fill(cr);
    // The pitch inside: halfway line and centre circle.
    setColor(cr, {1, 1, 1}, 0.6);
    cairo_set_line_width(cr, 0.6);
    cairo_move_to(cr, 120, top + infield + 0.5);
    cairo_line_to(cr, 120, top + height - infield - 0.5);
    cairo_stroke(cr);
    circle(cr, 120, top + height / 2, 2.8);
    cairo_stroke(cr);
    setColor(cr, {1, 1, 1}, 0.9);
    // Crosses only the lower straight, from 242 + 23 - 6.4 = 258.6, where the pitch ends, to the
    // track's outer edge at 265.
    cairo_rectangle(cr, 150, top + height - infield, 1.2, infield);
    cairo_fill(cr);
}

// ---- Christmas: snowfall on pine green ----

void snowflake(cairo_t* cr, double x, double y, double r) {
    // Three lines through the centre, 60 degrees apart, make six arms. Colour and line width are
    // the caller's.
    for (int k = 0; k < 3; ++k) {
        const double a = k * M_PI / 3;
        cairo_move_to(cr, x - r * std::cos(a), y - r * std::sin(a));
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_stroke(cr);
}

void christmasBackdrop(cairo_t* cr) {
    verticalGradient(cr, 0, kHeight, rgb(24, 92, 54), rgb(10, 52, 32));
    fillAll(cr);
    setColor(cr, {1, 1, 1}, 0.75);
    cairo_set_line_width(cr, 0.9);
    for (int i = 0; i < 70; ++i) {
        const double x = hashNoise(i, 0, 8) * kWidth;
        const double y = hashNoise(i, 1, 8) * kHeight;
        const double r = 0.7 + hashNoise(i, 2, 8) * 1.3;
        // The tray lets the backdrop through, and a speck on a button reads as dirt.
        if (y + 3.2 >= kTrayTop) continue;
        // Every seventh speck becomes a flake of fixed size, at most 10 of the 70, since those
        // reaching the tray have already been skipped.
        if (i % 7 == 0) {
            snowflake(cr, x, y, 3.2);
        } else {
            circle(cr, x, y, r);
            cairo_fill(cr);
        }
    }
}

void christmasOrnament(cairo_t* cr) {
    cairo_set_line_width(cr, 1.6);
    setColor(cr, rgb(18, 60, 30));
    for (double x = 8; x <= 232; x += 1) {
        // The absolute sine gives four swags of 56 units. y grows downwards, so the cord is
        // highest at x = 8 with 245, sags to 254 at x = 36 and is back at 245 at x = 64.
        const double y = kBandTop + 4 + std::fabs(std::sin((x - 8) / 56 * M_PI)) * 9;
        if (x == 8) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
    const Rgb bulbs[] = {rgb(230, 40, 50), rgb(250, 200, 60), rgb(60, 150, 240)};
    for (int i = 0; i < 12; ++i) {
        const double x = 17 + i * 18.7;
        // Repeats the cord's formula and adds 4 so that each bulb hangs just below it; a change to
        // one has to be made in both.
        const double y = kBandTop + 4 + std::fabs(std::sin((x - 8) / 56 * M_PI)) * 9 + 4;
        setColor(cr, bulbs[i % 3], 0.35);
        circle(cr, x, y, 4.6);
        cairo_fill(cr);
        setColor(cr, bulbs[i % 3]);
        circle(cr, x, y, 2.6);
        cairo_fill(cr);
        setColor(cr, {1, 1, 1}, 0.8);
        circle(cr, x - 0.8, y - 0.9, 0.8);
        cairo_fill(cr);
    }
}

// ---- Metal: brushed steel ----

void metalBackdrop(cairo_t* cr) {
    verticalGradient(cr, 0, kHeight, rgb(176, 182, 190), rgb(118, 124, 134));
    fillAll(cr);
    overlayTexture(cr, [](const TexturePixel& p) {
        // Dividing only x by 60 stretches the noise sideways, which turns it into long horizontal
        // brush marks.
        const double streak = (smoothNoise(p.x / 60.0, p.y, 9) - 0.5) * 0.22;
        const double grain = (hashNoise(p.column, p.row, 10) - 0.5) * 0.05;
        return streak + grain;
    });
}

void metalOrnament(cairo_t* cr) {
    // A light line directly under the dark one makes the pair look like a groove. It runs from 24
    // to 216, clear of the screws at both ends.
    setColor(cr, rgb(255, 255, 255), 0.45);
    cairo_rectangle(cr, 24, kBandMiddle + 1, 192, 1);
    cairo_fill(cr);
    setColor(cr, rgb(60, 64, 72), 0.55);
    cairo_rectangle(cr, 24, kBandMiddle, 192, 1);
    cairo_fill(cr);
    screwHead(cr, 14, kBandMiddle, 4);
    screwHead(cr, 226, kBandMiddle, 4);
}

Rgb all(int r, int g, int b) { return rgb(r, g, b); }

// clang-format off: one theme a block, its nine cell colours first
const ThemeArt kThemeArt[] = {
    {{{all(228, 230, 233), all(214, 217, 221), all(228, 230, 233), all(214, 217, 221),
       all(228, 230, 233), all(214, 217, 221), all(228, 230, 233), all(214, 217, 221),
       all(228, 230, 233)},
      1.0,
      rgb(150, 154, 162),
      1.0,
      rgb(62, 65, 72),
      0.0,
      rgb(0, 0, 0),
      0.30},
     grayBackdrop,
     grayOrnament},
    {{{rgb(244, 134, 134), rgb(248, 172, 98), rgb(232, 200, 90), rgb(160, 208, 100),
       rgb(226, 184, 140), rgb(100, 200, 172), rgb(124, 176, 236), rgb(172, 148, 232),
       rgb(236, 138, 198)},
      1.0,
      rgb(255, 255, 255),
      0.55,
      rgb(255, 255, 255),
      0.0,
      rgb(40, 20, 70),
      0.35},
     colorfulBackdrop,
     colorfulOrnament},
    {{{rgb(232, 242, 252), rgb(212, 229, 247), rgb(232, 242, 252), rgb(212, 229, 247),
       rgb(232, 242, 252), rgb(212, 229, 247), rgb(232, 242, 252), rgb(212, 229, 247),
       rgb(232, 242, 252)},
      1.0,
      rgb(160, 190, 226),
      1.0,
      rgb(16, 56, 118),
      0.0,
      rgb(0, 10, 40),
      0.45},
     blueBackdrop,
     blueOrnament},
    {{{rgb(40, 138, 70), rgb(46, 146, 76), rgb(40, 138, 70), rgb(46, 146, 76), rgb(40, 138, 70),
       rgb(46, 146, 76), rgb(40, 138, 70), rgb(46, 146, 76), rgb(40, 138, 70)},
      1.0,
      rgb(20, 84, 44),
      1.0,
      rgb(214, 182, 96),
      0.0,
      rgb(0, 30, 10),
      0.45},
     greenBackdrop,
     greenOrnament},
    {{{rgb(240, 240, 236), rgb(226, 228, 226), rgb(240, 240, 236), rgb(226, 228, 226),
       rgb(240, 240, 236), rgb(226, 228, 226), rgb(240, 240, 236), rgb(226, 228, 226),
       rgb(240, 240, 236)},
      1.0,
      rgb(168, 172, 178),
      1.0,
      rgb(40, 43, 49),
      0.04,
      rgb(0, 0, 0),
      0.45},
     grilleBackdrop,
     grilleOrnament},
    {{{rgb(202, 114, 130), rgb(190, 104, 120), rgb(202, 114, 130), rgb(190, 104, 120),
       rgb(202, 114, 130), rgb(190, 104, 120), rgb(202, 114, 130), rgb(190, 104, 120),
       rgb(202, 114, 130)},
      1.0,
      rgb(96, 20, 34),
      1.0,
      rgb(230, 186, 96),
      0.0,
      rgb(40, 0, 8),
      0.45},
     drapeBackdrop,
     drapeOrnament},
    {{{rgb(80, 128, 206), rgb(72, 120, 200), rgb(80, 128, 206), rgb(72, 120, 200),
       rgb(80, 128, 206), rgb(72, 120, 200), rgb(80, 128, 206), rgb(72, 120, 200),
       rgb(80, 128, 206)},
      1.0,
      rgb(36, 62, 124),
      1.0,
      rgb(206, 216, 236),
      0.0,
      rgb(0, 0, 10),
      0.40},
     olympicBackdrop,
     olympicOrnament},
    {{{rgb(248, 224, 222), rgb(222, 240, 224), rgb(248, 224, 222), rgb(222, 240, 224),
       rgb(248, 224, 222), rgb(222, 240, 224), rgb(248, 224, 222), rgb(222, 240, 224),
       rgb(248, 224, 222)},
      1.0,
      rgb(200, 170, 168),
      1.0,
      rgb(176, 28, 40),
      0.0,
      rgb(0, 20, 6),
      0.45},
     christmasBackdrop,
     christmasOrnament},
    {{{rgb(202, 207, 214), rgb(188, 194, 202), rgb(202, 207, 214), rgb(188, 194, 202),
       rgb(202, 207, 214), rgb(188, 194, 202), rgb(202, 207, 214), rgb(188, 194, 202),
       rgb(202, 207, 214)},
      1.0,
      rgb(132, 138, 148),
      1.0,
      rgb(64, 70, 80),
      0.07,
      rgb(20, 24, 30),
      0.55},
     metalBackdrop,
     metalOrnament},
};
// clang-format on
static_assert(std::size(kThemeArt) == kThemeCount, "one art record for each theme");

}  // namespace

// The number is the record's place in kThemeArt, from 0 for gray to 8 for metal, and is not
// checked, so it must be below kThemeCount. The static_assert guards the table's length but not
// its order. The reference stays valid for the whole run.
const ThemeArt& themeArt(int theme) { return kThemeArt[theme]; }

}  // namespace artgen
