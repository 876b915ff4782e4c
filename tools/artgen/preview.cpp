// SPDX-License-Identifier: MIT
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
#include "ui/board_inks.h"
#include "ui/screen_layout.h"

namespace artgen {

namespace {

using namespace ui::layout;
using platform::Color;
using platform::Surface;
using preview::Art;

// These are the screen's size in the game's units; blankScreen and writeSheet multiply them by the
// scale to get pixels.
constexpr int kScreenW = platform::kBackBufferWidth;
constexpr int kScreenH = platform::kBackBufferHeight;
// The gap counts sheet pixels, not game units, so it stays 8 at every scale.
constexpr int kGap = 8;
// Colours are 0x00BBGGRR, so red sits in the lowest byte and 0x0000FF is red, not blue.
constexpr Color kRed = 0x0000FF;
constexpr Color kGreen = 0x00FF00;
constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kSheetBack = 0x202020;

// A solved grid by screen row, and which cells are given (G), entered by the player (P) or
// empty with pencil marks (.).
const char* const kSolution[9] = {"534678912", "672195348", "198342567", "859761423", "426853791",
                                  "713924856", "961537284", "287419635", "345286179"};
// Both tables are indexed [y][x]. Two cells are relied on below: column 5 of row 3 must stay '.',
// because the cursor is put on a cell of marks, and column 7 of row 1 is the player's 4 that gets
// the wrong marker.
const char* const kKinds[9] = {"GG.PG.P.G", "G..GGG.P.", ".GG.P..G.", "G.PPG...G", "G..G.G.PG",
                               "G...G.PPG", ".G.P..GG.", "..PGGG..G", "P.G.GP.GG"};

// Gives the top-left part of a picture in game units; Pen scales it before it is used as a source.
platform::Rect region(int width, int height) { return {0, 0, width, height}; }

// Draws on a screen of the art's scale in the game's coordinates, as the game would: every
// position, region and line covers scale x scale pixels per unit.
class Pen {
public:
    // The pen holds a reference, so the surface must outlive it; each caller declares the surface
    // first.
    Pen(Surface& screen, int scale) : screen_(screen), k_(scale) {}

