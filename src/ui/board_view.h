// SPDX-License-Identifier: MIT
// The board view: the cursor, the cells with their digits and marks, the wrong-cell marker, the
// bottom bar with the clock, the intro veil and the new-game notice, with the board's animations.
#pragma once

#include "ui/screen_context.h"

namespace ui {

// The board and the bottom bar.
void drawBoard(const DrawContext& context);
// The white veil and the intro text while the board fades in.
void drawIntroVeil(const DrawContext& context);
// While view.newGameNotice is set, over everything: white, and the line saying a new game is
// being generated (white alone for an own puzzle's empty grid).
void drawNewGameNotice(const DrawContext& context);

}  // namespace ui
