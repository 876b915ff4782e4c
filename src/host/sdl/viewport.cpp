// Scale, centring and the mouse's way back through them.
#include "host/sdl/viewport.h"

#include <algorithm>

#include "platform/surface.h"

namespace desktop {
namespace {

constexpr int kWidth = platform::kBackBufferWidth;
constexpr int kHeight = platform::kBackBufferHeight;

// Division that rounds toward minus infinity, so a pixel left of the screen is not column 0.
int floorDiv(int value, int divisor) {
    int quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

Viewport fitViewport(int windowWidth, int windowHeight) {
    Viewport viewport;
    viewport.scale = std::max(kMinScale, std::min(windowWidth / kWidth, windowHeight / kHeight));
    viewport.left = (windowWidth - kWidth * viewport.scale) / 2;
    viewport.top = (windowHeight - kHeight * viewport.scale) / 2;
    return viewport;
}

int defaultScale(int usableWidth, int usableHeight) {
    int byHeight = static_cast<int>(usableHeight * kDefaultHeightShare) / kHeight;
    int byWidth = usableWidth / kWidth;
    return std::clamp(std::min(byHeight, byWidth), kMinScale, kMaxScale);
}

bool windowToScreen(const Viewport& viewport, int x, int y, int& screenX, int& screenY) {
    int column = floorDiv(x - viewport.left, viewport.scale);
    int row = floorDiv(y - viewport.top, viewport.scale);
    if (column < 0 || column >= kWidth || row < 0 || row >= kHeight) return false;
    screenX = column;
    screenY = row;
    return true;
}

void windowToScreenClamped(const Viewport& viewport, int x, int y, int& screenX, int& screenY) {
    screenX = std::clamp(floorDiv(x - viewport.left, viewport.scale), 0, kWidth - 1);
    screenY = std::clamp(floorDiv(y - viewport.top, viewport.scale), 0, kHeight - 1);
}

}  // namespace desktop
