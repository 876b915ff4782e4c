// SPDX-License-Identifier: MIT
// The software rasteriser behind draw.h: clipping first, then one plain loop per operation.
#include "platform/draw.h"

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {

constexpr uint32_t kRgbMask = 0xFFFFFFu;

// Far beyond any screen; the bound keeps the source-column arithmetic inside 64 bits.
constexpr int64_t kMaxScaledSide = int64_t{1} << 20;
constexpr int64_t kScaledColumnBlock = 512;

// The part of a copy that survives clipping: `width` x `height` pixels from (srcX, srcY) of
// the source to (dstX, dstY) of the destination.
struct CopySpan {
    int32_t srcX = 0;
    int32_t srcY = 0;
    int32_t dstX = 0;
    int32_t dstY = 0;
    int32_t width = 0;
    int32_t height = 0;
};

int clampOpacity(int opacity) { return std::clamp(opacity, 0, kOpaque); }

template <typename S>
bool hasPixels(const S& surface) {
    return surface.width > 0 && surface.height > 0 && surface.scale >= kMinSurfaceScale &&
           surface.scale <= kMaxSurfaceScale &&
           surface.pixels.size() >= static_cast<std::size_t>(surface.width) * surface.height;
}

// Both pictures hold pixels at one scale; pictures of two scales do not mix.
template <typename S>
bool canCopy(const Surface& dst, const S& src) {
    return hasPixels(dst) && hasPixels(src) && dst.scale == src.scale;
}

template <typename S>
auto* rowOf(S& surface, int32_t y) {
    return surface.pixels.data() + static_cast<std::size_t>(y) * surface.width;
}

// Where drawing onto `dst` may change pixels: its clip cut to the surface, in pixels. False when
// that is nothing.
bool drawBounds(const Surface& dst, Rect& bounds) {
    const int64_t k = dst.scale;
    const Rect& clip = dst.clip;
    auto cut = [](int64_t value, int32_t size) {
        return static_cast<int32_t>(std::clamp<int64_t>(value, 0, size));
    };
    bounds = Rect{cut(clip.left * k, dst.width), cut(clip.top * k, dst.height),
                  cut(clip.right * k, dst.width), cut(clip.bottom * k, dst.height)};
    return bounds.left < bounds.right && bounds.top < bounds.bottom;
}

// Region unit (region.left, region.top) lands on unit (x, y); trimming a side of the region or
// of the destination's bounds (pixels) moves the other side along. The span counts pixels at
// `scale`; 64-bit arithmetic keeps extreme inputs exact.
bool clipCopy(const Rect& region, int32_t scale, int32_t srcWidth, int32_t srcHeight, int32_t x,
              int32_t y, const Rect& bounds, CopySpan& span) {
    int64_t left = int64_t{region.left} * scale, top = int64_t{region.top} * scale;
    int64_t right = int64_t{region.right} * scale, bottom = int64_t{region.bottom} * scale;
    int64_t dstX = int64_t{x} * scale, dstY = int64_t{y} * scale;
    if (left < 0) {
        dstX -= left;
        left = 0;
    }
    if (top < 0) {
        dstY -= top;
        top = 0;
    }
    right = std::min<int64_t>(right, srcWidth);
    bottom = std::min<int64_t>(bottom, srcHeight);
    if (dstX < bounds.left) {
        left += bounds.left - dstX;
        dstX = bounds.left;
    }
    if (dstY < bounds.top) {
        top += bounds.top - dstY;
        dstY = bounds.top;
    }
    right = std::min<int64_t>(right, left + (bounds.right - dstX));
    bottom = std::min<int64_t>(bottom, top + (bounds.bottom - dstY));
    if (right <= left || bottom <= top) return false;
    span = CopySpan{static_cast<int32_t>(left),         static_cast<int32_t>(top),
                    static_cast<int32_t>(dstX),         static_cast<int32_t>(dstY),
                    static_cast<int32_t>(right - left), static_cast<int32_t>(bottom - top)};
    return true;
}

// rect cut to the surface; false when nothing is left.
bool clipRect(const Rect& rect, int32_t width, int32_t height, Rect& clipped) {
    clipped = Rect{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, width),
                   std::min(rect.bottom, height)};
    return clipped.left < clipped.right && clipped.top < clipped.bottom;
}

