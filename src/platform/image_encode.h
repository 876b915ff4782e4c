// SPDX-License-Identifier: MIT
// Writing a Surface as an 8-bit RGB PNG (the headless host's screen shots, and tests).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace platform {

// The picture's colours, row by row; the colour key is not written. False for an empty
// surface or when libpng fails; `png` is then empty.
bool encodePng(const Surface& surface, std::vector<uint8_t>& png);

// encodePng, then the bytes to `path`, replacing any file there. False when either step fails.
bool savePng(const Surface& surface, const char* path);

}  // namespace platform
