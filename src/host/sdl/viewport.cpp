// SPDX-License-Identifier: MIT
// The fit, its draw scale, the first window's size and the mouse's way back through them.
#include "host/sdl/viewport.h"

#include <algorithm>

#include "platform/surface.h"

namespace desktop {
namespace {

// Fits the game's screen into a window and maps window pixels back to screen pixels. fitViewport
// centres the largest rectangle of the right shape, and both windowToScreen functions invert that
// placement through the same two helpers, differing only outside the picture.
constexpr int kWidth = platform::kBackBufferWidth;
constexpr int kHeight = platform::kBackBufferHeight;

// Division that rounds toward minus infinity, so a pixel left of the screen is not column 0.
int64_t floorDiv(int64_t value, int64_t divisor) {
    int64_t quotient = value / divisor;
    // Holds for a positive divisor, which fitShape's minimum of 1 ensures. At width 360, one pixel
    // left of the picture gives -240 / 360, which plain division would round to column 0.
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// The largest 240:320 rectangle within width x height.
WindowSize fitShape(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (int64_t{width} * kHeight <= int64_t{height} * kWidth)
        return {width, std::max(1, static_cast<int>(int64_t{width} * kHeight / kWidth))};
    return {std::max(1, static_cast<int>(int64_t{height} * kWidth / kHeight)), height};
}

int64_t screenColumn(const Viewport& viewport, int x) {
    return floorDiv(int64_t{x - viewport.left} * kWidth, viewport.width);
}

int64_t screenRow(const Viewport& viewport, int y) {
    return floorDiv(int64_t{y - viewport.top} * kHeight, viewport.height);
}

}  // namespace

Viewport fitViewport(int windowWidth, int windowHeight) {
    WindowSize fit = fitShape(windowWidth, windowHeight);
    // The exact fit rounds down to whole pixels, which would leave a one-pixel bar (the default
    // window's last row): the screen takes it, a stretch of a pixel nobody sees.
    if (windowWidth - fit.width == 1) fit.width = windowWidth;
    if (windowHeight - fit.height == 1) fit.height = windowHeight;
    Viewport viewport;
    viewport.width = fit.width;
    viewport.height = fit.height;
    viewport.left = (windowWidth - fit.width) / 2;
    viewport.top = (windowHeight - fit.height) / 2;
    const int byWidth = (fit.width + kWidth - 1) / kWidth;
    const int byHeight = (fit.height + kHeight - 1) / kHeight;
    viewport.drawScale = std::clamp(std::max(byWidth, byHeight), 1, kMaxDrawScale);
    return viewport;
}

WindowSize startWindowSize(int scale, int usableWidth, int usableHeight) {
    if (scale > 0) return {kWidth * scale, kHeight * scale};
    const WindowSize fit =
        fitShape(usableWidth, static_cast<int>(usableHeight * kDefaultHeightShare));
    // The unscaled screen is the smallest automatic size, even where the usable area is smaller.
    if (fit.height < kHeight) return {kWidth, kHeight};
    return fit;
}

bool windowToScreen(const Viewport& viewport, int x, int y, int& screenX, int& screenY) {
    const int64_t column = screenColumn(viewport, x);
    const int64_t row = screenRow(viewport, y);
    // Outside the picture the outputs stay untouched.
    if (column < 0 || column >= kWidth || row < 0 || row >= kHeight) return false;
    screenX = static_cast<int>(column);
    screenY = static_cast<int>(row);
    return true;
}

void windowToScreenClamped(const Viewport& viewport, int x, int y, int& screenX, int& screenY) {
    // With the picture at 140..499, x = 139 gives column -1, held to 0, and x = 600 gives 306,
    // held to 239.
    screenX = static_cast<int>(std::clamp<int64_t>(screenColumn(viewport, x), 0, kWidth - 1));
    screenY = static_cast<int>(std::clamp<int64_t>(screenRow(viewport, y), 0, kHeight - 1));
}

}  // namespace desktop
