// The board: cursor highlight, cells, wrong-cell marker, then the bottom bar.
#include "ui/board_view.h"

namespace ui {

void drawBoard(ScreenContext&) {}

}  // namespace ui
