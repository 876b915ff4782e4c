// SPDX-License-Identifier: MIT
// The drawing kit: canvas, faces, helpers and file writers.
#include "canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace artgen {

// Blends each channel linearly: t = 0 gives `a`, t = 1 gives `b`. From 0.2 to 1.0 at t = 0.25 a
// channel becomes 0.4. `t` is not clamped, so values outside 0 to 1 overshoot the two colours.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighten(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
Rgb darken(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

// `surface_` is declared before `cr_` in the class, so it already exists when the context is
// created on it; keep that member order.
Canvas::Canvas(int width, int height, int scale)
    : width_(width),
      height_(height),
      scale_(scale),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale)),
      cr_(cairo_create(surface_)) {
    cairo_scale(cr_, scale, scale);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Rows lie `stride` bytes apart, which may be more than four bytes per pixel, so the row offset is
// added to the byte pointer before the cast. The caller keeps x and y within pixelWidth() and
// pixelHeight().
uint32_t Canvas::pixel(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<const uint32_t*>(data + y * stride)[x];
}

// Writes straight into the surface memory without cairo knowing. Call flush() before the first
// write and markDirty() after the last; colour channels must already be multiplied by the alpha.
void Canvas::setPixel(int x, int y, uint32_t argb) {
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    reinterpret_cast<uint32_t*>(data + y * stride)[x] = argb;
}

void Canvas::flush() const { cairo_surface_flush(surface_); }
void Canvas::markDirty() const { cairo_surface_mark_dirty(surface_); }

// ---- faces ----

namespace {

// Listed in the order of `Face`, whose value is the index into these arrays. A new face needs an
// entry in both and a larger kFaceCount.
const char* const kFaceFiles[kFaceCount] = {
    "DejaVuSans.ttf",       "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf",
    "DejaVuSerif-Bold.ttf", "DejaVuSansMono.ttf",  "DejaVuSansMono-Bold.ttf",
};

FT_Library library = nullptr;
std::array<FT_Face, kFaceCount> ftFaces{};
std::array<cairo_font_face_t*, kFaceCount> cairoFaces{};
// The scale-1 context texts are measured on; it goes before the faces it refers to.
std::unique_ptr<Canvas> measuring;

}  // namespace

// Must succeed before any text is measured or drawn. An early return leaves the faces read so far
// in place; releaseFaces() skips null entries, so it can clear a partial load.
bool loadFaces(const std::string& folder) {
    if (FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "artgen: FreeType does not start\n");
        return false;
    }
    for (int i = 0; i < kFaceCount; ++i) {
        const std::string path = folder + "/" + kFaceFiles[i];
        if (FT_New_Face(library, path.c_str(), 0, &ftFaces[i]) != 0) {
            std::fprintf(stderr, "artgen: cannot read the font %s\n", path.c_str());
            return false;
        }
        // The cairo face refers to the FreeType face without owning it, so the FreeType face has
        // to outlive it.
        cairoFaces[i] = cairo_ft_font_face_create_for_ft_face(ftFaces[i], 0);
    }
    // One pixel is enough, since this canvas is only asked for text extents and never painted on.
    measuring = std::make_unique<Canvas>(1, 1);
    return true;
}

// Tears down from user to used: measuring context, cairo faces, FreeType faces, library. A canvas
// that still has a face set keeps that cairo face alive, so it must be destroyed before this call.
void releaseFaces() {
    measuring.reset();
    for (int i = 0; i < kFaceCount; ++i) {
        if (cairoFaces[i]) cairo_font_face_destroy(cairoFaces[i]);
        if (ftFaces[i]) FT_Done_Face(ftFaces[i]);
        cairoFaces[i] = nullptr;
        ftFaces[i] = nullptr;
    }
    if (library) FT_Done_FreeType(library);
    library = nullptr;
}

