// SPDX-License-Identifier: MIT
// The small drawing kit every picture of the art generator is made with: a cairo canvas, the
// DejaVu faces, a few path and colour helpers, and the writers for the three file kinds the
// game reads (alpha PNG, colour-keyed PNG, grey-on-magenta glyph BMP).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace artgen {

// Channels 0 to 1.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

constexpr Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighten(Rgb c, double t);  // toward white by t
Rgb darken(Rgb c, double t);   // toward black by t

// Where one run of the generator writes its files, and the scale it draws them at: every
// picture is `scale` times as wide and as tall as the game's coordinates of it.
struct Output {
    std::string folder;
    int scale = 1;
    std::string path(const std::string& name) const { return folder + "/" + name; }
};

// An ARGB32 cairo surface with its context, transparent at first. Width and height are in the
// game's units; the surface holds scale x scale pixels per unit, and the context draws in units.
class Canvas {
public:
    Canvas(int width, int height, int scale = 1);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int scale() const { return scale_; }
    int pixelWidth() const { return width_ * scale_; }
    int pixelHeight() const { return height_ * scale_; }

    // Premultiplied 0xAARRGGBB of pixel (x, y), counted in pixels; call flush() after drawing.
    uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t argb);
    void flush() const;
    void markDirty() const;

private:
    int width_;
    int height_;
    int scale_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// The faces of fonts-dejavu-core. Oblique and condensed looks are made by the text matrix.
enum class Face { Sans, SansBold, Serif, SerifBold, Mono, MonoBold };
constexpr int kFaceCount = 6;

// Loads every face from the folder; false (with a message on stderr) when one is missing.
bool loadFaces(const std::string& folder);
void releaseFaces();

// How a text is set: face, pixel size, horizontal scale (below 1 condenses) and slant
// (x shift per pixel of height, for an oblique look).
struct TextStyle {
    Face face = Face::Sans;
    double size = 10;
    double widthScale = 1;
    double slant = 0;
    bool hinted = true;
};

void useTextStyle(cairo_t* cr, const TextStyle& style);
// Texts are measured as at scale 1, so a layout rounded to whole units is the same at every
// scale and only the drawing gets finer.
double textAdvance(const TextStyle& style, const std::string& text);
cairo_text_extents_t textExtents(const TextStyle& style, const std::string& text);
// Draws text with its baseline starting at (x, y) in the current source.
void showText(cairo_t* cr, const TextStyle& style, double x, double y, const std::string& text);
// Draws text centred on x with its capital letters centred vertically on y.
// Where a centred text is measured: at scale 1, like every layout of the game's art, or on the
// context it is drawn on (the icon, drawn on a grid scaled to each of its sizes).
enum class Measure { AtScaleOne, AsDrawn };
void showTextCentered(cairo_t* cr, const TextStyle& style, double x, double y,
                      const std::string& text, Measure measure = Measure::AtScaleOne);

void setColor(cairo_t* cr, Rgb c, double alpha = 1);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void verticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);

// A repeatable value in [0, 1) for a lattice point: textures come out the same every build.
double hashNoise(int x, int y, int seed);
// Smooth value noise in [0, 1) at a real position, lattice spacing 1.
double smoothNoise(double x, double y, int seed);

// Writers. writeAlphaPng keeps the alpha. writeKeyedPng gives a picture for a colour-keyed
// surface: pixels of alpha below 128 become magenta 0xFF00FF, the rest are laid opaque over
// `matte` (and never come out exactly magenta). writeGlyphBmp writes a 24-bit BMP for a tinted
// grid font: the drawing laid over black, magenta only where nothing was drawn at all.
bool writeAlphaPng(const Canvas& canvas, const std::string& path);
bool writeKeyedPng(const Canvas& canvas, const std::string& path, Rgb matte);
bool writeGlyphBmp(const Canvas& canvas, const std::string& path);

}  // namespace artgen
