// The review sheet: nine theme screens with a sample game, then the menu, two dialogs, the
// statistics box, the intro veil and the logo, each laid out where the game draws them.
#include "preview.h"

#include <cstdio>
#include <map>

#include "preview_raster.h"
#include "themes.h"

namespace artgen {

namespace {

using namespace preview;

constexpr int kScreenW = 240;
constexpr int kScreenH = 320;
constexpr int kGap = 8;
constexpr uint32_t kOutline = 0x336699;  // the game's 0x996633 as 0xRRGGBB

// A solved grid by screen row, and which cells are given (G), entered by the player (P) or
// empty with pencil marks (.).
const char* const kSolution[9] = {"534678912", "672195348", "198342567",
                                  "859761423", "426853791", "713924856",
                                  "961537284", "287419635", "345286179"};
const char* const kKinds[9] = {"GG.PG.P.G", "G..GGG.P.", ".GG.P..G.", "G.PPG...G", "G..G.G.PG",
                               "G...G.PPG", ".G.P..GG.", "..PGGG..G", "P.G.GP.GG"};

struct Art {
    std::map<std::string, Picture> pictures;
    Font caption, dialog, clock, intro;
    const Picture& operator[](const std::string& name) const { return pictures.at(name); }
};

bool loadArt(const std::string& folder, Art& art) {
    const char* names[] = {
        "pixel_font.bmp", "sys_font1.png", "sys_font2.png", "time_font.png",   "dialog_font.png",
        "dialog_back.png", "button_up.png", "check.png",    "wrong.png",       "undo_up.png",
        "undo_down.png",  "redo_up.png",   "redo_down.png", "menu_up.png",     "menu_down.png",
        "menu_main.png",  "mainmenu_mask.png", "menu_mask.png", "menu_back.png", "menu_line.png",
        "num_up.png",     "num_none.png",  "pencil_up.png", "pencil_none.png", "keyboard.png",
        "left_arrow.png", "right_arrow.png", "logo.png"};
    for (const char* name : names)
        if (!loadPicture(folder + "/" + name, art.pictures[name])) return false;
    for (const Theme& theme : themeTable) {
        if (!loadPicture(folder + "/" + theme.backgroundFile, art.pictures[theme.backgroundFile]) ||
            !loadPicture(folder + "/" + theme.digitFontFile, art.pictures[theme.digitFontFile]))
            return false;
    }
    art.intro = proportionalFont(art["sys_font1.png"], 32, 122);
    art.caption = proportionalFont(art["sys_font2.png"], 33, 127);
    art.clock = proportionalFont(art["time_font.png"], 48, 58);
    art.dialog = proportionalFont(art["dialog_font.png"], 32, 127);
    return true;
}

void drawGridGlyph(Picture& screen, const Picture& font, int digit, int x, int y,
                   uint32_t gameColor) {
    const int cell = font.width / 10;
    const uint32_t tint = fromGameColor(gameColor);
    blitKeyed(screen, font, {cell * digit, 0, cell * digit + cell, font.height}, x, y, &tint);
}

void drawSampleBoard(Picture& screen, const Art& art, const Theme& theme) {
    blitOpaque(screen, art[theme.backgroundFile], {0, 0, kScreenW, kScreenH}, 0, 0);
    const int cursorX = 4, cursorY = 3;
    fillRect(screen, {11 + 25 * cursorX, 11 + 25 * cursorY, 35 + 25 * cursorX, 35 + 25 * cursorY},
             fromGameColor(theme.cursorColor));
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int X = 25 * x, Y = 25 * y;
            const int digit = kSolution[y][x] - '0';
            const char kind = kKinds[y][x];
            if (kind != '.') {
                drawGridGlyph(screen, art[theme.digitFontFile], digit, X + 15, Y + 15,
                              kind == 'G' ? theme.givenColor : theme.playerColor);
                continue;
            }
            for (int d = 0; d < 9; ++d) {
                const bool answer = d == digit - 1;
                if (!answer && (x * 5 + y * 7 + d * 3 + x * d) % 4 != 0) continue;
                drawGridGlyph(screen, art["pixel_font.bmp"], d + 1, X + 12 + 8 * (d % 3),
                              Y + 12 + 8 * (d / 3),
                              answer ? theme.markHighlightColor : theme.markColor);
            }
        }
    }
    blitAlpha(screen, art["wrong.png"], {0, 0, 24, 24}, 25 * 7 + 10, 25 * 1 + 10);
}