    void keyed(const Surface& picture, platform::Rect from, int x, int y) {
        // The source rectangle is scaled together with the position, because the art of a scale k
        // archive has k pixels per unit. At scale 3, x = 10 lands on pixel 30 and an 18-unit width
        // reads 54 pixels.
        platform::blit(screen_, k_ * x, k_ * y, picture, scaled(from), platform::kDrawColorKey);
    }
    void tinted(const Surface& picture, platform::Rect from, int x, int y, Color color) {
        platform::blit(screen_, k_ * x, k_ * y, picture, scaled(from),
                       platform::kDrawColorKey | platform::kDrawTint, color);
    }
    void opaque(const Surface& picture, platform::Rect from, int x, int y) {
        platform::blit(screen_, k_ * x, k_ * y, picture, scaled(from), platform::kDrawOpaque);
    }
    void alpha(const platform::AlphaSurface& picture, platform::Rect from, int x, int y) {
        platform::blitAlpha(screen_, k_ * x, k_ * y, picture, scaled(from));
    }
    void text(const platform::AlphaSurface& font, int x, int y, const char* line,
              uint32_t flags = 0) {
        // Only the position is scaled: the font was loaded from the archive of the same scale, so
        // its glyphs already have their final size.
        platform::drawTextAlpha(screen_, k_ * x, k_ * y, font, line, flags);
    }
    void gridGlyph(const Surface& font, int digit, int x, int y, Color color) {
        // The character is found by adding to '0', so digit must be 0 to 9, the range loadGridFont
        // cuts.
        const char glyph[2] = {static_cast<char>('0' + digit), '\0'};
        platform::drawText(screen_, k_ * x, k_ * y, font, glyph, platform::kDrawTint, color);
    }
    void fill(platform::Rect rect, Color color, int opacity = platform::kOpaque) {
        platform::fillRect(screen_, scaled(rect), color, opacity);
    }
    // A one-unit outline: k nested one-pixel ones.
    void frame(platform::Rect rect, Color color) {
        const platform::Rect r = scaled(rect);
        // The nested outlines grow inwards, so the frame never leaves its scaled rectangle. At
        // scale 3, {10, 10, 20, 20} gives {30, 30, 60, 60}, then {31, 31, 59, 59} and {32, 32, 58,
        // 58}.
        for (int i = 0; i < k_; ++i)
            platform::drawRect(screen_, {r.left + i, r.top + i, r.right - i, r.bottom - i}, color);
    }

private:
    platform::Rect scaled(platform::Rect r) const {
        // Edges are multiplied rather than sizes, so rectangles that touch in game units still
        // touch at every scale.
        return {k_ * r.left, k_ * r.top, k_ * r.right, k_ * r.bottom};
    }
    Surface& screen_;
    int k_;
};

Surface blankScreen(int scale) {
    Surface screen;
    platform::createSurface(screen, kScreenW * scale, kScreenH * scale);
    return screen;
}

void drawSampleBoard(Pen& pen, const Art& art, const Theme& theme) {
    // The background covers the whole screen and has to come first; blankScreen only creates the
    // surface and draws nothing on it.
    pen.opaque(art[theme.backgroundFile], region(kScreenW, kScreenH), 0, 0);
    const int cursorX = 5, cursorY = 3;  // on a cell of marks, the hardest place to read them
    // The cursor's fill goes under the digits and marks, while its frame is drawn after them;
    // filling later would paint over the cell's marks.
    pen.fill({cellLeft(cursorX), cellTop(cursorY), cellLeft(cursorX) + kCellSize,
              cellTop(cursorY) + kCellSize},
             theme.cursorColor);
    // The lookup is by file name and at() throws on an unknown one; loadArt has stored a font for
    // every entry of themeTable.
    const Surface& digits = art.digitFonts.at(theme.digitFontFile);
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int digit = kSolution[y][x] - '0';
            const char kind = kKinds[y][x];
            if (kind != '.') {
                pen.gridGlyph(digits, digit, cellLeft(x) + kDigitOffset, cellTop(y) + kDigitOffset,
                              kind == 'G' ? theme.givenColor : theme.playerColor);
                continue;
            }
            // Marks sit in a 3 x 3 block inside the cell, with d counted from 0. For d = 5, the
            // mark 6, the column is 5 % 3 = 2 and the row is 5 / 3 = 1.
            for (int d = 0; d < 9; ++d) {
                const bool answer = d == digit - 1;
                // A fixed formula picks the marks, so every theme shows the same ones and the
                // screens can be compared. The answer is always kept. In the cell at x = 2, y = 0
                // the sum is 10 + 5d, divisible by 4 for d = 2 and d = 6; with the answer 4 the
                // cell shows 3, 4 and 7.
                if (!answer && (x * 5 + y * 7 + d * 3 + x * d) % 4 != 0) continue;
                const int left = cellLeft(x) + kMarkPitch * (d % 3);
                const int top = cellTop(y) + kMarkPitch * (d / 3);
                const Color color = answer ? theme.markHighlightColor : theme.markColor;
                // Only the answer gets a chip, tinted from the theme. It is laid down before the
                // halo and the mark so that both stay visible on it.
                if (answer)
                    pen.tinted(art["mark_chip.png"], region(kMarkChipSize, kMarkChipSize), left,
                               top, ui::markChipTint(theme));
                // The halo takes its colour from the mark's own and shares its position, so it
                // must be drawn first for the mark to lie on top.
                pen.gridGlyph(art.markHaloFont, d + 1, left + kMarkOffset, top + kMarkOffset,
                              ui::markHaloColor(color));
                pen.gridGlyph(art.markFont, d + 1, left + kMarkOffset, top + kMarkOffset, color);
            }
        }
    }
    pen.tinted(art["cursor_frame.png"], region(kCursorFrameSize, kCursorFrameSize),
               cellLeft(cursorX), cellTop(cursorY), ui::cursorFrameColor(theme));
    // Drawn last so that the ring lies over the digit it marks. The offset is -1, which starts the
    // picture one unit up and left of the cell.
    pen.alpha(art.alpha("wrong.png"), region(kWrongMarkerSize, kWrongMarkerSize),
              cellLeft(7) + kWrongMarkerOffset, cellTop(1) + kWrongMarkerOffset);
}

