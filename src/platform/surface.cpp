// SPDX-License-Identifier: MIT
// The operations on whole surfaces: creating, enlarging, releasing, clearing, measuring, keying.
#include "platform/surface.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace platform {

namespace {

// Creates, enlarges, clears and measures pictures whose sizes are stored in pixels while callers
// speak in units of scale x scale pixels. Enlarging and measuring share one template for both
// picture kinds, so the two keep the same rules. An out-of-range scale is rejected before it
// multiplies or divides a size, and pixel access is checked against the real length of the array.
bool isScale(int32_t scale) { return scale >= kMinSurfaceScale && scale <= kMaxSurfaceScale; }

// The result is built in a separate vector and moved in last, so a refusal leaves the picture
// untouched. Only scale 1 is accepted, because there one pixel is one unit and the factor becomes
// the new scale.
template <typename S>
bool enlarge(S& surface, int32_t scale) {
    if (!isScale(scale) || surface.scale != 1) return false;
    if (scale == 1) return true;
    const int64_t width = int64_t{surface.width} * scale;
    const int64_t height = int64_t{surface.height} * scale;
    if (width > kMaxSurfaceSide || height > kMaxSurfaceSide ||
        surface.pixels.size() < static_cast<std::size_t>(surface.width) * surface.height)
        return false;
    std::vector<uint32_t> pixels(static_cast<std::size_t>(width * height));
    // Integer division picks the source: at scale 2, target columns 0 to 5 read source columns 0,
    // 0, 1, 1, 2, 2, and target rows 0 and 1 both read row 0.
    for (int64_t y = 0; y < height; ++y) {
        const uint32_t* from = surface.pixels.data() + (y / scale) * surface.width;
        uint32_t* to = pixels.data() + y * width;
        for (int64_t x = 0; x < width; ++x) to[x] = from[x / scale];
    }
    surface.pixels = std::move(pixels);
    surface.width = static_cast<int32_t>(width);
    surface.height = static_cast<int32_t>(height);
    surface.scale = scale;
    return true;
}

template <typename S>
bool fits(const S& surface) {
    // Testing the scale first keeps a 0 out of the two remainders, since && stops there.
    return isScale(surface.scale) && surface.width % surface.scale == 0 &&
           surface.height % surface.scale == 0;
}

template <typename S>
Rect unitRect(const S& surface) {
    // The empty rectangle makes setColorKeyFromPixel refuse every position.
    if (!isScale(surface.scale)) return Rect{};
    return Rect{0, 0, surface.width / surface.scale, surface.height / surface.scale};
}

}  // namespace

bool createSurface(Surface& surface, int32_t width, int32_t height, int32_t scale) {
    freeSurface(surface);
    // The 64-bit products are compared before the 32-bit ones below are formed, so those cannot
    // overflow. At scale 4, 1024 units give 4096 pixels and pass; 1025 do not.
    if (width < 1 || height < 1 || !isScale(scale) || int64_t{width} * scale > kMaxSurfaceSide ||
        int64_t{height} * scale > kMaxSurfaceSide)
        return false;
    surface.width = width * scale;
    surface.height = height * scale;
    surface.scale = scale;
    surface.pixels.assign(
        static_cast<std::size_t>(surface.width) * static_cast<std::size_t>(surface.height), 0u);
    return true;
}

bool enlargeSurface(Surface& surface, int32_t scale) { return enlarge(surface, scale); }

bool enlargeSurface(AlphaSurface& surface, int32_t scale) { return enlarge(surface, scale); }

bool fitsItsScale(const Surface& surface) { return fits(surface); }

bool fitsItsScale(const AlphaSurface& surface) { return fits(surface); }

void freeSurface(Surface& surface) { surface = Surface{}; }

void freeSurface(AlphaSurface& surface) { surface = AlphaSurface{}; }

void clearSurface(Surface& surface, Color color) {
    const Rect& clip = surface.clip;
    const int64_t k = surface.scale;
    if (!isScale(surface.scale) ||
        surface.pixels.size() < static_cast<std::size_t>(surface.width) * surface.height)
        return;
    // Clip edges turn from units into pixels and are cut to the picture: at scale 2, units 10 to
    // 20 cover columns 20 to 39.
    const int64_t left = std::max<int64_t>(clip.left * k, 0);
    const int64_t right = std::min<int64_t>(clip.right * k, surface.width);
    const int64_t top = std::max<int64_t>(clip.top * k, 0);
    const int64_t bottom = std::min<int64_t>(clip.bottom * k, surface.height);
    for (int64_t y = top; y < bottom && left < right; ++y) {
        uint32_t* row = surface.pixels.data() + y * surface.width;
        std::fill(row + left, row + right, color & 0xFFFFFFu);
    }
}

Rect getSurfaceRect(const Surface& surface) { return unitRect(surface); }

Rect getSurfaceRect(const AlphaSurface& surface) { return unitRect(surface); }

bool setColorKeyFromPixel(Surface& surface, int32_t x, int32_t y) {
    const Rect units = unitRect(surface);
    if (x < 0 || y < 0 || x >= units.right || y >= units.bottom) return false;
    // At scale 2 in a picture 6 pixels wide, unit (1, 1) gives 1 * 2 * 6 + 1 * 2 = 14, which is
    // row 2, column 2.
    const std::size_t index =
        static_cast<std::size_t>(y) * surface.scale * surface.width + x * surface.scale;
    if (index >= surface.pixels.size()) return false;
    surface.colorKey = surface.pixels[index] & 0xFFFFFFu;
    surface.hasColorKey = true;
    return true;
}

}  // namespace platform
