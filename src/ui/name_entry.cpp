// The best-time dialog and its on-screen keyboard.
#include "ui/name_entry.h"

namespace ui {

void drawBestTimeDialog(ScreenContext&) {}
void typeNameKey(play::GameState&, int) {}
void handleNameEntryKey(ScreenContext&, int) {}
void handleNameEntryTap(ScreenContext&, int, int) {}

}  // namespace ui
