// SPDX-License-Identifier: MIT
// Building ".epk" resource archives (the format is described in platform/archive.h): each file
// becomes an entry under its plain name, zlib-compressed when that makes it smaller.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pack {

struct PackInput {
    std::string name;            // the entry name: 1-255 bytes, no '/' or NUL, unique
    std::vector<uint8_t> bytes;  // the original content
};

// The whole archive in `archive`. False, with the reason in `error`, for a bad or repeated
// name, an entry beyond the reader's size limit, too many entries, or an archive beyond 4 GiB.
bool encodeArchive(const std::vector<PackInput>& inputs, uint32_t key,
                   std::vector<uint8_t>& archive, std::string& error);

}  // namespace pack
