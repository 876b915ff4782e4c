// SPDX-License-Identifier: MIT
// A contact sheet for reviewing the art: every theme's background with sample digits and marks
// in its colours, plus the menu and the dialogs, drawn from the packed archives by the game's
// own decoders and rasteriser, so the sheet shows what the game will show.
#pragma once

#include <string>

namespace artgen {

// Reads the archives of `scale` (resource/fonts.epk and resource/images.epk, or their @2x to
// @6x twins) of gameFolder and writes the sheet as a PNG, every screen drawn at that scale. At
// scales above 1 the themes fill the sheet and the other screens go to a second one,
// SHEET-2.png. False with a message on stderr when an archive or an entry is missing or
// unreadable.
bool writePreview(const std::string& gameFolder, const std::string& sheetPath, int scale);

}  // namespace artgen
