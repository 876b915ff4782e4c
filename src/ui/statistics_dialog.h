// SPDX-License-Identifier: MIT
// The statistics dialog: the record of one level, with arrows to step through the levels.
#pragma once

#include "ui/screen_context.h"

namespace ui {

void drawStatisticsDialog(const DrawContext& context);
void handleStatisticsKey(ScreenContext& context, int code);
void handleStatisticsTap(ScreenContext& context, int x, int y);

}  // namespace ui
