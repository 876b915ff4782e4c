// SPDX-License-Identifier: MIT
// The remaining pictures: message-box panel and button, the on-screen keyboard, the level
// arrows, the wrong-cell marker, the bottom-bar controls (digit bar, pencil, Undo, Redo) and
// the start-up logo.
#pragma once

#include <string>

#include "canvas.h"

namespace artgen {

// Writes dialog_back.png, button_up.png, keyboard.png, left_arrow.png, right_arrow.png,
// wrong.png, num_up.png, num_none.png, pencil_up.png, pencil_none.png, undo_up.png,
// undo_down.png, redo_up.png, redo_down.png and logo.png into the output's folder at its scale;
// false on the first failure.
bool writeWidgets(const Output& out);

// logo.png alone (logo.cpp).
bool writeLogo(const Output& out);

}  // namespace artgen
