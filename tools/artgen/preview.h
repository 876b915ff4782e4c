// A contact sheet for reviewing the art: every theme's background with sample digits and marks
// in its colours, drawn the way the game draws them (grid fonts colour-keyed and tinted, the
// bar controls colour-keyed, the clock in its alpha font), plus the menu and two dialogs.
#pragma once

#include <string>

namespace artgen {

// Reads the generated files from artFolder and writes the sheet as a PNG; false with a message
// on stderr when a file is missing or unreadable.
bool writePreview(const std::string& artFolder, const std::string& sheetPath);

}  // namespace artgen
