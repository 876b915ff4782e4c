// The review sheet: nine theme screens with a sample game, then the menu, two dialogs, the
// statistics box, the intro veil and the logo, each drawn by the platform's own rasteriser where
// the screen layout puts them.
#include "preview.h"

#include <cstdio>
#include <vector>

#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image_encode.h"
#include "preview_art.h"
#include "themes.h"
#include "ui/screen_layout.h"

namespace artgen {

namespace {

using namespace ui::layout;
using platform::Color;
using platform::Surface;
using preview::Art;

constexpr int kScreenW = platform::kBackBufferWidth;
constexpr int kScreenH = platform::kBackBufferHeight;
constexpr int kGap = 8;
constexpr Color kRed = 0x0000FF;
constexpr Color kGreen = 0x00FF00;
constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kSheetBack = 0x202020;

// A solved grid by screen row, and which cells are given (G), entered by the player (P) or
// empty with pencil marks (.).
const char* const kSolution[9] = {"534678912", "672195348", "198342567", "859761423", "426853791",
                                  "713924856", "961537284", "287419635", "345286179"};
const char* const kKinds[9] = {"GG.PG.P.G", "G..GGG.P.", ".GG.P..G.", "G.PPG...G", "G..G.G.PG",
                               "G...G.PPG", ".G.P..GG.", "..PGGG..G", "P.G.GP.GG"};

platform::Rect region(int width, int height) { return {0, 0, width, height}; }

void keyed(Surface& screen, const Surface& picture, platform::Rect from, int x, int y) {
    platform::blit(screen, x, y, picture, from, platform::kDrawColorKey);
}

void opaque(Surface& screen, const Surface& picture, platform::Rect from, int x, int y) {
    platform::blit(screen, x, y, picture, from, platform::kDrawOpaque);
}

void text(Surface& screen, const platform::AlphaSurface& font, int x, int y, const char* line,
          uint32_t flags = 0) {
    platform::drawTextAlpha(screen, x, y, font, line, flags);
}

void drawGridGlyph(Surface& screen, const Surface& font, int digit, int x, int y, Color color) {
    const char glyph[2] = {static_cast<char>('0' + digit), '\0'};
    platform::drawText(screen, x, y, font, glyph, platform::kDrawTint, color);
}

Surface blankScreen() {
    Surface screen;
    platform::createSurface(screen, kScreenW, kScreenH);
    return screen;
}

void drawSampleBoard(Surface& screen, const Art& art, const Theme& theme) {
    opaque(screen, art[theme.backgroundFile], region(kScreenW, kScreenH), 0, 0);
    const int cursorX = 4, cursorY = 3;
    platform::fillRect(screen,
                       {cellLeft(cursorX), cellTop(cursorY), cellLeft(cursorX) + kCellSize,
                        cellTop(cursorY) + kCellSize},
                       theme.cursorColor);
    const Surface& digits = art.digitFonts.at(theme.digitFontFile);
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int digit = kSolution[y][x] - '0';
            const char kind = kKinds[y][x];
            if (kind != '.') {
                drawGridGlyph(screen, digits, digit, cellLeft(x) + kDigitOffset,
                              cellTop(y) + kDigitOffset,
                              kind == 'G' ? theme.givenColor : theme.playerColor);
                continue;
            }
            for (int d = 0; d < 9; ++d) {
                const bool answer = d == digit - 1;
                if (!answer && (x * 5 + y * 7 + d * 3 + x * d) % 4 != 0) continue;
                drawGridGlyph(screen, art.markFont, d + 1,
                              cellLeft(x) + kMarkOffset + kMarkPitch * (d % 3),
                              cellTop(y) + kMarkOffset + kMarkPitch * (d / 3),
                              answer ? theme.markHighlightColor : theme.markColor);
            }
        }
    }
    platform::blitAlpha(screen, cellLeft(7) + kWrongMarkerOffset, cellTop(1) + kWrongMarkerOffset,
                        art.alpha("wrong.png"), region(kWrongMarkerSize, kWrongMarkerSize));
}

