// SPDX-License-Identifier: MIT
// The software rasteriser: copies, alpha blends, scaled and tinted copies, filled and outlined
// rectangles, all onto a destination Surface (the BackBuffer or a work surface).
//
// Every operation clips to its destination and its clip (surface.h), and to its source region,
// and the region to the source picture: any coordinates, regions beyond the source, and empty or
// inverted rectangles are safe and draw only what lies inside. An empty surface draws nothing.
//
// Coordinates, regions and rectangles are in units (surface.h); at scale k each unit covers
// k x k pixels of the destination, so a picture drawn at k is the one drawn at 1, only finer.
// A source of another scale than the destination draws nothing.
#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace platform {

// Drawing flags, combinable with |.
constexpr uint32_t kDrawOpaque = 0;       // copy every pixel
constexpr uint32_t kDrawColorKey = 0x1;   // skip source pixels of the source's colour key
constexpr uint32_t kDrawTint = 0x2;       // every drawn pixel takes tintColor(pixel, color)
constexpr uint32_t kDrawCenterX = 0x200;  // text only: each line is centred on x

// Opacities and alphas run from 0 (invisible) to 255 (opaque); values outside are clamped.
constexpr int kOpaque = 255;

// One channel of `over` laid on `under` with weight `alpha`:
// (over * alpha + under * (255 - alpha) + 127) / 255, the exact value rounded to nearest
// (255 is odd, so there is never a tie). Alpha 255 gives `over`, 0 gives `under`.
Color blendColor(Color under, Color over, int alpha);

// The tint effect: each channel becomes color's channel scaled by the pixel's brightness,
// the largest of its red, green and blue: (channel * brightness + 127) / 255, rounded to
// nearest. White takes `color` exactly, black stays black.
Color tintColor(Color pixel, Color color);

// Copies `region` of src with its top left corner at (x, y). Flags: kDrawColorKey (ignored
// when src has no key), kDrawTint with `color`.
void blit(Surface& dst, int32_t x, int32_t y, const Surface& src, const Rect& region,
          uint32_t flags, Color color = 0);

// Lays `region` of src at (x, y), each pixel blended by its alpha times opacity / 255
// (rounded to nearest), then by blendColor.
void blitAlpha(Surface& dst, int32_t x, int32_t y, const AlphaSurface& src, const Rect& region,
               int opacity = kOpaque);

// Draws `region` of src scaled by scale / 65536 (16.16 fixed point) about its centre, centred
// at (centerX, centerY). The drawn size is the region's size times the scale rounded to
// nearest, w' = (w * scale + 32768) >> 16, and its top left corner is
// (centerX - w' / 2, centerY - h' / 2), so scale 65536 is a plain copy to
// (centerX - w / 2, centerY - h / 2). Drawn pixel i (from the left) shows source column
// region.left + (2i + 1) * w / (2w') (nearest neighbour, integer division); rows likewise.
// At scale k drawn unit i shows that same source unit, and within it the pixel nearest to
// column k * region.left + (2p + 1) * w / (2w') for drawn pixel p.
// The region is first clipped to the source picture. Flags as blit. A scale of 0 or less, or
// a drawn size above 2^20 pixels a side, draws nothing.
void blitScaled(Surface& dst, int32_t centerX, int32_t centerY, const Surface& src,
                const Rect& region, int32_t scale, uint32_t flags, Color color = 0);

// Fills rect with color; with an opacity below 255 the colour is blended by blendColor.
void fillRect(Surface& dst, const Rect& rect, Color color, int opacity = kOpaque);

// A 1-unit outline of rect: columns left and right - 1 and rows top and bottom - 1, from
// left to right - 1 and from top to bottom - 1. A rect 1 unit wide or high is a line.
void drawRect(Surface& dst, const Rect& rect, Color color);

}  // namespace platform
