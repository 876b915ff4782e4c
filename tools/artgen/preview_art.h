// The game's pictures and fonts for the preview sheet, read from the packed archives of a game
// folder and cut into fonts exactly as the game loads them.
#pragma once

#include <map>
#include <string>

#include "platform/surface.h"

namespace artgen::preview {

struct Art {
    std::map<std::string, platform::Surface> pictures;  // colour-keyed or opaque
    std::map<std::string, platform::AlphaSurface> alphaPictures;
    std::map<std::string, platform::Surface> digitFonts;  // by theme digitFontFile
    platform::Surface markFont;
    platform::AlphaSurface introFont, captionFont, clockFont, dialogFont;

    const platform::Surface& operator[](const std::string& name) const { return pictures.at(name); }
    const platform::AlphaSurface& alpha(const std::string& name) const {
        return alphaPictures.at(name);
    }
};

// Reads resource/fonts.epk and resource/images.epk of gameFolder; false, with the entry named on
// stderr, when an archive or an entry does not load.
bool loadArt(const std::string& gameFolder, Art& art);

}  // namespace artgen::preview
