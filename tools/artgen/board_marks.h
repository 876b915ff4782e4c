// SPDX-License-Identifier: MIT
// The board's aids above scale 1: the chip under a highlighted mark and the frame round the
// cursor cell. Both are white shapes on the colour key that the board tints; at scale 1 they are
// empty, so the board there is what it always was.
#pragma once

#include "canvas.h"

namespace artgen {

// Writes mark_chip.png and cursor_frame.png into the output's folder at its scale; false on the
// first failure.
bool writeBoardMarks(const Output& out);

}  // namespace artgen
