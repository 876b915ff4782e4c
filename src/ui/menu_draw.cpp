// Drawing the menu button, the main column and the open submenu.
#include "ui/menu.h"

namespace ui {

void drawMenu(ScreenContext&) {}

}  // namespace ui
