// SPDX-License-Identifier: MIT
// Where the 240 x 320 screen sits in the window: the largest rectangle of its shape that fits,
// centred between bars, drawn at the smallest scale whose picture is at least that large and
// filtered to it; and the way back from a window pixel to a screen point for the mouse.
#pragma once

#include <cstdint>

namespace desktop {

inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 8;  // the most --scale takes
// The finest the game draws its screen; a larger fit is filtered up from it.
inline constexpr int kMaxDrawScale = 6;
// The default window fills about this much of the usable display height.
inline constexpr double kDefaultHeightShare = 0.85;

struct Viewport {
    int left = 0;  // of the fitted screen in the window's pixels; the bars lie outside it
    int top = 0;
    int width = 240;  // the fitted screen's size in the window's pixels
    int height = 320;
    int drawScale = 1;  // the scale the game draws at, 1..kMaxDrawScale
};

// The largest 240:320 rectangle in the window (at least 1 x 1 pixel), centred, and the
// smallest draw scale whose 240k x 320k picture covers it (kMaxDrawScale at most). Where it
// would leave a bar of a single pixel, it takes that pixel too.
Viewport fitViewport(int windowWidth, int windowHeight);

struct WindowSize {
    int width = 240;
    int height = 320;
};

// A new window's size: `scale` times the screen for --scale, else (scale 0) the largest
// 240:320 rectangle within kDefaultHeightShare of the usable height and the usable width,
// never below the screen's own size.
WindowSize startWindowSize(int scale, int usableWidth, int usableHeight);

// The screen point under window pixel (x, y); false on the bars.
bool windowToScreen(const Viewport& viewport, int x, int y, int& screenX, int& screenY);

// The same, held to the screen's edge: a stylus dragged onto the bars stays on the screen.
void windowToScreenClamped(const Viewport& viewport, int x, int y, int& screenX, int& screenY);

}  // namespace desktop
