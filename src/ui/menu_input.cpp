// The menu's keys and taps.
#include "ui/menu.h"

namespace ui {

bool tapMenuButton(ScreenContext&, int, int) { return false; }
void handleMenuKey(ScreenContext&, int) {}
void handleMenuTap(ScreenContext&, int, int) {}

}  // namespace ui
