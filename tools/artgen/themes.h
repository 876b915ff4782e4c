// The nine themes as the art generator knows them: the file names it writes and the colours the
// game tints digits and marks with (the game's own theme table holds the same values), so the
// preview shows what the player will see.
#pragma once

#include <cstdint>

namespace artgen {

constexpr int kThemeCount = 9;

// 0x00BBGGRR, red in the lowest byte, as the game stores colours.
struct ThemeColors {
    const char* name;
    const char* backgroundFile;
    const char* digitFontFile;
    uint32_t markColor;
    uint32_t markHighlightColor;
    uint32_t givenColor;
    uint32_t playerColor;
    uint32_t cursorColor;
};

inline constexpr ThemeColors kThemes[kThemeCount] = {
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

// Board geometry shared by the backgrounds and the preview: cell (x, y) covers
// (kBoardOrigin + kCellPitch x, ...) to that plus kCellSize, right and bottom exclusive.
constexpr int kBoardOrigin = 11;
constexpr int kCellPitch = 25;
constexpr int kCellSize = 24;

}  // namespace artgen
