// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as a PNG or BMP picture. The decoders must refuse or decode,
// never crash; a decoded picture must have width * height pixels within the size limit, and
// drawing it every way, and as a font, must stay inside the target.
// Built by the fuzz build: see fuzz/CMakeLists.txt.
#include <cstdint>
#include <cstdlib>

#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image_decode.h"

namespace {

template <typename S>
void checkShape(const S& picture) {
    if (picture.width < 1 || picture.height < 1 || picture.width > platform::kMaxImageSide ||
        picture.height > platform::kMaxImageSide ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height)
        std::abort();
}

// Every drawing operation, with the region reaching past the picture on all sides.
void drawEveryWay(platform::Surface& target, platform::Surface& picture,
                  platform::AlphaSurface& alphaPicture) {
    using namespace platform;
    const Rect beyond{-3, -3, picture.width + 3, picture.height + 3};
    blit(target, -1, -1, picture, beyond, kDrawColorKey | kDrawTint, 0x47963A);
    blitAlpha(target, 2, 2, alphaPicture, beyond, 60);
    blitScaled(target, 8, 8, picture, beyond, 65536 + 160 * 256, kDrawColorKey | kDrawTint, 0xFF);
    setFontRange(picture, '0', '9');
    buildGridFont(picture, 0xFF00FF);
    drawText(target, 0, 0, picture, "0123456789:x", kDrawTint | kDrawCenterX, 0x00FF00);
    setFontRange(alphaPicture, 32, 127);
    buildProportionalFont(alphaPicture);
    drawTextAlpha(target, 1, 1, alphaPicture, "Sound!effects\r\nHints 12:34", kDrawCenterX, 60);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Surface picture;
    platform::AlphaSurface alphaPicture;
    const bool decoded = platform::loadSurface(picture, data, size);
    if (decoded != platform::loadAlphaSurface(alphaPicture, data, size))
        std::abort();  // the two kinds accept exactly the same files
    if (!decoded) return 0;
    checkShape(picture);
    checkShape(alphaPicture);
    platform::Surface target;
    platform::createSurface(target, 16, 16);
    drawEveryWay(target, picture, alphaPicture);
    return 0;
}
