// SPDX-License-Identifier: MIT
// Drawing the assists on the board, from what the frame shows of them (ShownFrame::assists).
#pragma once

#include "platform/surface.h"
#include "ui/screen_context.h"

namespace ui {

// The tint of every other cell holding the cursor's digit, and of the spots of its marks;
// under the digits and marks, once the intro is over.
void drawSameDigitTints(const DrawContext& context);
// The colour a digit of `cell` is drawn in: the conflict colour where it conflicts, else
// `color`.
platform::Color assistDigitColor(const DrawContext& context, int cell, platform::Color color);
// The underline of every conflicting digit, which shows without its colour.
void drawConflictLines(const DrawContext& context);
// While paused: the veil over the board's cells with its word.
void drawPauseVeil(const DrawContext& context);

}  // namespace ui
