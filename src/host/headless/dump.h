// SPDX-License-Identifier: MIT
// The game state as one line of JSON, for scripts and tests to read.
#pragma once

#include <ostream>

#include "app/game_app.h"
#include "platform/audio.h"

namespace headless {

// Writes one JSON object and a newline. Fields:
//   phase ("Logo", "Loading", "Running", "Exiting"), dialog;
//   every field of the game-state file, under its name in gameFields (play/game_fields.h) and
//   in its order: numbers as numbers, flag arrays (colHas, marks, editable, ...) as strings of
//   '0'/'1' in index order, the solution as 81 digits ('0' where unknown), the board as 81
//   characters with '.' for an empty cell;
//   cursor [x, y], manualMarks, soundOn, menuOpen, openSubmenu, menuItem, submenuItem,
//   slotIndex, introFade, cursorFade, entryAnim (of the cursor cell), digitChoice,
//   digitBarActive, digitBarZoom, undoFlash, redoFlash, historyCount, wrong [x, y, flash],
//   statsLevel, newBestRank, nameText, nameLength, keyboardKey, introText, clockTick,
//   clockMillis, tickCount, sounds (the slots started in the last frame, in start order),
//   levelStats (per level: solved, total, best [5], names [5]).
// Texts are taken up to their terminating zero; bytes outside printable ASCII are written as
// \u00XX escapes of the same code.
void writeDump(std::ostream& out, const app::GameApp& gameApp,
               const platform::RecordingSoundOutput& sound);

}  // namespace headless
