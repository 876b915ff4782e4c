// SPDX-License-Identifier: MIT
// The four ways the digits and marks of a new or resumed game come onto the board while the
// white veil clears.
#pragma once

#include <cstdint>

#include "platform/surface.h"
#include "ui/screen_context.h"

namespace ui {

enum IntroVariant { kIntroSlide = 0, kIntroFall = 1, kIntroFlicker = 2, kIntroCovers = 3 };

// The variant of a puzzle: its seed read as a signed number, remainder by 4 with the sign of
// the seed; a negative remainder uncovers like variant 3.
int introVariant(uint32_t puzzleSeed);

// One digit of cell (x, y) on an intro frame, in `color`; playerDigit says it is drawn in the
// theme's player colour, which the falling variant lets drop while the rest rise.
void drawIntroDigit(const DrawContext& context, int x, int y, const char* text,
                    platform::Color color, bool playerDigit);
// Mark d (0..8) of cell (x, y) on an intro frame, in `color`.
void drawIntroMark(const DrawContext& context, int x, int y, int d, const char* text,
                   platform::Color color);

}  // namespace ui
