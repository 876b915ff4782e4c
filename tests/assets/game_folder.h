// SPDX-License-Identifier: MIT
// Reading entries of the built game folder's archives, as the game's loader does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace assets {

// The whole entry `name` of the archive at `archive` ("resource/images.epk"), or empty when the
// archive or the entry cannot be read.
std::vector<uint8_t> readEntry(const char* archive, const char* name);

// The entry decoded into a surface; false when it is missing or does not decode.
bool loadEntry(const char* archive, const char* name, platform::Surface& surface);
bool loadEntry(const char* archive, const char* name, platform::AlphaSurface& surface);

// The bytes of a file of the game folder ("sounds/1.wav"), empty when unreadable.
std::vector<uint8_t> readGameFile(const std::string& name);

}  // namespace assets
