// Where the 240 x 320 screen sits in the window: a whole scale factor, centred, with bars
// around it; and the way back from a window pixel to a screen pixel for the mouse.
#pragma once

#include <cstdint>

namespace desktop {

inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 8;  // the most --scale takes
// The default window fills about this much of the usable display height.
inline constexpr double kDefaultHeightShare = 0.85;

struct Viewport {
    int scale = 1;
    int left = 0;  // of the scaled screen in the window's pixels; the bars lie outside it
    int top = 0;
};

// The largest whole factor that fits the window (1 at the least, so a window smaller than the
// screen shows its top left part centred as well as it can), centred.
Viewport fitViewport(int windowWidth, int windowHeight);

// The factor of a new window: the largest whose height fits kDefaultHeightShare of the usable
// display height and whose width fits the usable width; kMinScale..kMaxScale.
int defaultScale(int usableWidth, int usableHeight);

// The screen pixel under window pixel (x, y); false on the bars.
bool windowToScreen(const Viewport& viewport, int x, int y, int& screenX, int& screenY);

// The same, held to the screen's edge: a stylus dragged onto the bars stays on the screen.
void windowToScreenClamped(const Viewport& viewport, int x, int y, int& screenX, int& screenY);

}  // namespace desktop
