// SPDX-License-Identifier: MIT
// Resource archives (".epk"): many named pictures and fonts in one file, each entry stored as
// it is or zlib-compressed, tied to the game by a 32-bit key.
//
// Format, little-endian, unaligned:
//   header   "MEPK", version u16 (1), entry count u16, key u32            (12 bytes)
//   entries  per entry: name length u8 (1-255), name bytes, stored size u32,
//            original size u32, method u8 (0 stored, 1 zlib), data offset u32
//   data     each entry's stored bytes at its offset from the start of the file
// An entry's data lies after the directory and inside the file; a stored entry's two sizes are
// equal; an original size is at most kMaxArchiveEntrySize. Names are unique, without NUL or '/'.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {

inline constexpr char kArchiveMagic[4] = {'M', 'E', 'P', 'K'};
inline constexpr uint16_t kArchiveVersion = 1;
inline constexpr int kArchiveHeaderSize = 12;
inline constexpr int kArchiveEntryFixedSize = 1 + 4 + 4 + 1 + 4;  // without the name bytes
inline constexpr uint8_t kArchiveStored = 0;
inline constexpr uint8_t kArchiveZlib = 1;
// Far above any picture or font of the game; a larger size can only come from damage.
inline constexpr uint32_t kMaxArchiveEntrySize = 16u * 1024 * 1024;

struct ArchiveEntry {
    std::string name;
    uint32_t storedSize = 0;
    uint32_t originalSize = 0;
    uint8_t method = kArchiveStored;
    uint32_t offset = 0;
};

// An unlocked archive reads its entries from the File it was unlocked from, which must stay
// open while the archive is used.
struct Archive {
    File* file = nullptr;
    std::vector<ArchiveEntry> entries;
};

// Reads and checks the whole directory of the archive open in `file`. False, with `archive`
// left empty, for a wrong magic, version or key, or a directory that breaks the format above.
bool unlockArchive(Archive& archive, File& file, uint32_t key);

// The whole entry `name` in a new memory block (release it with freeMemory), inflated when it
// is compressed, its size in *size (when size is not null). Null when the archive is not
// unlocked, the entry is missing or damaged (a short read, an inflate error, an inflated size
// other than the original size), or memory is short.
uint8_t* readArchiveEntry(Archive& archive, const char* name, uint32_t* size);

// Releases a block from readArchiveEntry; null is allowed.
void freeMemory(void* block);

}  // namespace platform
