// SPDX-License-Identifier: MIT
// The number that ties the resource archives to this game: the packer writes it into every
// archive it makes and the game refuses an archive that carries another.
#pragma once

#include <cstdint>

inline constexpr uint32_t archiveKey = 0x4D4F5256u;  // "MORV"