// rect, in units, turned into its pixels and cut to where drawing may change them.
bool clipPixels(const Rect& rect, const Surface& surface, Rect& pixels) {
    const int64_t k = surface.scale;
    Rect bounds;
    if (!drawBounds(surface, bounds)) return false;
    pixels =
        Rect{static_cast<int32_t>(std::clamp<int64_t>(rect.left * k, bounds.left, bounds.right)),
             static_cast<int32_t>(std::clamp<int64_t>(rect.top * k, bounds.top, bounds.bottom)),
             static_cast<int32_t>(std::clamp<int64_t>(rect.right * k, bounds.left, bounds.right)),
             static_cast<int32_t>(std::clamp<int64_t>(rect.bottom * k, bounds.top, bounds.bottom))};
    return pixels.left < pixels.right && pixels.top < pixels.bottom;
}

// The source pixel a scaled copy shows along one axis at drawn pixel i: the unit the scale-1
// rule picks for the drawn unit i / k, and within it the pixel nearest the finer rule's choice,
// so art enlarged from scale 1 gives exactly the enlarged scale-1 copy.
int64_t scaledSource(int64_t i, int64_t k, int64_t start, int64_t size, int64_t drawnSize) {
    const int64_t unit = start + (2 * (i / k) + 1) * size / (2 * drawnSize);
    if (k == 1) return unit;
    const int64_t fine = start * k + (2 * i + 1) * size / (2 * drawnSize);
    return std::clamp(fine, unit * k, unit * k + k - 1);
}

// The drawn colour of a Surface pixel under blit flags, or false when the key hides it.
bool shadePixel(uint32_t pixel, const Surface& src, uint32_t flags, Color color, uint32_t& out) {
    pixel &= kRgbMask;
    if ((flags & kDrawColorKey) && src.hasColorKey && pixel == (src.colorKey & kRgbMask))
        return false;
    out = (flags & kDrawTint) ? tintColor(pixel, color) : pixel;
    return true;
}

uint32_t channel(Color value, int shift) { return (value >> shift) & 0xFFu; }

}  // namespace

Color blendColor(Color under, Color over, int alpha) {
    const uint32_t a = static_cast<uint32_t>(clampOpacity(alpha));
    Color result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t mixed =
            (channel(over, shift) * a + channel(under, shift) * (255 - a) + 127) / 255;
        result |= mixed << shift;
    }
    return result;
}

Color tintColor(Color pixel, Color color) {
    const uint32_t brightness =
        std::max({channel(pixel, 0), channel(pixel, 8), channel(pixel, 16)});
    Color result = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        result |= ((channel(color, shift) * brightness + 127) / 255) << shift;
    return result;
}

void blit(Surface& dst, int32_t x, int32_t y, const Surface& src, const Rect& region,
          uint32_t flags, Color color) {
    CopySpan span;
    Rect bounds;
    if (!canCopy(dst, src) || !drawBounds(dst, bounds) ||
        !clipCopy(region, dst.scale, src.width, src.height, x, y, bounds, span))
        return;
    const bool keyed = (flags & kDrawColorKey) && src.hasColorKey;
    const bool tinted = (flags & kDrawTint) != 0;
    const uint32_t key = src.colorKey & kRgbMask;
    // A glyph holds few distinct values, so the last tint is usually the next one too.
    uint32_t lastPixel = 0, lastTint = tintColor(0, color);
    for (int32_t row = 0; row < span.height; ++row) {
        const uint32_t* from = rowOf(src, span.srcY + row) + span.srcX;
        uint32_t* to = rowOf(dst, span.dstY + row) + span.dstX;
        // The background covers the whole screen every frame: its rows go in one sweep.
        if (!keyed && !tinted) {
            for (int32_t i = 0; i < span.width; ++i) to[i] = from[i] & kRgbMask;
            continue;
        }
        for (int32_t i = 0; i < span.width; ++i) {
            const uint32_t pixel = from[i] & kRgbMask;
            if (keyed && pixel == key) continue;
            if (tinted && pixel != lastPixel) {
                lastPixel = pixel;
                lastTint = tintColor(pixel, color);
            }
            to[i] = tinted ? lastTint : pixel;
        }
    }
}

void blitAlpha(Surface& dst, int32_t x, int32_t y, const AlphaSurface& src, const Rect& region,
               int opacity) {
    const uint32_t weight = static_cast<uint32_t>(clampOpacity(opacity));
    CopySpan span;
    Rect bounds;
    if (weight == 0 || !canCopy(dst, src) || !drawBounds(dst, bounds) ||
        !clipCopy(region, dst.scale, src.width, src.height, x, y, bounds, span))
        return;
    for (int32_t row = 0; row < span.height; ++row) {
        const uint32_t* from = rowOf(src, span.srcY + row) + span.srcX;
        uint32_t* to = rowOf(dst, span.dstY + row) + span.dstX;
        for (int32_t i = 0; i < span.width; ++i) {
            const uint32_t alpha = ((from[i] >> 24) * weight + 127) / 255;
            if (alpha == kOpaque)
                to[i] = from[i] & kRgbMask;  // what the blend gives at full weight
            else if (alpha != 0)
                to[i] = blendColor(to[i], from[i] & kRgbMask, static_cast<int>(alpha));
        }
    }
}

