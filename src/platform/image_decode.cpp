// SPDX-License-Identifier: MIT
// Picks the decoder by the file's signature and turns its pixels into a Surface or AlphaSurface.
#include "platform/image_decode.h"

#include <cstring>
#include <utility>

#include "platform/image_codecs.h"

namespace platform {

namespace {

// Loads a PNG or BMP from memory into a Surface or AlphaSurface. Both loaders decode into a local
// image, check its sides against the scale, fill a fresh object and move it into the target as the
// last step, which is why a failure cannot leave the target half changed.
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint32_t kOpaqueAlpha = 128;  // a pixel at least this opaque keeps its colour

bool decodeImage(const uint8_t* data, std::size_t size, DecodedImage& image) {
    if (data == nullptr) return false;
    // The size is tested first, so memcmp does not read past the end of a shorter block.
    if (size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0)
        return decodePng(data, size, image);
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') return decodeBmp(data, size, image);
    return false;
}

// The sides are in pixels: 480 x 640 fits scale 2, while a width of 481 does not.
bool fitsScale(const DecodedImage& image, int32_t scale) {
    return scale >= kMinSurfaceScale && scale <= kMaxSurfaceScale && image.width % scale == 0 &&
           image.height % scale == 0;
}

}  // namespace

bool loadSurface(Surface& target, const uint8_t* data, std::size_t size, int32_t scale) {
    DecodedImage image;
    if (!decodeImage(data, size, image) || !fitsScale(image, scale)) return false;
    // Alpha is the top byte: 0x80112233 has 128 and becomes 0x112233, 0x7F112233 has 127 and
    // becomes the key. An opaque pixel of the key's own colour turns transparent too.
    for (uint32_t& pixel : image.pixels)
        pixel = (pixel >> 24) >= kOpaqueAlpha ? (pixel & 0xFFFFFFu) : kLoadedColorKey;
    Surface loaded;
    loaded.width = image.width;
    loaded.height = image.height;
    loaded.scale = scale;
    loaded.pixels = std::move(image.pixels);
    loaded.hasColorKey = true;
    loaded.colorKey = kLoadedColorKey;
    target = std::move(loaded);
    return true;
}

bool loadAlphaSurface(AlphaSurface& target, const uint8_t* data, std::size_t size, int32_t scale) {
    DecodedImage image;
    if (!decodeImage(data, size, image) || !fitsScale(image, scale)) return false;
    AlphaSurface loaded;
    loaded.width = image.width;
    loaded.height = image.height;
    loaded.scale = scale;
    loaded.pixels = std::move(image.pixels);
    target = std::move(loaded);
    return true;
}

}  // namespace platform
