// The dialog table: for each DialogId, the box or dialog drawn and where its answers lead.
#include "ui/dialogs.h"

#include "play/dialogs.h"
#include "ui/name_entry.h"
#include "ui/statistics_dialog.h"

namespace ui {

void drawDialog(ScreenContext& context) {
    if (play::shared.DialogId == play::kStatisticsDialog) drawStatisticsDialog(context);
    else if (play::shared.DialogId == play::kNewBestTimeDialog) drawBestTimeDialog(context);
}

void handleDialogKey(ScreenContext& context, int code) {
    if (play::shared.DialogId == play::kStatisticsDialog) handleStatisticsKey(context, code);
    else if (play::shared.DialogId == play::kNewBestTimeDialog) handleNameEntryKey(context, code);
}

void handleDialogTap(ScreenContext& context, int x, int y) {
    if (play::shared.DialogId == play::kStatisticsDialog) handleStatisticsTap(context, x, y);
    else if (play::shared.DialogId == play::kNewBestTimeDialog) handleNameEntryTap(context, x, y);
}

void handleDialogWheel(ScreenContext&, int) {}

}  // namespace ui