void blitScaled(Surface& dst, int32_t centerX, int32_t centerY, const Surface& src,
                const Rect& region, int32_t scale, uint32_t flags, Color color) {
    Rect source, bounds;
    if (scale <= 0 || !canCopy(dst, src) || !drawBounds(dst, bounds) ||
        !clipRect(region, src.width / src.scale, src.height / src.scale, source))
        return;
    const int64_t k = dst.scale;
    const int64_t width = source.right - source.left;
    const int64_t height = source.bottom - source.top;
    const int64_t drawnWidth = (width * scale + 32768) >> 16;
    const int64_t drawnHeight = (height * scale + 32768) >> 16;
    if (drawnWidth <= 0 || drawnHeight <= 0 || drawnWidth > kMaxScaledSide ||
        drawnHeight > kMaxScaledSide)
        return;
    // From here on in pixels.
    const int64_t left = (centerX - drawnWidth / 2) * k;
    const int64_t top = (centerY - drawnHeight / 2) * k;
    // Only the drawn pixels that land on the destination are visited.
    const int64_t firstColumn = std::max<int64_t>(0, bounds.left - left);
    const int64_t endColumn = std::min<int64_t>(drawnWidth * k, bounds.right - left);
    const int64_t firstRow = std::max<int64_t>(0, bounds.top - top);
    const int64_t endRow = std::min<int64_t>(drawnHeight * k, bounds.bottom - top);
    // The source column of each drawn column is worked out once, not once a row; a block of
    // columns at a time keeps the table small.
    int32_t sourceColumns[kScaledColumnBlock];
    for (int64_t block = firstColumn; block < endColumn; block += kScaledColumnBlock) {
        const int64_t blockEnd = std::min<int64_t>(endColumn, block + kScaledColumnBlock);
        for (int64_t i = block; i < blockEnd; ++i)
            sourceColumns[i - block] =
                static_cast<int32_t>(scaledSource(i, k, source.left, width, drawnWidth));
        for (int64_t j = firstRow; j < endRow; ++j) {
            const int64_t sourceY = scaledSource(j, k, source.top, height, drawnHeight);
            const uint32_t* from = rowOf(src, static_cast<int32_t>(sourceY));
            uint32_t* to = rowOf(dst, static_cast<int32_t>(top + j));
            for (int64_t i = block; i < blockEnd; ++i) {
                uint32_t shaded;
                if (shadePixel(from[sourceColumns[i - block]], src, flags, color, shaded))
                    to[left + i] = shaded;
            }
        }
    }
}

void fillRect(Surface& dst, const Rect& rect, Color color, int opacity) {
    const int weight = clampOpacity(opacity);
    Rect area;
    if (weight == 0 || !hasPixels(dst) || !clipPixels(rect, dst, area)) return;
    color &= kRgbMask;
    if (weight == kOpaque) {
        for (int32_t y = area.top; y < area.bottom; ++y)
            std::fill(rowOf(dst, y) + area.left, rowOf(dst, y) + area.right, color);
        return;
    }
    // The veil blends the whole screen for 24 frames: the colour's share of each channel, and
    // the rounding, are the same for every pixel.
    const uint32_t keep = static_cast<uint32_t>(kOpaque - weight);
    uint32_t share[3];
    for (int c = 0; c < 3; ++c)
        share[c] = channel(color, 8 * c) * static_cast<uint32_t>(weight) + 127;
    for (int32_t y = area.top; y < area.bottom; ++y) {
        uint32_t* row = rowOf(dst, y);
        for (int32_t x = area.left; x < area.right; ++x) {
            const uint32_t under = row[x];
            row[x] = ((share[0] + channel(under, 0) * keep) / 255) |
                     ((share[1] + channel(under, 8) * keep) / 255) << 8 |
                     ((share[2] + channel(under, 16) * keep) / 255) << 16;
        }
    }
}

void drawRect(Surface& dst, const Rect& rect, Color color) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    fillRect(dst, Rect{rect.left, rect.top, rect.right, rect.top + 1}, color);
    if (rect.bottom - 1 > rect.top)
        fillRect(dst, Rect{rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
    fillRect(dst, Rect{rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1}, color);
    if (rect.right - 1 > rect.left)
        fillRect(dst, Rect{rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1}, color);
}

}  // namespace platform
