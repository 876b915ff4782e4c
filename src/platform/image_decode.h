// SPDX-License-Identifier: MIT
// Decoding pictures from a memory block into surfaces: PNG (any colour type libpng reads) and
// BMP (uncompressed 8-bit palettised, 24 and 32 bits, bottom-up or top-down).
//
// A successful load replaces the whole object: the new picture at the scale asked for, no
// glyph table, and for a Surface the colour key described below. A failed load (unknown
// format, damaged or truncated data, a side above kMaxImageSide, a scale out of range or a
// side that is not a whole number of units at it) leaves the object exactly as it was.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/surface.h"

namespace platform {

constexpr int32_t kMaxImageSide = kMaxSurfaceSide;

// The transparent colour of every loaded Surface: magenta, as the art is drawn.
constexpr Color kLoadedColorKey = 0xFF00FF;

// A Surface keeps colours only: pixels of alpha 128 or more are taken opaque with their
// colour, and fainter ones become the colour key kLoadedColorKey, so a colour-keyed blit leaves
// them out just as the picture's own transparency would.
bool loadSurface(Surface& target, const uint8_t* data, std::size_t size, int32_t scale = 1);

// An AlphaSurface keeps the alpha of the file; pictures without alpha are fully opaque. A
// 32-bit BMP whose fourth bytes are all 0 counts as one without alpha.
bool loadAlphaSurface(AlphaSurface& target, const uint8_t* data, std::size_t size,
                      int32_t scale = 1);

}  // namespace platform
