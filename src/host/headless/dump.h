// SPDX-License-Identifier: MIT
// The game state as one line of JSON, for scripts and tests to read.
#pragma once

#include <ostream>

#include "app/game_app.h"
#include "platform/audio.h"

namespace headless {

// Writes one JSON object and a newline. Fields:
//   phase ("Logo", "Loading", "Running", "Exiting"), dialog, level,
//   board (81 characters in index order x*9 + y, '.' for an empty cell),
//   solution (81 digits, '0' where unknown), editable, ownGiven (81 of '0'/'1'),
//   marks, markHighlight (729 of '0'/'1', index (x*9 + y)*9 + d), cursor [x, y],
//   pencilMode, autoMarks, manualMarks, soundOn, elapsedSeconds, solved, scoresOff,
//   solutionShown, ownPuzzle, gameReady, themeIndex, menuOpen, openSubmenu, menuItem,
//   submenuItem, slotIndex, statsLevel, newBestRank, nameText, nameLength, keyboardKey,
//   puzzleSeed, introText, introFade, cursorFade, digitChoice, digitBarActive, digitBarZoom,
//   undoFlash, redoFlash, historyCount, wrong [x, y, flash], clockTick, clockMillis,
//   tickCount, sounds (the slots started in the last frame, in start order),
//   levelStats (per level: solved, total, best [5], names [5]).
// Texts are taken up to their terminating zero; bytes outside printable ASCII are written as
// \u00XX escapes of the same code.
void writeDump(std::ostream& out, const app::GameApp& gameApp,
               const platform::RecordingSoundOutput& sound);

}  // namespace headless
