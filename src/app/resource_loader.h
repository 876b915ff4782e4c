// Filling one picture or font from an entry of a resource archive. Entries are found by their
// plain file name; each load opens and closes its archive anew. A missing archive, a wrong key,
// a missing entry or one that does not decode leaves the target as it was; a load into an
// object that already holds a picture replaces it.
#pragma once

#include "platform/surface.h"

namespace app {

inline constexpr const char* kFontArchive = "resource/fonts.epk";
inline constexpr const char* kImageArchive = "resource/images.epk";

void loadFromFontArchive(platform::Surface& target, const char* name);
void loadFromImageArchive(platform::Surface& target, const char* name);
void loadAlphaFromFontArchive(platform::AlphaSurface& target, const char* name);
void loadAlphaFromImageArchive(platform::AlphaSurface& target, const char* name);

// The fonts, from the fonts archive. A grid font covers '0'..'9' with magenta (0xFF00FF)
// transparent; a proportional font covers the codes first..last. When the entry does not load
// the glyphs are cut from whatever picture the font already held, so an empty font stays empty.
void loadGridFont(platform::Surface& font, const char* name);
void loadProportionalFont(platform::AlphaSurface& font, const char* name, int first, int last);

}  // namespace app
