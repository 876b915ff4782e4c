// SPDX-License-Identifier: MIT
// morvane-pack: packs files into a resource archive for the game, or lists one.
//   morvane-pack OUTPUT.epk FILE...    each FILE becomes an entry under its plain file name
//   morvane-pack --list ARCHIVE        prints each entry: name, method, stored and original size
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/archive_key.h"
#include "pack.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: morvane-pack OUTPUT.epk FILE...\n"
                 "       morvane-pack --list ARCHIVE\n");
    return 2;
}

bool readWhole(const std::string& path, std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    bytes.clear();
    uint8_t chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        if (bytes.size() + got > platform::kMaxArchiveEntrySize + 1)
            break;  // too large anyway; the encoder names the limit
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    bool good = std::ferror(file) == 0;
    std::fclose(file);
    return good;
}

// Through the game's own save path: a temporary file beside PATH, renamed over it only once it
// is complete on the disk, so a failed pack never leaves half an archive for the build to use.
bool writeAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::path target(path);
    std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    std::string name = target.filename().string();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return false;  // setFolders would create it; an output folder is the build's to make
    platform::setFolders(folder, folder);
    platform::File file;
    if (!platform::createFile(file, name.c_str())) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        int chunk = static_cast<int>(std::min<size_t>(bytes.size() - done, 1 << 20));
        if (platform::writeFile(file, bytes.data() + done, chunk) != chunk)
            return false;  // the work file is removed as `file` goes
        done += static_cast<size_t>(chunk);
    }
    return platform::closeFile(file);
}

int packFiles(const std::string& output, int count, char** paths) {
    std::vector<pack::PackInput> inputs;
    for (int i = 0; i < count; i++) {
        pack::PackInput input;
        input.name = std::filesystem::path(paths[i]).filename().string();
        if (std::filesystem::is_directory(paths[i]) || !readWhole(paths[i], input.bytes)) {
            std::fprintf(stderr, "morvane-pack: cannot read %s\n", paths[i]);
            return 1;
        }
        inputs.push_back(std::move(input));
    }
    std::vector<uint8_t> archive;
    std::string error;
    if (!pack::encodeArchive(inputs, archiveKey, archive, error)) {
        std::fprintf(stderr, "morvane-pack: %s\n", error.c_str());
        return 1;
    }
    if (!writeAtomically(output, archive)) {
        std::fprintf(stderr, "morvane-pack: cannot write %s: %s\n", output.c_str(),
                     std::strerror(errno));
        return 1;
    }
    return 0;
}

// Reads the archive through the game's own reader, so a listing also proves it loads.
int listArchive(const char* path) {
    platform::File file;
    file.stream = std::fopen(path, "rb");
    if (file.stream == nullptr) {
        std::fprintf(stderr, "morvane-pack: cannot read %s\n", path);
        return 1;
    }
    platform::Archive archive;
    if (!platform::unlockArchive(archive, file, archiveKey)) {
        std::fprintf(stderr, "morvane-pack: %s is not an archive of this game, or damaged\n", path);
        return 1;
    }
    int damaged = 0;
    for (const platform::ArchiveEntry& entry : archive.entries) {
        uint8_t* block = platform::readArchiveEntry(archive, entry.name.c_str(), nullptr);
        std::printf("%s %s %u %u%s\n", entry.name.c_str(),
                    entry.method == platform::kArchiveZlib ? "zlib" : "stored", entry.storedSize,
                    entry.originalSize, block ? "" : " DAMAGED");
        damaged += block == nullptr;
        platform::freeMemory(block);
    }
    return damaged == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--list") == 0) return listArchive(argv[2]);
    if (argc < 3 || argv[1][0] == '-') return usage();
    return packFiles(argv[1], argc - 2, argv + 2);
}
