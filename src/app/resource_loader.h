// SPDX-License-Identifier: MIT
// Filling one picture or font from an entry of a resource archive, at the display's scale.
// Entries are found by their plain file name; each load opens and closes its archive anew. A
// missing archive, a wrong key, a missing entry or one that does not decode leaves the target
// as it was; a load into an object that already holds a picture replaces it.
//
// Each scale has its pair of archives with the same entries: resource/fonts.epk and
// resource/images.epk at 1, resource/fonts@2x.epk and resource/images@2x.epk at 2, and so on
// up to 6. Where the entry of the scale is missing or damaged (or its picture is not a whole
// number of units), the picture at 1 is loaded and enlarged, so the game runs at every scale
// with the art of scale 1 alone.
#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"

namespace app {

inline constexpr const char* kFontArchive = "resource/fonts.epk";
inline constexpr const char* kImageArchive = "resource/images.epk";

// The archive's path at `scale`: kFontArchive or kImageArchive at 1, "@2x" before the
// extension at 2, and so on.
std::string archiveAtScale(const char* archive, int32_t scale);

void loadFromFontArchive(platform::Surface& target, const char* name, int32_t scale = 1);
void loadFromImageArchive(platform::Surface& target, const char* name, int32_t scale = 1);
void loadAlphaFromFontArchive(platform::AlphaSurface& target, const char* name, int32_t scale = 1);
void loadAlphaFromImageArchive(platform::AlphaSurface& target, const char* name, int32_t scale = 1);

// The fonts, from the fonts archive. A grid font covers '0'..'9' with magenta (0xFF00FF)
// transparent; a proportional font covers the codes first..last. When the entry does not load
// the glyphs are cut from whatever picture the font already held, so an empty font stays empty.
void loadGridFont(platform::Surface& font, const char* name, int32_t scale = 1);
void loadProportionalFont(platform::AlphaSurface& font, const char* name, int first, int last,
                          int32_t scale = 1);

}  // namespace app