void drawBottomBar(Pen& pen, const Art& art, bool menuOpen) {
    pen.keyed(art["undo_up.png"], region(kUndoRedoWidth, kUndoRedoHeight), kUndoLeft, kUndoTop);
    // The Undo and Redo pictures overlap by some columns. Redo is laid second, and the colour key
    // keeps its empty columns from wiping out the end of Undo.
    pen.keyed(art["redo_down.png"], region(kUndoRedoWidth, kUndoRedoHeight), kRedoLeft, kRedoTop);
    // Indexed by digit minus one: here 1, 3, 4, 7 and 9 can still be placed.
    const bool available[9] = {true, false, true, true, false, false, true, false, true};
    for (int i = 0; i < 9; ++i) {
        const int left = kDigitButtonPitch * i;
        // Each strip picture holds all nine tiles at the pitch of the bar, so the same left offset
        // serves as source and destination. Mixing tiles from the two strips works only while both
        // keep that layout.
        pen.keyed(art[available[i] ? "num_up.png" : "num_none.png"],
                  {left, 0, left + kDigitButtonSize, kDigitButtonSize}, kDigitBarLeft + left,
                  kDigitBarTop);
    }
    // The red outline follows the loop so that no tile is drawn over it.
    pen.frame(digitChoiceFrame(2, 0), kRed);
    pen.keyed(art["pencil_none.png"], region(kPencilWidth, kPencilHeight), kPencilLeft, kPencilTop);
    pen.text(art.clockFont, kClockLeft, kClockTop, "00:12:34");
    pen.keyed(art[menuOpen ? "menu_down.png" : "menu_up.png"],
              region(kMenuButtonWidth, kMenuButtonHeight), kMenuButtonLeft, kMenuButtonTop);
}

// Besides filling the theme sheet, this is the backdrop of the dialogs and the intro, which draw
// over the returned screen with a pen of their own. The index counts from 0 and must stay below
// kThemeCount.
Surface themeScreen(const Art& art, int theme) {
    Surface screen = blankScreen(art.scale);
    Pen pen(screen, art.scale);
    drawSampleBoard(pen, art, themeTable[theme]);
    drawBottomBar(pen, art, false);
    return screen;
}

// The main menu with "Themes" open on the last theme.
Surface menuScreen(const Art& art) {
    Surface screen = blankScreen(art.scale);
    Pen pen(screen, art.scale);
    drawSampleBoard(pen, art, themeTable[kThemeCount - 1]);
    drawBottomBar(pen, art, true);
    pen.keyed(art["menu_main.png"], region(kMainMenuWidth, kMainMenuHeight), kMainMenuLeft,
              kMainMenuTop);
    const int row = 6;  // Themes, counted from 1
    // The highlighted twin has the same layout as the plain menu, so one row is cut out of it and
    // laid at the same height. With 14-pixel rows, row 6 starts at 14 * 5 = 70 and the strip runs
    // to 84.
    const int stripTop = kMainMenuRowHeight * (row - 1);
    pen.keyed(art["mainmenu_mask.png"],
              {0, stripTop, kMainMenuWidth, stripTop + kMainMenuRowHeight}, kMainMenuLeft,
              kMainMenuTop + stripTop);
    const SubmenuFrame& themes = kThemesSubmenu;
    pen.frame(themes.outline, kOutlineColor);
    // The backing starts one unit inside the outline, which leaves the frame visible at every
    // scale.
    pen.keyed(art["menu_back.png"], region(themes.backWidth, themes.backHeight),
              themes.outline.left + 1, themes.outline.top + 1);
    // The bar goes between the backing and the captions. Its entries count from 1 and those of the
    // text from 0, so kThemeCount here and kThemeCount - 1 for the tick both mean the last theme.
    pen.keyed(art["menu_mask.png"], region(themes.highlightWidth, themes.highlightHeight),
              kSubmenuLeft, kThemesEntries.highlightBase + kSubmenuEntryPitch * kThemeCount);
    for (int i = 0; i < kThemeCount; ++i)
        pen.text(art.captionFont, kSubmenuTextLeft,
                 kThemesEntries.firstTextTop + kSubmenuEntryPitch * i, themeTable[i].name);
    pen.alpha(art.alpha("check.png"), region(kTickWidth, kTickHeight), kTickLeft,
              kThemesEntries.firstTextTop + kTickDrop + kSubmenuEntryPitch * (kThemeCount - 1));
    return screen;
}

void drawButton(Pen& pen, const Art& art, int left, int top, const char* label) {
    pen.alpha(art.alpha("button_up.png"), region(kButtonWidth, kButtonHeight), left, top);
    pen.text(art.captionFont, left + kButtonLabelInset, top + kButtonLabelDrop, label);
}

void drawBoxPanel(Pen& pen, const Art& art, const char* title) {
    pen.frame(kBoxOutline, kOutlineColor);
    // dialog_back.png is as large as the best-time dialog needs, so a message box shows only its
    // top-left part.
    pen.opaque(art["dialog_back.png"], region(kBoxBackWidth, kBoxBackHeight), kBoxBackLeft,
               kBoxBackTop);
    pen.text(art.captionFont, kBoxTitleLeft, kBoxTitleTop, title);
}

