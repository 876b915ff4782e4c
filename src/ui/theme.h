// SPDX-License-Identifier: MIT
// The themes of the game: the background picture, the board digits' picture and the five
// colours of marks, digits and cursor. The art generator draws its pictures from this table too,
// with each theme's drawing parameters in tables of its own that the build holds to this size.
// A new theme is one line here, play::kThemeCount one more, and its art parameters.
#pragma once

#include <iterator>

#include "platform/surface.h"
#include "play/game_state.h"

namespace ui {

// Texts are zero-padded. The file names are entry names: backgroundFile in the images
// archive, digitFontFile in the fonts archive. Colours are 0x00BBGGRR.
struct Theme {
    char name[32];  // shown in the Themes submenu
    char backgroundFile[32];
    char digitFontFile[32];
    platform::Color markColor;           // pencil marks not highlighted
    platform::Color markHighlightColor;  // highlighted pencil marks
    platform::Color givenColor;          // given digits, and those typed for an own puzzle
    platform::Color playerColor;         // digits the player entered
    platform::Color cursorColor;         // the fading-in highlight over the cursor cell
};

// In the order of the Themes submenu; game.shared.themeIndex names the current one. The
// near-black of several themes is 0x000002, red 2, not 0.
inline constexpr Theme themeTable[] = {
    {"Gray", "1back.png", "1font.bmp", 0x7F7F7F, 0xC3C3C3, 0x7F7F7F, 0xCFA16F, 0x98DCBE},
    {"Colorful", "2back.png", "2font.bmp", 0x000002, 0xFFFFFF, 0x000002, 0xFF6400, 0x95FFA2},
    {"Blue", "3back.png", "3font.bmp", 0x000002, 0xB4B4B4, 0x000002, 0xDB9B00, 0x95FFA2},
    {"Green", "4back.png", "4font.bmp", 0xFFFFFF, 0x7F7F7F, 0xFFFFFF, 0x00FFFF, 0x7F7FFF},
    {"Grille", "5back.png", "5font.bmp", 0x646464, 0xC8C8C8, 0x646464, 0x000002, 0x5BB85E},
    {"Drape", "6back.png", "6font.bmp", 0x000002, 0xC8C8C8, 0x000002, 0xFFFFFF, 0x42D5FE},
    {"Olympic", "7back.png", "7font.bmp", 0xFFFFFF, 0x969696, 0xFFFFFF, 0x00FFFF, 0x58C180},
    {"Christmas", "8back.png", "8font.bmp", 0x000002, 0x969696, 0x000002, 0x006464, 0xFFFFFF},
    {"Metal", "9back.png", "9font.bmp", 0x000002, 0xFFFFFF, 0x000002, 0x47963A, 0x00FFFF},
};

constexpr int kThemeCount = play::kThemeCount;
static_assert(std::size(themeTable) == kThemeCount, "one record for each theme");

}  // namespace ui
