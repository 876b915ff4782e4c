// SPDX-License-Identifier: MIT
// Small pictures written as rows of characters, one character a pixel, for the raster, font
// and image tests: a palette names each character's colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace raster_fixtures {

using Art = std::vector<std::string>;
using Palette = std::map<char, uint32_t>;

// A Surface (or AlphaSurface) with one pixel per character; every row has the first's width.
template <typename S>
S fromArt(const Art& rows, const Palette& palette) {
    S surface;
    surface.height = static_cast<int32_t>(rows.size());
    surface.width = rows.empty() ? 0 : static_cast<int32_t>(rows[0].size());
    for (const std::string& row : rows)
        for (char c : row) surface.pixels.push_back(palette.at(c));
    return surface;
}

// The picture back as rows of characters; a colour missing from the palette shows as '?'.
template <typename S>
Art toArt(const S& surface, const Palette& palette) {
    Art rows(static_cast<std::size_t>(surface.height), std::string());
    for (int32_t y = 0; y < surface.height; ++y)
        for (int32_t x = 0; x < surface.width; ++x) {
            const uint32_t pixel = surface.pixels[static_cast<std::size_t>(y) * surface.width + x];
            char name = '?';
            for (const auto& [c, color] : palette)
                if (color == pixel) name = c;
            rows[y].push_back(name);
        }
    return rows;
}

template <typename S>
uint32_t pixelAt(const S& surface, int32_t x, int32_t y) {
    return surface.pixels[static_cast<std::size_t>(y) * surface.width + x];
}

}  // namespace raster_fixtures
