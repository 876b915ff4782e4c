// SPDX-License-Identifier: MIT
// What every dialog is made of: the outline and the panel picture, the title, the buttons with
// their labels, and the inclusive hit test of a tap.
#pragma once

#include <cstdint>

#include "ui/screen_context.h"
#include "ui/screen_layout.h"

namespace ui {

// The outline in the game's steel blue, then the panel picture's top left region of the given
// size, opaque, at (kBoxBackLeft, kBoxBackTop).
void drawPanel(const DrawContext& context, const platform::Rect& outline, int32_t backWidth,
               int32_t backHeight);
// In the caption font, at (kBoxTitleLeft, kBoxTitleTop).
void drawTitle(const DrawContext& context, const char* title);
// A button picture with its top left corner at (left, top) and its caption-font label on it.
void drawButton(const DrawContext& context, int32_t left, int32_t top, const char* label);

// Hit ranges are inclusive pixel ranges, as the layout's tap areas are.
constexpr bool isInside(int x, int y, int left, int top, int right, int bottom) {
    return layout::TapArea{left, top, right, bottom}.contains(x, y);
}

}  // namespace ui
