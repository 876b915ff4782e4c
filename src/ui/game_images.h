// SPDX-License-Identifier: MIT
// The pictures and bitmap fonts of the game, in the order they are constructed. Each starts
// empty and draws nothing until it is loaded; they are destroyed in the reverse order.
#pragma once

#include "platform/surface.h"

namespace ui {

struct GameImages {
    platform::Surface logoImage;           // images "logo.png": 240 x 320, only for the first frame
    platform::Surface backgroundImage;     // images: the current theme's background
    platform::Surface digitFont;           // fonts: the current theme's digits, grid '0'..'9'
    platform::Surface markFont;            // fonts "pixel_font.bmp", grid '0'..'9'
    platform::Surface markHaloFont;        // fonts "mark_halo.bmp", grid '0'..'9'
    platform::AlphaSurface introFont;      // fonts "sys_font1.png", codes 32..122
    platform::AlphaSurface captionFont;    // fonts "sys_font2.png", codes 33..127 (no space)
    platform::AlphaSurface clockFont;      // fonts "time_font.png", codes 48..58
    platform::AlphaSurface dialogFont;     // fonts "dialog_font.png", codes 32..127
    platform::Surface dialogBackImage;     // "dialog_back.png", 200 x 175
    platform::AlphaSurface buttonUpImage;  // "button_up.png", 32 x 14
    platform::AlphaSurface tickImage;      // "check.png", 6 x 5
    platform::AlphaSurface wrongImage;     // "wrong.png", 24 x 24
    platform::Surface undoUpImage;         // "undo_up.png", 22 x 15
    platform::Surface undoDownImage;       // "undo_down.png"
    platform::Surface redoUpImage;         // "redo_up.png", 22 x 15
    platform::Surface redoDownImage;       // "redo_down.png"
    platform::Surface menuUpImage;         // "menu_up.png", 50 x 20
    platform::Surface menuDownImage;       // "menu_down.png"
    platform::Surface mainMenuImage;       // "menu_main.png", 72 x 142
    platform::Surface mainMenuMaskImage;   // "mainmenu_mask.png"
    platform::Surface menuMaskImage;       // "menu_mask.png"
    platform::Surface menuBackImage;       // "menu_back.png"
    platform::Surface menuLineImage;       // "menu_line.png", 68 x 1
    platform::Surface numUpImage;          // "num_up.png", 20 x 20
    platform::Surface numNoneImage;        // "num_none.png"
    platform::Surface pencilUpImage;       // "pencil_up.png", 26 x 20
    platform::Surface pencilNoneImage;     // "pencil_none.png"
    platform::Surface scratchSurface;      // created 50 x 50, black as its colour key
    platform::Surface keyboardImage;       // "keyboard.png"
    platform::AlphaSurface leftArrowImage;   // "left_arrow.png"
    platform::AlphaSurface rightArrowImage;  // "right_arrow.png"
    platform::Surface markChipImage;         // "mark_chip.png", 8 x 8
    platform::Surface cursorFrameImage;      // "cursor_frame.png", 24 x 24
};

}  // namespace ui
