// The dialog table: for each DialogId, the box or dialog drawn and where its answers lead.
#include "ui/dialogs.h"

namespace ui {

void drawDialog(ScreenContext&) {}
void handleDialogKey(ScreenContext&, int) {}
void handleDialogTap(ScreenContext&, int, int) {}
void handleDialogWheel(ScreenContext&, int) {}

}  // namespace ui
