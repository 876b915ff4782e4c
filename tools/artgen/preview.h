// A contact sheet for reviewing the art: every theme's background with sample digits and marks
// in its colours, plus the menu and the dialogs, drawn from the packed archives by the game's
// own decoders and rasteriser, so the sheet shows what the game will show.
#pragma once

#include <string>

namespace artgen {

// Reads resource/fonts.epk and resource/images.epk of gameFolder and writes the sheet as a PNG;
// false with a message on stderr when an archive or an entry is missing or unreadable.
bool writePreview(const std::string& gameFolder, const std::string& sheetPath);

}  // namespace artgen