// The highlighted line counts from 0 in the body, and a negative value draws no bar. Without
// yesNo, the single OK button takes the place of Yes.
void drawBox(Pen& pen, const Art& art, const char* title, const std::string& body,
             int highlightLine, bool yesNo) {
    drawBoxPanel(pen, art, title);
    // The bar comes before the body text, which would otherwise be covered on that line.
    if (highlightLine >= 0)
        pen.keyed(art["menu_mask.png"], region(kListBarWidth, kBoxLineHeight), kBoxBackLeft,
                  kListBarTop + kBoxLineHeight * highlightLine);
    pen.text(art.dialogFont, kBoxTextLeft, kBoxTextTop, body.c_str());
    drawButton(pen, art, kOkButtonLeft, kBoxButtonTop, yesNo ? "Yes" : "!OK");
    if (yesNo) drawButton(pen, art, kNoButtonLeft, kBoxButtonTop, "!No");
}

Surface saveListScreen(const Art& art) {
    Surface screen = themeScreen(art, 2);
    Pen pen(screen, art.scale);
    std::string list;
    for (int i = 1; i <= 10; ++i) {
        // The longest line, for slot 10, has 35 characters with its line end, so it fits; snprintf
        // would cut a longer one short.
        char line[64];
        if (i % 3 == 0) std::snprintf(line, sizeof line, "%d < empty >\r\n", i);
        else
            std::snprintf(line, sizeof line, "%d gamestate%d.sav %.2d-%.2d %.2d:%.2d:%.2d\r\n", i,
                          i, 5, 10 + i, 9 + i, 31, 7 * i % 60);
        list += line;
    }
    drawBox(pen, art, "Save!game", list, 3, false);
    return screen;
}

Surface confirmScreen(const Art& art) {
    Surface screen = themeScreen(art, 0);
    Pen pen(screen, art.scale);
    drawBox(pen, art, "Confirm",
            "Puzzle scores will not be recorded if\r\nyou choose 'yes', are you sure?\r\n\r\n"
            "for more help infomation, please visit:\r\n"
            "Congratulation! A new BestTime created!",
            -1, true);
    return screen;
}

Surface bestTimeScreen(const Art& art) {
    Surface screen = themeScreen(art, 3);
    Pen pen(screen, art.scale);
    pen.frame(kBestTimeOutline, kOutlineColor);
    // This dialog has its own outline and a larger crop of the panel, so drawBoxPanel cannot serve
    // it, yet it starts at the same corner as the boxes.
    pen.opaque(art["dialog_back.png"], region(kBestTimeBackWidth, kBestTimeBackHeight),
               kBoxBackLeft, kBoxBackTop);
    pen.text(art.captionFont, kBoxTitleLeft, kBoxTitleTop, "New!BestTime");
    pen.text(art.dialogFont, kBoxTextLeft, kBestTimeLineTop,
             "Congratulation! A new BestTime created!");
    pen.text(art.dialogFont, kBoxTextLeft, kBestTimeSecondLineTop, "Please enter your name.");
    pen.text(art.captionFont, kNameLabelLeft, kNameLabelTop, "Name:");
    const platform::Rect field = kNameFieldOutline;
    pen.frame(field, kBlack);
    // The fill is inset by one unit, which is as many pixels as the outline is thick, so it starts
    // right where the black frame ends.
    pen.fill({field.left + 1, field.top + 1, field.right - 1, field.bottom - 1}, kWhite);
    pen.text(art.dialogFont, kNameTextLeft, kNameTextTop, "MORVANE");
    pen.keyed(art["keyboard.png"], region(kKeyboardWidth, kKeyboardHeight), kKeyboardLeft,
              kKeyboardTop);
    // The outline of the key must follow the keyboard picture, which would cover it.
    pen.frame(keyOutline(17), kGreen);
    drawButton(pen, art, kBestTimeOkLeft, kBestTimeButtonTop, "!OK");
    drawButton(pen, art, kBestTimeCloseLeft, kBestTimeButtonTop, "Close");
    return screen;
}

