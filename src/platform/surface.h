// SPDX-License-Identifier: MIT
// Pictures in memory: the colour-keyed Surface, the per-pixel-alpha AlphaSurface, and the glyph
// table that lets either serve as a bitmap font; plus the operations on whole surfaces.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// 0x00BBGGRR: red in the lowest byte, then green, then blue; the top byte is 0.
using Color = uint32_t;

// (left, top, right, bottom); right and bottom are exclusive, so the width is right - left.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

constexpr bool isEmpty(const Rect& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// The smallest rectangle that holds both; an empty one adds nothing.
constexpr Rect unite(const Rect& a, const Rect& b) {
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    return Rect{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

// A font's glyphs: glyphs[i] is the picture of character code first + i, a region of the
// surface that carries the table; the pen advances by the region's width. A glyph with an
// empty region draws nothing and does not move the pen, nor does a code outside first..last.
// A line break moves the pen down by lineHeight. Layouts and drawing: font.h.
struct GlyphTable {
    int32_t first = 0;
    int32_t last = -1;  // last < first: no range set
    int32_t lineHeight = 0;
    std::vector<Rect> glyphs;
};

// The game's coordinates count units; a picture at scale k holds k x k pixels per unit, so
// the same 240 x 320 screen can be drawn finer on a larger display. Every drawing operation,
// rectangle, glyph region and colour-key position is in units; only width, height and pixels
// count pixels. Surfaces drawn onto one another share one scale.
constexpr int32_t kMinSurfaceScale = 1;
constexpr int32_t kMaxSurfaceScale = 6;
constexpr int32_t kMaxSurfaceSide = 6144;  // pixels, along either side: 1024 units at the finest

// Drawing onto a surface changes only the pixels inside its clip (units, cut to the surface).
// It is the whole surface unless narrowed: a host narrows the back buffer's clip for a frame it
// knows draws nothing new outside a part of the screen, whose pixels then stay as they are.
inline constexpr Rect kWholeSurface{0, 0, kMaxSurfaceSide, kMaxSurfaceSide};

// A picture with an optional transparent colour. pixels holds width * height values row by
// row from the top left, each 0x00BBGGRR (the top byte is always 0). An empty surface
// (width or height 0) draws nothing.
struct Surface {
    int32_t width = 0;  // in pixels: scale times the width in units
    int32_t height = 0;
    int32_t scale = 1;  // pixels per unit along each side, kMinSurfaceScale..kMaxSurfaceScale
    std::vector<uint32_t> pixels;
    bool hasColorKey = false;
    Color colorKey = 0;
    GlyphTable font;
    Rect clip = kWholeSurface;  // drawing onto this surface changes nothing outside it
};

// A picture with per-pixel alpha: each pixel is 0xAABBGGRR, alpha 0 transparent to 255 opaque.
struct AlphaSurface {
    int32_t width = 0;
    int32_t height = 0;
    int32_t scale = 1;
    std::vector<uint32_t> pixels;
    GlyphTable font;
};

// The 240 x 320 screen the game draws every frame on; the host presents it after each frame.
constexpr int32_t kBackBufferWidth = 240;
constexpr int32_t kBackBufferHeight = 320;
using BackBuffer = Surface;

// A new picture of width x height units at `scale`, every pixel black, without colour key or
// glyph table; it replaces whatever the object held. Sizes below 1, sides above kMaxSurfaceSide
// pixels or a scale outside kMinSurfaceScale..kMaxSurfaceScale leave the object empty and give
// false.
bool createSurface(Surface& surface, int32_t width, int32_t height, int32_t scale = 1);

// A picture of scale 1 becomes the same picture at `scale`, each pixel repeated over
// scale x scale pixels; its glyph table and colour key stay as they are. False, with the
// object unchanged, for a picture not at scale 1, a scale out of range or a side that would
// pass kMaxSurfaceSide. Scale 1 changes nothing and gives true.
bool enlargeSurface(Surface& surface, int32_t scale);
bool enlargeSurface(AlphaSurface& surface, int32_t scale);

// Whether width and height are whole numbers of units at the surface's scale, as every
// loaded picture must be.
bool fitsItsScale(const Surface& surface);
bool fitsItsScale(const AlphaSurface& surface);

// Releases the pixels and the glyph table; the object is empty afterwards.
void freeSurface(Surface& surface);
void freeSurface(AlphaSurface& surface);

// Every pixel inside the clip becomes `color` (its top byte is dropped).
void clearSurface(Surface& surface, Color color);

// (0, 0, width, height) in units.
Rect getSurfaceRect(const Surface& surface);
Rect getSurfaceRect(const AlphaSurface& surface);

// The colour at unit (x, y), pixel (scale * x, scale * y), becomes the transparent key.
// Outside the picture: no change, false.
bool setColorKeyFromPixel(Surface& surface, int32_t x, int32_t y);

}  // namespace platform