void drawBottomBar(Surface& screen, const Art& art, bool menuOpen) {
    keyed(screen, art["undo_up.png"], region(kUndoRedoWidth, kUndoRedoHeight), kUndoLeft, kUndoTop);
    keyed(screen, art["redo_down.png"], region(kUndoRedoWidth, kUndoRedoHeight), kRedoLeft,
          kRedoTop);
    const bool available[9] = {true, false, true, true, false, false, true, false, true};
    for (int i = 0; i < 9; ++i) {
        const int left = kDigitButtonPitch * i;
        keyed(screen, art[available[i] ? "num_up.png" : "num_none.png"],
              {left, 0, left + kDigitButtonSize, kDigitButtonSize}, kDigitBarLeft + left,
              kDigitBarTop);
    }
    platform::drawRect(screen, digitChoiceFrame(2, 0), kRed);
    keyed(screen, art["pencil_none.png"], region(kPencilWidth, kPencilHeight), kPencilLeft,
          kPencilTop);
    text(screen, art.clockFont, kClockLeft, kClockTop, "00:12:34");
    keyed(screen, art[menuOpen ? "menu_down.png" : "menu_up.png"],
          region(kMenuButtonWidth, kMenuButtonHeight), kMenuButtonLeft, kMenuButtonTop);
}

Surface themeScreen(const Art& art, int theme) {
    Surface screen = blankScreen();
    drawSampleBoard(screen, art, themeTable[theme]);
    drawBottomBar(screen, art, false);
    return screen;
}

// The main menu with "Themes" open on the last theme.
Surface menuScreen(const Art& art) {
    Surface screen = blankScreen();
    drawSampleBoard(screen, art, themeTable[8]);
    drawBottomBar(screen, art, true);
    keyed(screen, art["menu_main.png"], region(kMainMenuWidth, kMainMenuHeight), kMainMenuLeft,
          kMainMenuTop);
    const int row = 6;  // Themes, counted from 1
    const int stripTop = kMainMenuRowHeight * (row - 1);
    keyed(screen, art["mainmenu_mask.png"],
          {0, stripTop, kMainMenuWidth, stripTop + kMainMenuRowHeight}, kMainMenuLeft,
          kMainMenuTop + stripTop);
    const SubmenuFrame& themes = kThemesSubmenu;
    platform::drawRect(screen, themes.outline, kOutlineColor);
    keyed(screen, art["menu_back.png"], region(themes.backWidth, themes.backHeight),
          themes.outline.left + 1, themes.outline.top + 1);
    keyed(screen, art["menu_mask.png"], region(themes.highlightWidth, themes.highlightHeight),
          kSubmenuLeft, kThemesEntries.highlightBase + kSubmenuEntryPitch * 9);
    for (int i = 0; i < kThemeCount; ++i)
        text(screen, art.captionFont, kSubmenuTextLeft,
             kThemesEntries.firstTextTop + kSubmenuEntryPitch * i, themeTable[i].name);
    platform::blitAlpha(screen, kTickLeft,
                        kThemesEntries.firstTextTop + kTickDrop + kSubmenuEntryPitch * 8,
                        art.alpha("check.png"), region(kTickWidth, kTickHeight));
    return screen;
}

void drawButton(Surface& screen, const Art& art, int left, int top, const char* label) {
    platform::blitAlpha(screen, left, top, art.alpha("button_up.png"),
                        region(kButtonWidth, kButtonHeight));
    text(screen, art.captionFont, left + kButtonLabelInset, top + kButtonLabelDrop, label);
}

void drawBoxPanel(Surface& screen, const Art& art, const char* title) {
    platform::drawRect(screen, kBoxOutline, kOutlineColor);
    opaque(screen, art["dialog_back.png"], region(kBoxBackWidth, kBoxBackHeight), kBoxBackLeft,
           kBoxBackTop);
    text(screen, art.captionFont, kBoxTitleLeft, kBoxTitleTop, title);
}

void drawBox(Surface& screen, const Art& art, const char* title, const std::string& body,
             int highlightLine, bool yesNo) {
    drawBoxPanel(screen, art, title);
    if (highlightLine >= 0)
        keyed(screen, art["menu_mask.png"], region(kListBarWidth, kBoxLineHeight), kBoxBackLeft,
              kListBarTop + kBoxLineHeight * highlightLine);
    text(screen, art.dialogFont, kBoxTextLeft, kBoxTextTop, body.c_str());
    drawButton(screen, art, kOkButtonLeft, kBoxButtonTop, yesNo ? "Yes" : "!OK");
    if (yesNo) drawButton(screen, art, kNoButtonLeft, kBoxButtonTop, "!No");
}

Surface saveListScreen(const Art& art) {
    Surface screen = themeScreen(art, 2);
    std::string list;
    for (int i = 1; i <= 10; ++i) {
        char line[64];
        if (i % 3 == 0) std::snprintf(line, sizeof line, "%d < empty >\r\n", i);
        else
            std::snprintf(line, sizeof line, "%d gamestate%d.sav %.2d-%.2d %.2d:%.2d:%.2d\r\n", i,
                          i, 5, 10 + i, 9 + i, 31, 7 * i % 60);
        list += line;
    }
    drawBox(screen, art, "Save!game", list, 3, false);
    return screen;
}