Surface statisticsScreen(const Art& art) {
    Surface screen = themeScreen(art, 6);
    Pen pen(screen, art.scale);
    drawBoxPanel(pen, art, "Statistics");
    pen.text(art.dialogFont, kBoxTextLeft, kBoxTextTop,
             "Now playing level: Hard\r\nNow playing time: 00:12:34\r\n\r\n"
             "Top5 best times of level 'Extreme'\r\n"
             "No.1 \t 00:08:15 \tANNA \r\nNo.2 \t 00:09:02 \tJW \r\n"
             "No.3 \t --:--:-- \t \r\nNo.4 \t --:--:-- \t \r\nNo.5 \t --:--:-- \t \r\n"
             "total puzzles solved: 2times\r\naverage time: 00:08:38\r\n");
    drawButton(pen, art, kStatsOkLeft, kStatsControlsTop, "!OK");
    const platform::Rect arrow = region(kArrowWidth, kArrowHeight);
    pen.alpha(art.alpha("left_arrow.png"), arrow, kStatsLeftArrowLeft, kStatsControlsTop);
    // With kDrawCenterX the x position is the middle of the text, not its left edge, so level
    // names of different lengths stay centred between the arrows.
    pen.text(art.captionFont, kStatsLevelCentre, kStatsControlsTop + kButtonLabelDrop, "Extreme",
             platform::kDrawCenterX);
    pen.alpha(art.alpha("right_arrow.png"), arrow, kStatsRightArrowLeft, kStatsControlsTop);
    return screen;
}

Surface introScreen(const Art& art) {
    Surface screen = themeScreen(art, 5);
    Pen pen(screen, art.scale);
    // One moment of the fade stands for the whole. The veil's opacity is 255 - 121 = 134, and the
    // text is 121 / 4 = 30 units below its starting height; a larger value would thin the veil and
    // lower the text.
    const int fade = 121;
    pen.fill(region(kScreenW, kScreenH), kWhite, 255 - fade);
    // Written after the veil, so the text keeps its full strength.
    pen.text(art.introFont, kIntroTextLeft, kIntroTextTop + fade / 4, "Creating New Sudoku . . .");
    return screen;
}

}  // namespace

namespace {

// Lays the screens out three to a row on one sheet.
bool writeSheet(const std::vector<Surface>& screens, int scale, const std::string& path) {
    const int columns = 3;
    // Rounds up, so a last row that is not full still gets its space: 7 screens make (7 + 2) / 3 =
    // 3 rows.
    const int rows = (static_cast<int>(screens.size()) + columns - 1) / columns;
    const int width = kScreenW * scale, height = kScreenH * scale;
    Surface sheet;
    // Each screen brings one gap with it and one more is added, so the margin is the same on all
    // four sides.
    platform::createSurface(sheet, columns * (width + kGap) + kGap, rows * (height + kGap) + kGap);
    platform::clearSurface(sheet, kSheetBack);
    // The screens are already drawn at their scale, so this pen works in plain pixels; passing the
    // scale here would apply it twice.
    Pen pen(sheet, 1);
    for (size_t i = 0; i < screens.size(); ++i)
        pen.opaque(screens[i], region(width, height), kGap + (i % columns) * (width + kGap),
                   kGap + (i / columns) * (height + kGap));
    if (platform::savePng(sheet, path.c_str())) return true;
    std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

bool writePreview(const std::string& gameFolder, const std::string& sheetPath, int scale) {
    Art art;
    // Drawing starts only when everything has loaded, because the lookups in Art throw on a
    // missing name.
    if (!preview::loadArt(gameFolder, art, scale)) return false;
    std::vector<Surface> screens;
    // The themes must be pushed first: the split for the larger scales takes the first kThemeCount
    // screens.
    for (int theme = 0; theme < kThemeCount; ++theme) screens.push_back(themeScreen(art, theme));
    screens.push_back(menuScreen(art));
    screens.push_back(saveListScreen(art));
    screens.push_back(confirmScreen(art));
    screens.push_back(bestTimeScreen(art));
    screens.push_back(statisticsScreen(art));
    screens.push_back(introScreen(art));
    screens.push_back(art["logo.png"]);
    if (scale == 1) return writeSheet(screens, scale, sheetPath);
    // A finer sheet would pass the largest picture the platform makes: the themes on the
    // first, the rest on a second beside it.
    const size_t themes = kThemeCount;
    // "sheet.png" gives "sheet-2.png". Without ".png" in the path, rfind returns npos and the
    // whole path becomes the stem.
    const std::string stem = sheetPath.substr(0, sheetPath.rfind(".png"));
    // When the first sheet fails, the second is not attempted.
    return writeSheet({screens.begin(), screens.begin() + themes}, scale, sheetPath) &&
           writeSheet({screens.begin() + themes, screens.end()}, scale, stem + "-2.png");
}

}  // namespace artgen