void drawBottomBar(Picture& screen, const Art& art, bool menuOpen) {
    blitKeyed(screen, art["undo_up.png"], {0, 0, 22, 15}, 74, 301);
    blitKeyed(screen, art["redo_down.png"], {0, 0, 22, 15}, 91, 296);
    const bool available[9] = {true, false, true, true, false, false, true, false, true};
    for (int i = 0; i < 9; ++i)
        blitKeyed(screen, art[available[i] ? "num_up.png" : "num_none.png"],
                  {22 * i, 0, 22 * i + 20, 20}, 22 * i + 10, 272);
    drawRect(screen, {22 * 2 + 9, 271, 22 * 2 + 31, 293}, 0xFF0000);
    blitKeyed(screen, art["pencil_none.png"], {0, 0, 26, 20}, 210, 272);
    drawText(screen, art.clock, 170, 298, "00:12:34");
    blitKeyed(screen, art[menuOpen ? "menu_down.png" : "menu_up.png"], {0, 0, 50, 20}, 9, 295);
}

Picture themeScreen(const Art& art, int theme) {
    Picture screen = makePicture(kScreenW, kScreenH, 0);
    drawSampleBoard(screen, art, themeTable[theme]);
    drawBottomBar(screen, art, false);
    return screen;
}

// The main menu with "Themes" open on the last theme, as the game lays it out.
Picture menuScreen(const Art& art) {
    Picture screen = makePicture(kScreenW, kScreenH, 0);
    drawSampleBoard(screen, art, themeTable[8]);
    drawBottomBar(screen, art, true);
    blitKeyed(screen, art["menu_main.png"], {0, 0, 72, 142}, 9, 154);
    const int k = 6;
    blitKeyed(screen, art["mainmenu_mask.png"], {0, 14 * k - 14, 72, 14 * k}, 9, 140 + 14 * k);
    drawRect(screen, {80, 150, 160, 288}, kOutline);
    blitKeyed(screen, art["menu_back.png"], {0, 0, 78, 136}, 81, 151);
    const int s = 9;
    blitKeyed(screen, art["menu_mask.png"], {0, 0, 79, 16}, 80, 135 + 15 * s);
    for (int i = 0; i < 9; ++i) drawText(screen, art.caption, 92, 153 + 15 * i, themeTable[i].name);
    blitAlpha(screen, art["check.png"], {0, 0, 6, 5}, 84, 155 + 15 * 8);
    return screen;
}

void drawBox(Picture& screen, const Art& art, const char* title, const std::string& text,
             int highlightLine, bool yesNo) {
    drawRect(screen, {21, 49, 223, 226}, kOutline);
    blitOpaque(screen, art["dialog_back.png"], {0, 0, 200, 175}, 22, 50);
    if (highlightLine >= 0)
        blitKeyed(screen, art["menu_mask.png"], {0, 0, 200, 11}, 22, 72 + 11 * highlightLine);
    drawText(screen, art.caption, 25, 52, title);
    drawText(screen, art.dialog, 30, 75, text);
    blitAlpha(screen, art["button_up.png"], {0, 0, 32, 14}, 70, 202);
    drawText(screen, art.caption, 73, 204, yesNo ? "Yes" : "!OK");
    if (yesNo) {
        blitAlpha(screen, art["button_up.png"], {0, 0, 32, 14}, 120, 202);
        drawText(screen, art.caption, 123, 204, "!No");
    }
}

Picture saveListScreen(const Art& art) {
    Picture screen = themeScreen(art, 2);
    std::string list;
    for (int i = 1; i <= 10; ++i) {
        char line[64];
        if (i % 3 == 0) std::snprintf(line, sizeof line, "%d < empty >\r\n", i);
        else std::snprintf(line, sizeof line, "%d gamestate%d.sav %.2d-%.2d %.2d:%.2d:%.2d\r\n", i,
                           i, 5, 10 + i, 9 + i, 31, 7 * i % 60);
        list += line;
    }
    drawBox(screen, art, "Save!game", list, 3, false);
    return screen;
}

Picture confirmScreen(const Art& art) {
    Picture screen = themeScreen(art, 0);
    drawBox(screen, art, "Confirm",
            "Puzzle scores will not be recorded if\r\nyou choose 'yes', are you sure?\r\n\r\n"
            "for more help infomation, please visit:\r\n"
            "Congratulation! A new BestTime created!",
            -1, true);
    return screen;
}

