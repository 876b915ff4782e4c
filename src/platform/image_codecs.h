// SPDX-License-Identifier: MIT
// The decoders behind image_decode.h, each turning one file format into plain RGBA pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// width * height pixels row by row from the top left, each 0xAABBGGRR.
struct DecodedImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
};

// Each returns false, leaving `image` unspecified, for data it does not accept.
bool decodePng(const uint8_t* data, std::size_t size, DecodedImage& image);
bool decodeBmp(const uint8_t* data, std::size_t size, DecodedImage& image);

}  // namespace platform
