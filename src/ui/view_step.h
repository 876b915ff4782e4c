// SPDX-License-Identifier: MIT
// The frame's own steps: every counter the game screen advances without input (the intro fade,
// the cursor fade, the entry zooms, the wrong-cell marker with its seconds, the button flashes,
// the digit bar's choice and slide, the flicker's greys), from the same conditions when the
// screen can next look different without input, and what play reported turned into the
// screen's fields.
#pragma once

#include <cstdint>

#include "platform/application.h"
#include "platform/surface.h"
#include "play/game_state.h"
#include "ui/assists_view.h"
#include "ui/view_state.h"

namespace ui {

// What this frame draws of the animations whose counters step after they are shown: their
// values as the frame found them, and the flicker intro's greys, drawn from the game's own
// generator in the order the board is drawn.
struct ShownFrame {
    int16_t introFade = 0;      // the board's intro and the veil's opacity
    int16_t introTextFade = 0;  // the veil's line, which already moves with this frame's step
    int16_t cursorFade = 0;
    int16_t entryAnim[play::kCellCount] = {};
    bool wrongMarker = false;
    bool undoPressed = false;
    bool redoPressed = false;
    platform::Color digitGrey[play::kCellCount] = {};  // [cell], the flicker intro only
    platform::Color markGrey[play::kMarkCount] = {};   // [cell * 9 + d], the flicker intro only
    AssistView assists;
};

// Turns what the play operations reported (game.reports) into the screen's fields: the fresh
// screen of a new game, the entry zooms, the wrong-cell marker, the menu and the digit bar's
// resets, the new-game notice. Clears the reports. The frame calls it before stepping and after
// its input step, so nothing waits between frames.
void takeReports(ViewState& view, play::GameState& game);

// Advances every counter of the running game screen by one frame and returns what the frame
// draws of them, after taking the reports. The frame calls it once, before drawing; the
// drawing changes nothing. The wrong-cell marker charges its seconds to the game's clock.
ShownFrame stepView(play::GameState& game, ViewState& view);

// The board is shown, so the game clock may run: the intro is over and no pause veils it.
bool isBoardShown(const ViewState& view);

// For a frame of the running game screen at `clockMillis`: NextFrame while stepView would still
// change anything or a new game is due; otherwise AtClock the next second of a running game
// clock (now, when it is due), whose step changes only the clock's corner of the screen, or
// OnInput when the clock stands (a dialog, an own puzzle, the pause). The sound has no fades to
// wait for.
platform::NextChange nextScreenChange(const play::GameState& game, const ViewState& view,
                                      uint32_t clockMillis);

}  // namespace ui
