// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as a resource archive. The reader must refuse or read, never
// crash, and every entry it hands out must have exactly its recorded size.
// Built by the fuzz build: see fuzz/CMakeLists.txt.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/archive.h"
#include "platform/files.h"

namespace {

// The bytes as an open File, through an in-memory file so the reader's size checks work.
bool openBytes(platform::File& file, const uint8_t* data, size_t size) {
    int fd = memfd_create("archive", MFD_CLOEXEC);
    if (fd < 0) return false;
    if (size > 0 && write(fd, data, size) != static_cast<ssize_t>(size)) {
        close(fd);
        return false;
    }
    file.stream = fdopen(fd, "rb");
    if (file.stream == nullptr) {
        close(fd);
        return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::File file;
    if (!openBytes(file, data, size)) return 0;
    platform::Archive archive;
    // The key is taken from the input itself, so the fuzzer gets past the key check at once.
    uint32_t key = 0;
    if (size >= 12) key = data[8] | data[9] << 8 | data[10] << 16 | uint32_t{data[11]} << 24;
    if (!platform::unlockArchive(archive, file, key)) return 0;
    for (const platform::ArchiveEntry& entry : archive.entries) {
        uint32_t length = 0;
        uint8_t* block = platform::readArchiveEntry(archive, entry.name.c_str(), &length);
        if (block != nullptr && length != entry.originalSize) std::abort();
        platform::freeMemory(block);
    }
    return 0;
}
