// SPDX-License-Identifier: MIT
// Opens the built game folder through the platform's own files, archives and decoders.
#include "game_folder.h"

#include <fstream>
#include <iterator>

#include "app/archive_key.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/image_decode.h"

namespace assets {

namespace {

// The work sits in the static's initialiser, so setFolders runs on the first call only; the result
// is true either way and can be ignored.
bool foldersSet() {
    static const bool set = [] {
        platform::setFolders(MORVANE_GAME_DIR, MORVANE_GAME_DIR);
        return true;
    }();
    return set;
}

}  // namespace

// A failure at any step gives an empty vector, so an entry of zero bytes looks the same as a
// missing one.
std::vector<uint8_t> readEntry(const char* archiveName, const char* name) {
    foldersSet();
    platform::File file;
    if (!platform::openFile(file, archiveName)) return {};
    platform::Archive archive;
    if (!platform::unlockArchive(archive, file, archiveKey)) return {};
    uint32_t size = 0;
    uint8_t* block = platform::readArchiveEntry(archive, name, &size);
    if (block == nullptr) return {};
    // Copied before the block is released, so the caller has nothing to free.
    std::vector<uint8_t> bytes(block, block + size);
    platform::freeMemory(block);
    return bytes;
}

// The emptiness check comes first, so a failed read never reaches the decoder.
bool loadEntry(const char* archive, const char* name, platform::Surface& surface) {
    const std::vector<uint8_t> bytes = readEntry(archive, name);
    return !bytes.empty() && platform::loadSurface(surface, bytes.data(), bytes.size());
}

bool loadEntry(const char* archive, const char* name, platform::AlphaSurface& surface) {
    const std::vector<uint8_t> bytes = readEntry(archive, name);
    return !bytes.empty() && platform::loadAlphaSurface(surface, bytes.data(), bytes.size());
}

// A plain stream needs no foldersSet; if the file does not open, the iterator starts at its end
// and the vector stays empty.
std::vector<uint8_t> readGameFile(const std::string& name) {
    std::ifstream in(std::string(MORVANE_GAME_DIR) + "/" + name, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace assets
