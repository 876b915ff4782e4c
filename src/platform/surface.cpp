// The operations on whole surfaces: creating, releasing, clearing, measuring, keying.
#include "platform/surface.h"

#include <cstddef>

namespace platform {

bool createSurface(Surface& surface, int32_t width, int32_t height) {
    freeSurface(surface);
    if (width < 1 || height < 1 || width > kMaxSurfaceSide || height > kMaxSurfaceSide)
        return false;
    surface.width = width;
    surface.height = height;
    surface.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    return true;
}

void freeSurface(Surface& surface) { surface = Surface{}; }

void freeSurface(AlphaSurface& surface) { surface = AlphaSurface{}; }

void clearSurface(Surface& surface, Color color) {
    surface.pixels.assign(surface.pixels.size(), color & 0xFFFFFFu);
}

Rect getSurfaceRect(const Surface& surface) { return Rect{0, 0, surface.width, surface.height}; }

Rect getSurfaceRect(const AlphaSurface& surface) {
    return Rect{0, 0, surface.width, surface.height};
}

bool setColorKeyFromPixel(Surface& surface, int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= surface.width || y >= surface.height) return false;
    surface.colorKey = surface.pixels[static_cast<std::size_t>(y) * surface.width + x] & 0xFFFFFFu;
    surface.hasColorKey = true;
    return true;
}

}  // namespace platform
