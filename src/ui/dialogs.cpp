// The dialog table: for each DialogId, the box or dialog drawn and where its answers lead.
#include "ui/dialogs.h"

#include "play/dialogs.h"
#include "ui/name_entry.h"
#include "ui/statistics_dialog.h"

namespace ui {

void drawDialog(ScreenContext& context) {
    const int dialog = play::shared.DialogId;
    if (dialog == play::kStatisticsDialog) drawStatisticsDialog(context);
    else if (dialog == play::kNewBestTimeDialog) drawBestTimeDialog(context);
}

void handleDialogKey(ScreenContext& context, int code) {
    const int dialog = play::shared.DialogId;
    if (dialog == play::kStatisticsDialog) handleStatisticsKey(context, code);
    else if (dialog == play::kNewBestTimeDialog) handleNameEntryKey(context, code);
}

void handleDialogTap(ScreenContext& context, int x, int y) {
    const int dialog = play::shared.DialogId;
    if (dialog == play::kStatisticsDialog) handleStatisticsTap(context, x, y);
    else if (dialog == play::kNewBestTimeDialog) handleNameEntryTap(context, x, y);
}

void handleDialogWheel(ScreenContext&, int) {}

}  // namespace ui
