// SPDX-License-Identifier: MIT
// Reading resource archives: the whole directory is checked against the file once, at unlock,
// so reading an entry can trust its sizes and offsets.
#include "platform/archive.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <zlib.h>

namespace platform {

namespace {

// Little-endian fields from the file; once a read falls short every later one fails too.
struct FieldReader {
    // Reads continue from the file's current position, so fields must be asked for in the order
    // the format stores them.
    File& file;
    bool good = true;

    bool bytes(uint8_t* out, int count) {
        // After a failure the && skips readFile, so the caller's buffer is left as it was.
        good = good && readFile(file, out, count) == count;
        return good;
    }
    uint32_t u8() {
        uint8_t b[1] = {0};
        bytes(b, 1);
        return good ? b[0] : 0;
    }
    uint32_t u16() {
        uint8_t b[2] = {0, 0};
        bytes(b, 2);
        return good ? b[0] | b[1] << 8 : 0;
    }
    uint32_t u32() {
        uint8_t b[4] = {0, 0, 0, 0};
        bytes(b, 4);
        // The top byte is widened first: 0x80 << 24 does not fit a signed int.
        return good ? b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24 : 0;
    }
};

// All fields are read before any is judged, so count may be set even when the result is false.
bool readHeader(FieldReader& in, uint32_t key, uint32_t& count) {
    uint8_t magic[4] = {0, 0, 0, 0};
    in.bytes(magic, 4);
    uint32_t version = in.u16();
    count = in.u16();
    uint32_t storedKey = in.u32();
    return in.good && std::memcmp(magic, kArchiveMagic, 4) == 0 && version == kArchiveVersion &&
           storedKey == key;
}

bool readEntry(FieldReader& in, ArchiveEntry& entry) {
    uint32_t nameLength = in.u8();
    if (!in.good || nameLength == 0) return false;
    // A one-byte length is at most 255, so the name fits; no terminator is stored, hence the
    // explicit length in assign.
    char name[256];
    in.bytes(reinterpret_cast<uint8_t*>(name), static_cast<int>(nameLength));
    entry.name.assign(name, nameLength);
    entry.storedSize = in.u32();
    entry.originalSize = in.u32();
    entry.method = static_cast<uint8_t>(in.u8());
    entry.offset = in.u32();
    return in.good;
}

bool isValidName(const std::string& name) {
    // Lookups compare with a C string, which ends at its first NUL, so a name containing one could
    // never be found.
    return name.find('\0') == std::string::npos && name.find('/') == std::string::npos;
}

bool isValidEntry(const ArchiveEntry& entry, uint64_t directoryEnd, uint64_t fileEnd) {
    if (!isValidName(entry.name) || entry.originalSize > kMaxArchiveEntrySize) return false;
    // readArchiveEntry reads storedSize bytes but reports originalSize, so for an uncompressed
    // entry the two must agree.
    if (entry.method == kArchiveStored && entry.storedSize != entry.originalSize) return false;
    // A zlib stream is never longer than deflate's bound for the largest entry.
    if (entry.storedSize > compressBound(kMaxArchiveEntrySize)) return false;
    if (entry.method != kArchiveStored && entry.method != kArchiveZlib) return false;
    // Added in 64 bits: offset 0xFFFFFFF0 plus size 0x20 would wrap to 0x10 in 32 bits and pass
    // the check against fileEnd.
    uint64_t dataEnd = uint64_t{entry.offset} + entry.storedSize;
    return entry.offset >= directoryEnd && dataEnd <= fileEnd;
}

bool hasUniqueNames(const std::vector<ArchiveEntry>& entries) {
    std::vector<const std::string*> names;
    names.reserve(entries.size());
    for (const ArchiveEntry& entry : entries) names.push_back(&entry.name);
    // Sorting brings equal names together, so comparing neighbours is enough; sorting pointers
    // leaves the entries in directory order.
    std::sort(names.begin(), names.end(), [](auto a, auto b) { return *a < *b; });
    return std::adjacent_find(names.begin(), names.end(),
                              [](auto a, auto b) { return *a == *b; }) == names.end();
}

const ArchiveEntry* findEntry(const Archive& archive, const char* name) {
    for (const ArchiveEntry& entry : archive.entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

// malloc(0) may give null; an empty entry still needs a block to hand out.
uint8_t* allocate(uint32_t size) {
    return static_cast<uint8_t*>(std::malloc(size == 0 ? 1 : size));
}

// The stored bytes inflated into a new block of exactly the original size, or null.
uint8_t* inflateEntry(const uint8_t* stored, const ArchiveEntry& entry) {
    uint8_t* block = allocate(entry.originalSize);
    if (block == nullptr) return nullptr;
    uLongf outLength = entry.originalSize;
    uLong inLength = entry.storedSize;
    int result = uncompress2(block, &outLength, stored, &inLength);
    // uncompress2 replaces both lengths with the bytes written and consumed. Comparing them also
    // refuses a stream that ends early and leaves stored bytes unused, which would still return
    // Z_OK.
    if (result != Z_OK || outLength != entry.originalSize || inLength != entry.storedSize) {
        std::free(block);
        return nullptr;
    }
    return block;
}

}  // namespace

bool unlockArchive(Archive& archive, File& file, uint32_t key) {
    // Emptied first and filled after the last check, so each early return leaves the archive
    // locked.
    archive = Archive{};
    long size = fileSize(file);
    if (size < kArchiveHeaderSize || !seekFile(file, 0)) return false;
    FieldReader in{file};
    uint32_t count = 0;
    if (!readHeader(in, key, count)) return false;
    std::vector<ArchiveEntry> entries(count);
    uint64_t directoryEnd = kArchiveHeaderSize;
    for (ArchiveEntry& entry : entries) {
        if (!readEntry(in, entry)) return false;
        // With one entry named "a.png" the directory ends at 12 + 14 + 5 = 31, the lowest offset
        // its data may have.
        directoryEnd += kArchiveEntryFixedSize + entry.name.size();
    }
    // A second pass, because directoryEnd is final only once the last entry has been read.
    for (const ArchiveEntry& entry : entries)
        if (!isValidEntry(entry, directoryEnd, static_cast<uint64_t>(size))) return false;
    if (!hasUniqueNames(entries)) return false;
    archive.file = &file;
    archive.entries = std::move(entries);
    return true;
}

uint8_t* readArchiveEntry(Archive& archive, const char* name, uint32_t* size) {
    if (archive.file == nullptr || name == nullptr) return nullptr;
    const ArchiveEntry* entry = findEntry(archive, name);
    if (entry == nullptr || !seekFile(*archive.file, static_cast<long>(entry->offset)))
        return nullptr;
    uint8_t* stored = allocate(entry->storedSize);
    if (stored == nullptr) return nullptr;
    // The cast to int holds because isValidEntry limited storedSize to little more than 16 MiB.
    int wanted = static_cast<int>(entry->storedSize);
    if (readFile(*archive.file, stored, wanted) != wanted) {
        std::free(stored);
        return nullptr;
    }
    // A stored entry's buffer is itself the result; a compressed one is freed whether or not
    // inflating worked, and the new block goes to the caller.
    uint8_t* block = stored;
    if (entry->method == kArchiveZlib) {
        block = inflateEntry(stored, *entry);
        std::free(stored);
        if (block == nullptr) return nullptr;
    }
    if (size != nullptr) *size = entry->originalSize;
    return block;
}

// Blocks come from malloc in allocate, so they must be released here and not with delete.
void freeMemory(void* block) { std::free(block); }

}  // namespace platform