Picture bestTimeScreen(const Art& art) {
    Picture screen = themeScreen(art, 3);
    drawRect(screen, {21, 49, 230, 246}, kOutline);
    blitOpaque(screen, art["dialog_back.png"], {0, 0, 207, 195}, 22, 50);
    drawText(screen, art.caption, 25, 52, "New!BestTime");
    drawText(screen, art.dialog, 30, 72, "Congratulation! A new BestTime created!");
    drawText(screen, art.dialog, 30, 96, "Please enter your name.");
    drawText(screen, art.caption, 30, 120, "Name:");
    drawRect(screen, {60, 116, 170, 133}, 0x000000);
    fillRect(screen, {61, 117, 169, 132}, 0xFFFFFF);
    drawText(screen, art.dialog, 65, 120, "MORVANE");
    blitKeyed(screen, art["keyboard.png"], {0, 0, 200, 110}, 25, 135);
    drawRect(screen, {140 + 25, 22 + 135, 140 + 43, 22 + 153}, 0x00FF00);
    blitAlpha(screen, art["button_up.png"], {0, 0, 32, 14}, 70, 222);
    drawText(screen, art.caption, 73, 224, "!OK");
    blitAlpha(screen, art["button_up.png"], {0, 0, 32, 14}, 120, 222);
    drawText(screen, art.caption, 123, 224, "Close");
    return screen;
}

Picture statisticsScreen(const Art& art) {
    Picture screen = themeScreen(art, 6);
    drawRect(screen, {21, 49, 223, 226}, kOutline);
    blitOpaque(screen, art["dialog_back.png"], {0, 0, 200, 175}, 22, 50);
    drawText(screen, art.caption, 25, 52, "Statistics");
    drawText(screen, art.dialog, 30, 75,
             "Now playing level: Hard\r\nNow playing time: 00:12:34\r\n\r\n"
             "Top5 best times of level 'Extreme'\r\n"
             "No.1 \t 00:08:15 \tANNA \r\nNo.2 \t 00:09:02 \tJW \r\n"
             "No.3 \t --:--:-- \t \r\nNo.4 \t --:--:-- \t \r\nNo.5 \t --:--:-- \t \r\n"
             "total puzzles solved: 2times\r\naverage time: 00:08:38\r\n");
    blitAlpha(screen, art["button_up.png"], {0, 0, 32, 14}, 40, 202);
    drawText(screen, art.caption, 43, 204, "!OK");
    blitAlpha(screen, art["left_arrow.png"], {0, 0, 7, 14}, 105, 202);
    const int w = textWidth(art.caption, "Extreme");
    drawText(screen, art.caption, 145 - w / 2, 204, "Extreme");
    blitAlpha(screen, art["right_arrow.png"], {0, 0, 7, 14}, 180, 202);
    return screen;
}

Picture introScreen(const Art& art) {
    Picture screen = themeScreen(art, 5);
    const int fade = 121;
    fillRect(screen, {0, 0, kScreenW, kScreenH}, 0xFFFFFF, 255 - fade);
    drawText(screen, art.intro, 30, fade / 4 + 60, "Creating New Sudoku . . .");
    return screen;
}

}  // namespace

bool writePreview(const std::string& artFolder, const std::string& sheetPath) {
    Art art;
    if (!loadArt(artFolder, art)) return false;
    std::vector<Picture> screens;
    for (int theme = 0; theme < kThemeCount; ++theme) screens.push_back(themeScreen(art, theme));
    screens.push_back(menuScreen(art));
    screens.push_back(saveListScreen(art));
    screens.push_back(confirmScreen(art));
    screens.push_back(bestTimeScreen(art));
    screens.push_back(statisticsScreen(art));
    screens.push_back(introScreen(art));
    screens.push_back(art["logo.png"]);
    const int columns = 3;
    const int rows = (static_cast<int>(screens.size()) + columns - 1) / columns;
    Picture sheet = makePicture(columns * (kScreenW + kGap) + kGap, rows * (kScreenH + kGap) + kGap,
                                0x202020);
    for (size_t i = 0; i < screens.size(); ++i)
        place(sheet, screens[i], kGap + (i % columns) * (kScreenW + kGap),
              kGap + (i / columns) * (kScreenH + kGap));
    return savePicture(sheet, sheetPath);
}

}  // namespace artgen
