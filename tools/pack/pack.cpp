// SPDX-License-Identifier: MIT
// The archive writer: the directory first, then every entry's stored bytes in input order.
#include "pack.h"

#include <set>
#include <zlib.h>

#include "platform/archive.h"

namespace pack {

namespace {

// Builds the archive in memory in two rounds: encodeArchive first checks every input and
// compresses it through storeEntry, then writes header, directory and data. A StoredEntry carries
// one input's final bytes from the first round to the second, in input order. The sizes must all
// be known before writing starts, because each directory record holds the absolute offset of its
// data. `archive` is not touched until the last check has passed, so a failed call leaves it as it
// was.
struct StoredEntry {
    std::vector<uint8_t> bytes;
    uint32_t originalSize = 0;
    uint8_t method = platform::kArchiveStored;
};

// Low byte first; bits above the sixteenth are dropped, so the caller makes sure the value fits.
void putU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void putU32(std::vector<uint8_t>& out, uint32_t value) {
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

// Expects `error` to be empty on entry, since the result is read from it. The name joins `seen`
// only after passing the other tests. The 255 limit comes from the directory, which stores the
// length in one byte.
bool checkName(const std::string& name, std::set<std::string>& seen, std::string& error) {
    if (name.empty() || name.size() > 255)
        error = "entry name must be 1 to 255 bytes: \"" + name + "\"";
    else if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
        error = "entry name may not hold '/' or NUL: \"" + name + "\"";
    else if (!seen.insert(name).second) error = "entry name given twice: \"" + name + "\"";
    return error.empty();
}

// Compressed when that is smaller, else as it is.
StoredEntry storeEntry(const std::vector<uint8_t>& original) {
    StoredEntry entry;
    entry.originalSize = static_cast<uint32_t>(original.size());
    // compressBound gives the largest size the output can need; compress2 then replaces `length`
    // with the size actually used, hence the resize below.
    uLongf length = compressBound(original.size());
    std::vector<uint8_t> packed(length);
    // A tie stays uncompressed. An empty file does too, as its zlib stream would be longer than 0
    // bytes, and a failed compression falls back to the original.
    if (compress2(packed.data(), &length, original.data(), original.size(), Z_BEST_COMPRESSION) ==
            Z_OK &&
        length < original.size()) {
        packed.resize(length);
        entry.bytes = std::move(packed);
        entry.method = platform::kArchiveZlib;
    } else {
        entry.bytes = original;
    }
    return entry;
}

}  // namespace

bool encodeArchive(const std::vector<PackInput>& inputs, uint32_t key,
                   std::vector<uint8_t>& archive, std::string& error) {
    error.clear();
    if (inputs.size() > 0xFFFF) {
        error = "too many entries (at most 65535)";
        return false;
    }
    std::set<std::string> seen;
    // Summed in 64 bits so that the total cannot wrap before it is compared with the 32-bit limit.
    uint64_t directorySize = platform::kArchiveHeaderSize;
    for (const PackInput& input : inputs) {
        if (!checkName(input.name, seen, error)) return false;
        if (input.bytes.size() > platform::kMaxArchiveEntrySize) {
            error = "\"" + input.name + "\" is larger than 16 MiB";
            return false;
        }
        directorySize += platform::kArchiveEntryFixedSize + input.name.size();
    }
    std::vector<StoredEntry> stored;
    uint64_t end = directorySize;
    for (const PackInput& input : inputs) {
        stored.push_back(storeEntry(input.bytes));
        end += stored.back().bytes.size();
    }
    // Past this point every size and offset fits in 32 bits, which the narrowing casts below rely
    // on.
    if (end > 0xFFFFFFFFu) {
        error = "archive would pass 4 GiB";
        return false;
    }

    archive.assign(platform::kArchiveMagic, platform::kArchiveMagic + 4);
    putU16(archive, platform::kArchiveVersion);
    putU16(archive, static_cast<uint32_t>(inputs.size()));
    putU32(archive, key);
    uint32_t offset = static_cast<uint32_t>(directorySize);
    // Each record takes 14 bytes plus the name (1 + 4 + 4 + 1 + 4). kArchiveEntryFixedSize has to
    // agree with that, or the offsets would miss their data; a new field must change both.
    for (size_t i = 0; i < inputs.size(); i++) {
        archive.push_back(static_cast<uint8_t>(inputs[i].name.size()));
        archive.insert(archive.end(), inputs[i].name.begin(), inputs[i].name.end());
        putU32(archive, static_cast<uint32_t>(stored[i].bytes.size()));
        putU32(archive, stored[i].originalSize);
        archive.push_back(stored[i].method);
        putU32(archive, offset);
        offset += static_cast<uint32_t>(stored[i].bytes.size());
    }
    // Must follow the order of the directory loop, because the offsets were added up that way.
    for (const StoredEntry& entry : stored)
        archive.insert(archive.end(), entry.bytes.begin(), entry.bytes.end());
    return true;
}

}  // namespace pack
