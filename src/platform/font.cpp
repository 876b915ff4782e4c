// SPDX-License-Identifier: MIT
// Bitmap fonts: cutting a picture into glyphs by its layout, and laying text out glyph by glyph.
#include "platform/font.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace platform {

namespace {

constexpr int32_t kGridCells = 10;
constexpr int32_t kMarkerRows = 2;      // the run row and the blank row under it
constexpr uint32_t kMarkerAlpha = 128;  // a top-row pixel at least this opaque marks a glyph
constexpr int32_t kLastCode = 255;

template <typename S>
bool setRange(S& font, int32_t first, int32_t last) {
    if (first < 0 || last > kLastCode || first > last) return false;
    font.font =
        GlyphTable{first, last, 0, std::vector<Rect>(static_cast<std::size_t>(last - first + 1))};
    return true;
}

bool hasRange(const GlyphTable& font) { return font.first <= font.last && !font.glyphs.empty(); }

// The glyph of a code, or null when it has none (outside the range, or an empty picture).
const Rect* glyphOf(const GlyphTable& font, char character) {
    const int32_t code = static_cast<unsigned char>(character);
    if (code < font.first || code > font.last) return nullptr;
    const std::size_t index = static_cast<std::size_t>(code - font.first);
    if (index >= font.glyphs.size()) return nullptr;
    const Rect& glyph = font.glyphs[index];
    return (glyph.right > glyph.left && glyph.bottom > glyph.top) ? &glyph : nullptr;
}

int64_t advanceOf(const GlyphTable& font, const char* line) {
    int64_t width = 0;
    for (const char* c = line; *c != '\0' && *c != '\n'; ++c)
        if (const Rect* glyph = glyphOf(font, *c)) width += glyph->right - glyph->left;
    return width;
}

bool fitsInt32(int64_t value) {
    return value >= std::numeric_limits<int32_t>::min() &&
           value <= std::numeric_limits<int32_t>::max();
}

// Walks text line by line and hands every glyph with its pen position to drawGlyph.
template <typename DrawGlyph>
void layOutText(const GlyphTable& font, int32_t x, int32_t y, const char* text, uint32_t flags,
                DrawGlyph drawGlyph) {
    if (text == nullptr) return;
    int64_t penY = y;
    for (const char* line = text;; ++line) {
        int64_t penX = (flags & kDrawCenterX) ? x - advanceOf(font, line) / 2 : x;
        for (; *line != '\0' && *line != '\n'; ++line) {
            const Rect* glyph = glyphOf(font, *line);
            if (glyph == nullptr) continue;
            if (fitsInt32(penX) && fitsInt32(penY))
                drawGlyph(static_cast<int32_t>(penX), static_cast<int32_t>(penY), *glyph);
            penX += glyph->right - glyph->left;
        }
        if (*line == '\0') return;
        penY += font.lineHeight;
    }
}

// Whether text from row y can reach the rows that drawing onto dst may change: a board full of
// marks is hundreds of texts, and a frame that draws only the clock's corner skips them here.
bool mayReachClip(const Surface& dst, int32_t y, const GlyphTable& font, const char* text) {
    if (text == nullptr || dst.clip.left >= dst.clip.right || dst.scale <= 0) return false;
    int64_t lines = 1, tallest = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\n') ++lines;
        if (const Rect* glyph = glyphOf(font, *c))
            tallest = std::max<int64_t>(tallest, glyph->bottom - glyph->top);
    }
    const int64_t lastLine = (lines - 1) * font.lineHeight;
    const int64_t top = y + std::min<int64_t>(lastLine, 0);
    const int64_t bottom = y + std::max<int64_t>(lastLine, 0) + tallest;
    const int64_t clipTop = std::max<int64_t>(dst.clip.top, 0);
    const int64_t clipBottom = std::min<int64_t>(dst.clip.bottom, dst.height / dst.scale);
    return top < clipBottom && bottom > clipTop;
}

// The alpha of the marker row at unit column x: its first pixel, as the runs start and end on
// whole units at every scale.
uint32_t alphaAt(const AlphaSurface& font, int32_t x) {
    return font.pixels[static_cast<std::size_t>(x) * font.scale] >> 24;
}

bool hasUnits(int32_t width, int32_t height, int32_t scale) {
    return scale >= kMinSurfaceScale && scale <= kMaxSurfaceScale && width >= scale &&
           height >= scale;
}

}  // namespace

bool setFontRange(Surface& font, int32_t first, int32_t last) {
    return setRange(font, first, last);
}

bool setFontRange(AlphaSurface& font, int32_t first, int32_t last) {
    return setRange(font, first, last);
}

bool buildGridFont(Surface& font, Color colorKey) {
    GlyphTable& table = font.font;
    table.glyphs.assign(table.glyphs.size(), Rect{});
    const Rect units = getSurfaceRect(font);
    const int32_t cellWidth = units.right / kGridCells;
    if (!hasRange(table) || cellWidth == 0 || units.bottom <= 0) {
        table.glyphs.clear();
        return false;
    }
    font.hasColorKey = true;
    font.colorKey = colorKey & 0xFFFFFFu;
    table.lineHeight = units.bottom;
    for (int32_t i = 0; i < kGridCells && i < static_cast<int32_t>(table.glyphs.size()); ++i)
        table.glyphs[i] = Rect{i * cellWidth, 0, (i + 1) * cellWidth, units.bottom};
    return true;
}

bool buildProportionalFont(AlphaSurface& font) {
    GlyphTable& table = font.font;
    table.glyphs.assign(table.glyphs.size(), Rect{});
    const bool hasPixels = font.pixels.size() >= static_cast<std::size_t>(font.width) * font.height;
    const Rect units =
        hasUnits(font.width, font.height, font.scale) ? getSurfaceRect(font) : Rect{};
    if (!hasRange(table) || units.bottom <= kMarkerRows || units.right <= 0 || !hasPixels) {
        table.glyphs.clear();
        return false;
    }
    table.lineHeight = units.bottom - kMarkerRows;
    int32_t x = 0;
    for (Rect& glyph : table.glyphs) {
        while (x < units.right && alphaAt(font, x) < kMarkerAlpha) ++x;
        if (x == units.right) break;  // fewer runs than codes: the rest keep empty glyphs
        const int32_t runStart = x;
        while (x < units.right && alphaAt(font, x) >= kMarkerAlpha) ++x;
        glyph = Rect{runStart, kMarkerRows, x, units.bottom};
    }
    return true;
}

int32_t lineWidth(const GlyphTable& font, const char* text) {
    if (text == nullptr) return 0;
    const int64_t width = advanceOf(font, text);
    return fitsInt32(width) ? static_cast<int32_t>(width) : std::numeric_limits<int32_t>::max();
}

void drawText(Surface& dst, int32_t x, int32_t y, const Surface& font, const char* text,
              uint32_t flags, Color color) {
    const uint32_t glyphFlags = kDrawColorKey | (flags & kDrawTint);
    if (!mayReachClip(dst, y, font.font, text)) return;
    layOutText(font.font, x, y, text, flags, [&](int32_t penX, int32_t penY, const Rect& glyph) {
        blit(dst, penX, penY, font, glyph, glyphFlags, color);
    });
}

void drawTextAlpha(Surface& dst, int32_t x, int32_t y, const AlphaSurface& font, const char* text,
                   uint32_t flags, int opacity) {
    if (!mayReachClip(dst, y, font.font, text)) return;
    layOutText(font.font, x, y, text, flags, [&](int32_t penX, int32_t penY, const Rect& glyph) {
        blitAlpha(dst, penX, penY, font, glyph, opacity);
    });
}

}  // namespace platform