void useTextStyle(cairo_t* cr, const TextStyle& style) {
    cairo_set_font_face(cr, cairoFaces[static_cast<int>(style.face)]);
    cairo_matrix_t matrix;
    // Glyph y grows downward, so points above the baseline have negative y and the negative shear
    // term moves them right. With size 18.5 and slant 0.22 the term is -4.07: a point one em up
    // shifts 4.07 to the right.
    cairo_matrix_init(&matrix, style.size * style.widthScale, 0, -style.slant * style.size,
                      style.size, 0, 0);
    cairo_set_font_matrix(cr, &matrix);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(
        options, style.hinted ? CAIRO_HINT_STYLE_SLIGHT : CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(
        options, style.hinted ? CAIRO_HINT_METRICS_ON : CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Needs the measuring context from loadFaces(). The extents are relative to the text's origin, so
// y_bearing is negative for ink above the baseline.
cairo_text_extents_t textExtents(const TextStyle& style, const std::string& text) {
    useTextStyle(measuring->cr(), style);
    cairo_text_extents_t extents;
    cairo_text_extents(measuring->cr(), text.c_str(), &extents);
    return extents;
}

// The advance also counts blank space: a lone space has an advance but zero ink width.
double textAdvance(const TextStyle& style, const std::string& text) {
    return textExtents(style, text).x_advance;
}

void showText(cairo_t* cr, const TextStyle& style, double x, double y, const std::string& text) {
    useTextStyle(cr, style);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    // Showing text leaves a current point at its end; clearing it keeps the next path from
    // starting there.
    cairo_new_path(cr);
}

// Centres by the advance across and by the height of "H" down, so texts with and without
// descenders share a baseline. With y = 20 and an "H" bearing of -8 the baseline is 24, and the
// capitals span 16 to 24.
void showTextCentered(cairo_t* cr, const TextStyle& style, double x, double y,
                      const std::string& text, Measure measure) {
    cairo_t* on = measure == Measure::AsDrawn ? cr : measuring->cr();
    useTextStyle(on, style);
    cairo_text_extents_t extents, capital;
    cairo_text_extents(on, text.c_str(), &extents);
    cairo_text_extents(on, "H", &capital);
    // Measuring may have set the style on the other context only, so the drawing context gets it
    // here.
    useTextStyle(cr, style);
    const double left = std::round(x - extents.x_advance / 2);
    const double baseline = std::round(y - capital.y_bearing / 2);
    cairo_move_to(cr, left, baseline);
    cairo_show_text(cr, text.c_str());
    cairo_new_path(cr);
}

// ---- paths and colours ----

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side so the corners cannot overlap: a 10 x 6 box asked
    // for radius 5 gets 3.
    const double r = std::min({radius, w / 2, h / 2});
    // Starts afresh so that no line is drawn from an earlier current point to the first arc. The
    // arcs run clockwise from the top right, and cairo joins them with the straight edges.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void verticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(pattern, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(pattern, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern, so this one can be dropped.
    cairo_pattern_destroy(pattern);
}

// Unsigned arithmetic makes overflow wrap, and negative coordinates convert in a defined way. The
// low 24 bits divided by 2^24 stay below 1.
double hashNoise(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777216.0;
}

double smoothNoise(double x, double y, int seed) {
    // Floor, not a plain cast, keeps cells even across zero: -0.3 falls in cell -1 at fraction
    // 0.7.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    // Eases the fraction so the slope is zero at lattice points and no creases show between cells;
    // 0.25 becomes 0.15625.
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = hashNoise(x0, y0, seed) * (1 - sx) + hashNoise(x0 + 1, y0, seed) * sx;
    const double bottom =
        hashNoise(x0, y0 + 1, seed) * (1 - sx) + hashNoise(x0 + 1, y0 + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

// ---- writers ----

namespace {

struct Channels {
    int a, r, g, b;  // r, g, b premultiplied
};

Channels split(uint32_t argb) {
    return {static_cast<int>(argb >> 24), static_cast<int>((argb >> 16) & 0xFF),
            static_cast<int>((argb >> 8) & 0xFF), static_cast<int>(argb & 0xFF)};
}

int clampByte(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

bool reportWrite(cairo_status_t status, const std::string& path) {
    if (status == CAIRO_STATUS_SUCCESS) return true;
    std::fprintf(stderr, "artgen: cannot write %s: %s\n", path.c_str(),
                 cairo_status_to_string(status));
    return false;
}

}  // namespace

bool writeAlphaPng(const Canvas& canvas, const std::string& path) {
    canvas.flush();
    return reportWrite(cairo_surface_write_to_png(canvas.surface(), path.c_str()), path);
}

bool writeKeyedPng(const Canvas& canvas, const std::string& path, Rgb matte) {
    canvas.flush();
    cairo_surface_t* out =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, canvas.pixelWidth(), canvas.pixelHeight());
    unsigned char* data = cairo_image_surface_get_data(out);
    const int stride = cairo_image_surface_get_stride(out);
    for (int y = 0; y < canvas.pixelHeight(); ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < canvas.pixelWidth(); ++x) {
            const Channels c = split(canvas.pixel(x, y));
            if (c.a < 128) {
                row[x] = 0xFF00FF;
                continue;
            }
            // The channels are already premultiplied, so only the matte is weighted. Alpha 204
            // leaves 0.2: a red of 102 over a matte red of 1 gives 102 + 51 = 153.
            const double rest = (255 - c.a) / 255.0;
            const int r = clampByte(c.r + matte.r * 255 * rest);
            const int g = clampByte(c.g + matte.g * 255 * rest);
            int b = clampByte(c.b + matte.b * 255 * rest);
            if (r == 255 && g == 0 && b == 255) b = 254;  // magenta is reserved for the key
            row[x] = (static_cast<uint32_t>(r) << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(out);
    const bool ok = reportWrite(cairo_surface_write_to_png(out, path.c_str()), path);
    cairo_surface_destroy(out);
    return ok;
}

bool writeGlyphBmp(const Canvas& canvas, const std::string& path) {
    canvas.flush();
    const int width = canvas.pixelWidth();
    const int height = canvas.pixelHeight();
    // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, rounded up to 16.
    const int rowBytes = (width * 3 + 3) & ~3;
    const uint32_t imageBytes = static_cast<uint32_t>(rowBytes * height);
    // 14 bytes of file header and 40 of info header precede the pixels. The zero fill supplies the
    // row padding and the header fields not set below.
    std::vector<unsigned char> file(54 + imageBytes, 0);
    // Stores the low byte first, as BMP requires, whatever the byte order of the machine.
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<uint32_t>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));  // positive: rows bottom-up
    file[26] = 1;
    file[28] = 24;
    put32(34, imageBytes);
    put32(38, 2835);
    put32(42, 2835);
    for (int y = 0; y < height; ++y) {
        unsigned char* out = &file[54 + (height - 1 - y) * rowBytes];
        for (int x = 0; x < width; ++x) {
            const Channels c = split(canvas.pixel(x, y));
            // Over black the premultiplied channels are the colour itself.
            const bool empty = c.a == 0;
            // BMP stores blue, green, red. Opaque black edge pixels have alpha 255 and stay black;
            // only alpha 0 turns magenta.
            out[3 * x + 0] = static_cast<unsigned char>(empty ? 0xFF : c.b);
            out[3 * x + 1] = static_cast<unsigned char>(empty ? 0x00 : c.g);
            out[3 * x + 2] = static_cast<unsigned char>(empty ? 0xFF : c.r);
        }
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    const bool ok = f && std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // Buffered data may reach the disk only on closing, so a failed close also counts as a failed
    // write.
    if (f && std::fclose(f) != 0) return false;
    if (!ok) std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace artgen
