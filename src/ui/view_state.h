// SPDX-License-Identifier: MIT
// What only the game screen keeps: its animations, the menu, the hint marker, the digit bar
// and the pause. Plain data, held beside the game by the application; never saved.
#pragma once

#include <cstdint>

#include "play/game_state.h"

namespace ui {

// introFade's last value: the veil has cleared, the board is shown and the clock may run.
constexpr int16_t kIntroDone = 256;

struct ViewState {
    int16_t introFade = 0;                     // 0..kIntroDone in steps of 11
    int16_t cursorFade = 0;                    // opacity 0..255 of the cursor highlight
    int16_t entryAnim[play::kCellCount] = {};  // 256 when a digit is entered, counted down
    int32_t undoFlash = 0;                     // frames left to draw the Undo button pressed
    int32_t redoFlash = 0;
    uint8_t menuOpen = 0;
    int32_t openSubmenu = 0;  // main-menu item whose submenu or dialog is open, 0 for none
    int32_t menuItem = 0;     // highlighted main-menu item 1..10
    int32_t submenuItem = 0;
    int32_t slotIndex = 0;  // highlighted line 0..9 of the save and load lists
    int32_t wrongX = -1;    // the cell Hints points at, -1 for none
    int32_t wrongY = -1;
    int32_t wrongFlash = 0;    // frames left to draw the wrong-cell marker
    int16_t digitChoice = -1;  // selected digit 0..8 in the digit bar; -1 = first available
    uint8_t digitBarActive = 0;
    int16_t digitBarZoom = 0;  // 8 when the selection moves, counted down to 0
    // 1 from a request for a new game until the next frame sets it up: the screen shows the
    // new-game notice meanwhile, since that frame blocks while the puzzle is generated.
    uint8_t newGameNotice = 0;
    // 1 while the game is paused: the clock stands and a veil hides the board. Never saved,
    // so a game resumed at the next start runs.
    uint8_t paused = 0;

    bool operator==(const ViewState&) const = default;
};

}  // namespace ui
