// SPDX-License-Identifier: MIT
// PNG decoding through libpng's simplified reader, which converts every colour type to RGBA
// and reports damage as a failed call rather than through longjmp into our code.
#include <png.h>

#include "platform/image_codecs.h"
#include "platform/image_decode.h"

namespace platform {

bool decodePng(const uint8_t* data, std::size_t size, DecodedImage& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) return false;
    if (png.width == 0 || png.height == 0 || png.width > static_cast<uint32_t>(kMaxImageSide) ||
        png.height > static_cast<uint32_t>(kMaxImageSide)) {
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(png));
    const bool read = png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr) != 0;
    png_image_free(&png);
    if (!read) return false;

    image.width = static_cast<int32_t>(png.width);
    image.height = static_cast<int32_t>(png.height);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const uint8_t* rgba = &bytes[i * 4];
        image.pixels[i] = rgba[0] | (rgba[1] << 8) | (rgba[2] << 16) | (uint32_t{rgba[3]} << 24);
    }
    return true;
}

}  // namespace platform
