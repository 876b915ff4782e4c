// SPDX-License-Identifier: MIT
// The one routine that loads an archive entry into a picture, in its four variants, at a scale
// with the enlarged picture of scale 1 to fall back on, and the two kinds of font built on it.
#include "app/resource_loader.h"

#include <utility>

#include "app/archive_key.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/image_decode.h"

namespace app {
namespace {

constexpr platform::Color kGridFontKey = 0xFF00FF;  // magenta

template <typename Target, typename Decode>
bool loadEntry(const char* archivePath, Target& target, const char* name, int32_t scale,
               Decode decode) {
    platform::File file;  // released on every way out
    if (!platform::openFile(file, archivePath)) return false;
    platform::Archive archive;
    if (!platform::unlockArchive(archive, file, archiveKey)) return false;
    uint32_t size = 0;
    uint8_t* block = platform::readArchiveEntry(archive, name, &size);
    if (!block) return false;
    // A picture that does not decode leaves the target as it was.
    const bool decoded = decode(target, block, size, scale);
    platform::freeMemory(block);
    platform::closeFile(file);
    return decoded;
}

// The entry of the scale's archive, else the one of scale 1 enlarged.
template <typename Target, typename Decode>
void loadAtScale(const char* archive, Target& target, const char* name, int32_t scale,
                 Decode decode) {
    if (scale < platform::kMinSurfaceScale || scale > platform::kMaxSurfaceScale) return;
    if (scale > 1 && loadEntry(archiveAtScale(archive, scale).c_str(), target, name, scale, decode))
        return;
    Target plain;
    if (loadEntry(archive, plain, name, 1, decode) && platform::enlargeSurface(plain, scale))
        target = std::move(plain);
}

bool decodeSurface(platform::Surface& target, const uint8_t* data, uint32_t size, int32_t scale) {
    return platform::loadSurface(target, data, size, scale);
}

bool decodeAlphaSurface(platform::AlphaSurface& target, const uint8_t* data, uint32_t size,
                        int32_t scale) {
    return platform::loadAlphaSurface(target, data, size, scale);
}

}  // namespace

std::string archiveAtScale(const char* archive, int32_t scale) {
    std::string path = archive;
    if (scale == 1) return path;
    const std::size_t dot = path.rfind('.');
    return path.insert(dot == std::string::npos ? path.size() : dot,
                       "@" + std::to_string(scale) + "x");
}

void loadFromFontArchive(platform::Surface& target, const char* name, int32_t scale) {
    loadAtScale(kFontArchive, target, name, scale, decodeSurface);
}

void loadFromImageArchive(platform::Surface& target, const char* name, int32_t scale) {
    loadAtScale(kImageArchive, target, name, scale, decodeSurface);
}

void loadAlphaFromFontArchive(platform::AlphaSurface& target, const char* name, int32_t scale) {
    loadAtScale(kFontArchive, target, name, scale, decodeAlphaSurface);
}

void loadAlphaFromImageArchive(platform::AlphaSurface& target, const char* name, int32_t scale) {
    loadAtScale(kImageArchive, target, name, scale, decodeAlphaSurface);
}

void loadGridFont(platform::Surface& font, const char* name, int32_t scale) {
    loadFromFontArchive(font, name, scale);
    platform::setFontRange(font, '0', '9');
    platform::buildGridFont(font, kGridFontKey);
}

void loadProportionalFont(platform::AlphaSurface& font, const char* name, int first, int last,
                          int32_t scale) {
    loadAlphaFromFontArchive(font, name, scale);
    platform::setFontRange(font, first, last);
    platform::buildProportionalFont(font);
}

}  // namespace app
