// The one routine that loads an archive entry into a picture, in its four variants, and the
// two kinds of font built on it.
#include "app/resource_loader.h"

#include "app/archive_key.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/image_decode.h"

namespace app {
namespace {

constexpr platform::Color kGridFontKey = 0xFF00FF;  // magenta

template <typename Target, typename Decode>
void loadEntry(const char* archivePath, Target& target, const char* name, Decode decode) {
    platform::File file;  // released on every way out
    if (!platform::openFile(file, archivePath)) return;
    platform::Archive archive;
    if (!platform::unlockArchive(archive, file, archiveKey)) return;
    uint32_t size = 0;
    uint8_t* block = platform::readArchiveEntry(archive, name, &size);
    if (!block) return;
    decode(target, block, size);  // a picture that does not decode leaves the target as it was
    platform::freeMemory(block);
    platform::closeFile(file);
}

bool decodeSurface(platform::Surface& target, const uint8_t* data, uint32_t size) {
    return platform::loadSurface(target, data, size);
}

bool decodeAlphaSurface(platform::AlphaSurface& target, const uint8_t* data, uint32_t size) {
    return platform::loadAlphaSurface(target, data, size);
}

}  // namespace

void loadFromFontArchive(platform::Surface& target, const char* name) {
    loadEntry(kFontArchive, target, name, decodeSurface);
}

void loadFromImageArchive(platform::Surface& target, const char* name) {
    loadEntry(kImageArchive, target, name, decodeSurface);
}

void loadAlphaFromFontArchive(platform::AlphaSurface& target, const char* name) {
    loadEntry(kFontArchive, target, name, decodeAlphaSurface);
}

void loadAlphaFromImageArchive(platform::AlphaSurface& target, const char* name) {
    loadEntry(kImageArchive, target, name, decodeAlphaSurface);
}

void loadGridFont(platform::Surface& font, const char* name) {
    loadFromFontArchive(font, name);
    platform::setFontRange(font, '0', '9');
    platform::buildGridFont(font, kGridFontKey);
}

void loadProportionalFont(platform::AlphaSurface& font, const char* name, int first, int last) {
    loadAlphaFromFontArchive(font, name);
    platform::setFontRange(font, first, last);
    platform::buildProportionalFont(font);
}

}  // namespace app
