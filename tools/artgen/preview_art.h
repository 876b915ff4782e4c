// SPDX-License-Identifier: MIT
// The game's pictures and fonts for the preview sheet, read from the packed archives of a game
// folder and cut into fonts exactly as the game loads them.
#pragma once

#include <map>
#include <string>

#include "platform/surface.h"

namespace artgen::preview {

struct Art {
    int scale = 1;  // pixels per unit of the game's coordinates, 1 to 4
    std::map<std::string, platform::Surface> pictures;  // colour-keyed or opaque
    std::map<std::string, platform::AlphaSurface> alphaPictures;
    std::map<std::string, platform::Surface> digitFonts;  // by theme digitFontFile
    platform::Surface markFont, markHaloFont;
    platform::AlphaSurface introFont, captionFont, clockFont, dialogFont;

    const platform::Surface& operator[](const std::string& name) const { return pictures.at(name); }
    const platform::AlphaSurface& alpha(const std::string& name) const {
        return alphaPictures.at(name);
    }
};

// The archive of a kind ("fonts", "images") at a scale, as the game folder holds it:
// resource/fonts.epk at 1, resource/fonts@2x.epk and so on at 2 to 4.
std::string archivePath(const char* kind, int scale);

// Reads the fonts and images archives of `scale` of gameFolder; false, with the entry named on
// stderr, when an archive or an entry does not load. A proportional font at scale k keeps its
// marker rows in the top 2k pixel rows and is cut below them.
bool loadArt(const std::string& gameFolder, Art& art, int scale = 1);

}  // namespace artgen::preview
