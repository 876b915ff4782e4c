// SPDX-License-Identifier: MIT
// PNG writing through libpng's simplified writer.
#include "platform/image_encode.h"

#include <png.h>

#include <cstddef>
#include <cstdio>

namespace platform {

namespace {

// Turns a Surface into PNG bytes in memory and, through savePng, into a file. rgbBytes unpacks
// each pixel from its low byte up and drops the top one, so 0x00332211 gives 0x11, 0x22, 0x33;
// encodePng hands those bytes to libpng.
std::vector<uint8_t> rgbBytes(const Surface& surface) {
    std::vector<uint8_t> bytes;
    bytes.reserve(surface.pixels.size() * 3);
    for (uint32_t pixel : surface.pixels) {
        bytes.push_back(static_cast<uint8_t>(pixel));
        bytes.push_back(static_cast<uint8_t>(pixel >> 8));
        bytes.push_back(static_cast<uint8_t>(pixel >> 16));
    }
    return bytes;
}

}  // namespace

bool encodePng(const Surface& surface, std::vector<uint8_t>& png) {
    png.clear();
    // Widened before multiplying, so large sides do not overflow 32 bits. The count is used only
    // once both sides are known to be positive.
    const std::size_t pixelCount = static_cast<std::size_t>(surface.width) * surface.height;
    if (surface.width <= 0 || surface.height <= 0 || surface.pixels.size() < pixelCount)
        return false;
    const std::vector<uint8_t> rgb = rgbBytes(surface);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<uint32_t>(surface.width);
    image.height = static_cast<uint32_t>(surface.height);
    image.format = PNG_FORMAT_RGB;
    // The first call measures, the second writes.
    png_alloc_size_t size = 0;
    // A row stride of 0 tells libpng that the rows are packed without padding, as rgbBytes lays
    // them out.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) return false;
    png.resize(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr)) {
        png.clear();
        return false;
    }
    png.resize(size);
    return true;
}

bool savePng(const Surface& surface, const char* path) {
    std::vector<uint8_t> png;
    if (path == nullptr || !encodePng(surface, png)) return false;
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // fclose stands first so that the file is closed even after a short write; its result counts
    // because buffered bytes may fail only then.
    return std::fclose(file) == 0 && written;
}

}  // namespace platform
