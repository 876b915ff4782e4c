// The statistics dialog: drawing and its controls.
#include "ui/statistics_dialog.h"

namespace ui {

void drawStatisticsDialog(ScreenContext&) {}
void handleStatisticsKey(ScreenContext&, int) {}
void handleStatisticsTap(ScreenContext&, int, int) {}

}  // namespace ui