Surface confirmScreen(const Art& art) {
    Surface screen = themeScreen(art, 0);
    drawBox(screen, art, "Confirm",
            "Puzzle scores will not be recorded if\r\nyou choose 'yes', are you sure?\r\n\r\n"
            "for more help infomation, please visit:\r\n"
            "Congratulation! A new BestTime created!",
            -1, true);
    return screen;
}

Surface bestTimeScreen(const Art& art) {
    Surface screen = themeScreen(art, 3);
    platform::drawRect(screen, kBestTimeOutline, kOutlineColor);
    opaque(screen, art["dialog_back.png"], region(kBestTimeBackWidth, kBestTimeBackHeight),
           kBoxBackLeft, kBoxBackTop);
    text(screen, art.captionFont, kBoxTitleLeft, kBoxTitleTop, "New!BestTime");
    text(screen, art.dialogFont, kBoxTextLeft, kBestTimeLineTop,
         "Congratulation! A new BestTime created!");
    text(screen, art.dialogFont, kBoxTextLeft, kBestTimeSecondLineTop, "Please enter your name.");
    text(screen, art.captionFont, kNameLabelLeft, kNameLabelTop, "Name:");
    const platform::Rect field = kNameFieldOutline;
    platform::drawRect(screen, field, kBlack);
    platform::fillRect(screen, {field.left + 1, field.top + 1, field.right - 1, field.bottom - 1},
                       kWhite);
    text(screen, art.dialogFont, kNameTextLeft, kNameTextTop, "MORVANE");
    keyed(screen, art["keyboard.png"], region(kKeyboardWidth, kKeyboardHeight), kKeyboardLeft,
          kKeyboardTop);
    platform::drawRect(screen, keyOutline(17), kGreen);
    drawButton(screen, art, kBestTimeOkLeft, kBestTimeButtonTop, "!OK");
    drawButton(screen, art, kBestTimeCloseLeft, kBestTimeButtonTop, "Close");
    return screen;
}

Surface statisticsScreen(const Art& art) {
    Surface screen = themeScreen(art, 6);
    drawBoxPanel(screen, art, "Statistics");
    text(screen, art.dialogFont, kBoxTextLeft, kBoxTextTop,
         "Now playing level: Hard\r\nNow playing time: 00:12:34\r\n\r\n"
         "Top5 best times of level 'Extreme'\r\n"
         "No.1 \t 00:08:15 \tANNA \r\nNo.2 \t 00:09:02 \tJW \r\n"
         "No.3 \t --:--:-- \t \r\nNo.4 \t --:--:-- \t \r\nNo.5 \t --:--:-- \t \r\n"
         "total puzzles solved: 2times\r\naverage time: 00:08:38\r\n");
    drawButton(screen, art, kStatsOkLeft, kStatsControlsTop, "!OK");
    const platform::Rect arrow = region(kArrowWidth, kArrowHeight);
    platform::blitAlpha(screen, kStatsLeftArrowLeft, kStatsControlsTop, art.alpha("left_arrow.png"),
                        arrow);
    text(screen, art.captionFont, kStatsLevelCentre, kStatsControlsTop + kButtonLabelDrop,
         "Extreme", platform::kDrawCenterX);
    platform::blitAlpha(screen, kStatsRightArrowLeft, kStatsControlsTop,
                        art.alpha("right_arrow.png"), arrow);
    return screen;
}

Surface introScreen(const Art& art) {
    Surface screen = themeScreen(art, 5);
    const int fade = 121;
    platform::fillRect(screen, region(kScreenW, kScreenH), kWhite, 255 - fade);
    text(screen, art.introFont, kIntroTextLeft, kIntroTextTop + fade / 4,
         "Creating New Sudoku . . .");
    return screen;
}

}  // namespace

bool writePreview(const std::string& gameFolder, const std::string& sheetPath) {
    Art art;
    if (!preview::loadArt(gameFolder, art)) return false;
    std::vector<Surface> screens;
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
    Surface sheet;
    platform::createSurface(sheet, columns * (kScreenW + kGap) + kGap,
                            rows * (kScreenH + kGap) + kGap);
    platform::clearSurface(sheet, kSheetBack);
    for (size_t i = 0; i < screens.size(); ++i)
        opaque(sheet, screens[i], region(kScreenW, kScreenH),
               kGap + (i % columns) * (kScreenW + kGap), kGap + (i / columns) * (kScreenH + kGap));
    if (platform::savePng(sheet, sheetPath.c_str())) return true;
    std::fprintf(stderr, "artgen: cannot write %s\n", sheetPath.c_str());
    return false;
}

}  // namespace artgen
