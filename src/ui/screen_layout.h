// SPDX-License-Identifier: MIT
// Where everything stands on the 240 x 320 game screen. The game screen draws and hit-tests by
// these numbers and the art generator draws its pictures to fit them, so the two cannot drift.
// Drawing rectangles are (left, top, right, bottom) with right and bottom exclusive; tap areas
// are inclusive pixel ranges, named beside the picture they belong to. Where a tap area is not
// its picture, the relation is stated there and tests/ui/screen_layout_test.cpp holds it.
#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace ui::layout {

using platform::Rect;

// Where a tap counts: left..right and top..bottom, both ends included.
struct TapArea {
    int32_t left, top, right, bottom;
    constexpr bool contains(int32_t x, int32_t y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};
// The tap area that is exactly a picture.
constexpr TapArea tapAreaOf(const Rect& picture) {
    return {picture.left, picture.top, picture.right - 1, picture.bottom - 1};
}

// The board: cell (x, y) covers (kCellOrigin + kCellPitch*x, kCellOrigin + kCellPitch*y) and is
// kCellSize pixels square; the grid lines between cells belong to the theme's background.
constexpr int32_t kCellOrigin = 11;
constexpr int32_t kCellPitch = 25;
constexpr int32_t kCellSize = 24;
constexpr int32_t kDigitOffset = 4;  // a digit's top left corner inside its cell
constexpr int32_t kMarkOffset = 1;   // mark 1's top left corner inside its cell
constexpr int32_t kMarkPitch = 8;    // marks stand in a 3 x 3 grid of 8-pixel steps
// Above scale 1 a highlighted mark stands on a chip the size of its step of the grid of marks,
// laid at that step's corner, and the cursor cell has a frame its own size; both pictures are
// empty at scale 1.
constexpr int32_t kMarkChipSize = kMarkPitch;
constexpr int32_t kCursorFrameSize = kCellSize;
constexpr int32_t kWrongMarkerOffset = -1;  // the 24 x 24 wrong-cell marker, one up and left
constexpr int32_t kWrongMarkerSize = 24;
constexpr int32_t kEntryZoomCentre = 29;  // the enlarged digit's centre inside its cell
constexpr int32_t kScratchSize = 50;      // the surface the enlarged digit is drawn on

constexpr int32_t cellLeft(int32_t x) { return kCellOrigin + kCellPitch * x; }
constexpr int32_t cellTop(int32_t y) { return kCellOrigin + kCellPitch * y; }

// A cell's tap area is its picture and the grid line to its left and above it, so the board's
// taps start one pixel before the first cell and end with the last one.
constexpr TapArea kBoardTap{kCellOrigin - 1, kCellOrigin - 1,
                            kCellOrigin + kCellPitch * 8 + kCellSize - 1,
                            kCellOrigin + kCellPitch * 8 + kCellSize - 1};
struct Cell {
    int32_t x, y;
};
// The cell (column, row) a tap inside kBoardTap falls on.
constexpr Cell cellAt(int32_t x, int32_t y) {
    return {(x - kBoardTap.left) / kCellPitch, (y - kBoardTap.top) / kCellPitch};
}
// The digit 0..8 whose place in the cell's 3 x 3 grid of marks was tapped, cut in kMarkPitch
// steps from the cell's corner (the marks stand kMarkOffset further in). The grid line left of
// a cell, which cellAt gives to that cell, reads as a fourth column: the first mark of the next
// row of marks, or beyond 8 in the last. The line above it reads as a fourth row, beyond 8.
// Before the first cell, division truncating toward zero puts the line on the first marks.
// The caller refuses whatever falls outside 0..8.
constexpr int32_t markAt(int32_t x, int32_t y) {
    return 3 * (((y - kCellOrigin) % kCellPitch) / kMarkPitch) +
           ((x - kCellOrigin) % kCellPitch) / kMarkPitch;
}

// The pause's veil covers the cells and the lines between them, and takes the board's taps;
// its word stands in the middle.
constexpr Rect kPauseVeil{kCellOrigin, kCellOrigin, kCellOrigin + kCellPitch * 8 + kCellSize,
                          kCellOrigin + kCellPitch * 8 + kCellSize};
constexpr TapArea kPauseVeilTap = kBoardTap;
constexpr int32_t kPausedTextCentre = (kPauseVeil.left + kPauseVeil.right) / 2;
constexpr int32_t kPausedTextTop = 112;

// The bottom bar.
constexpr int32_t kDigitBarLeft = 10;
constexpr int32_t kDigitBarTop = 272;
constexpr int32_t kDigitButtonPitch = 22;
constexpr int32_t kDigitButtonSize = 20;
constexpr int32_t kDigitButtons = 9;
// The digit bar's selection frame (digitChoiceFrame below) is red.
constexpr platform::Color kSelectionFrameColor = 0x0000FF;
constexpr int32_t kPencilLeft = 210, kPencilTop = 272, kPencilWidth = 26, kPencilHeight = 20;
constexpr int32_t kUndoLeft = 74, kUndoTop = 301;
constexpr int32_t kRedoLeft = 91, kRedoTop = 296;
constexpr int32_t kUndoRedoWidth = 22, kUndoRedoHeight = 15;
constexpr int32_t kClockLeft = 170, kClockTop = 298;
// The clock's text stays in the screen's corner from its top left, and a second that passes
// changes nothing else on the screen.
constexpr Rect kClockArea{kClockLeft, kClockTop, platform::kBackBufferWidth,
                          platform::kBackBufferHeight};
// A tap on the clock pauses the game.
constexpr TapArea kClockTap = tapAreaOf(kClockArea);
constexpr Rect kPencilPicture{kPencilLeft, kPencilTop, kPencilLeft + kPencilWidth,
                              kPencilTop + kPencilHeight};
constexpr Rect kUndoPicture{kUndoLeft, kUndoTop, kUndoLeft + kUndoRedoWidth,
                            kUndoTop + kUndoRedoHeight};
constexpr Rect kRedoPicture{kRedoLeft, kRedoTop, kRedoLeft + kUndoRedoWidth,
                            kRedoTop + kUndoRedoHeight};
// The pencil, Undo and Redo take the taps on their pictures; Undo and Redo overlap, and
// their shared pixels are Undo's.
constexpr TapArea kPencilTap = tapAreaOf(kPencilPicture);
constexpr TapArea kUndoTap = tapAreaOf(kUndoPicture);
constexpr TapArea kRedoTap = tapAreaOf(kRedoPicture);
// The digit bar takes the taps from its first button's left edge to the pencil, as tall as
// its buttons: a tap between two buttons counts for the left one, and one past the ninth
// button (digit 9 by the pitch) takes nothing.
constexpr TapArea kDigitBarTap{kDigitBarLeft, kDigitBarTop, kPencilLeft - 1,
                               kDigitBarTop + kDigitButtonSize - 1};
constexpr int32_t digitButtonAt(int32_t x) { return (x - kDigitBarLeft) / kDigitButtonPitch; }
// The frame around digit button k while the bar is active, one pixel to spare at zoom 0; it
// slides in from `zoom` pixels right and below.
constexpr Rect digitChoiceFrame(int32_t k, int32_t zoom) {
    return {kDigitBarLeft - 1 + kDigitButtonPitch * k + zoom, kDigitBarTop - 1 + zoom,
            kDigitBarLeft + 1 + kDigitButtonPitch * k + kDigitButtonSize + zoom,
            kDigitBarTop + 1 + kDigitButtonSize + zoom};
}

// The menu button and the main menu of ten rows, 14 pixels each, row k at 140 + 14k.
constexpr int32_t kMenuButtonLeft = 9, kMenuButtonTop = 295;
constexpr int32_t kMenuButtonWidth = 50, kMenuButtonHeight = 20;
constexpr int32_t kMainMenuLeft = 9, kMainMenuTop = 154;
constexpr int32_t kMainMenuWidth = 72, kMainMenuHeight = 142;
constexpr int32_t kMainMenuRowHeight = 14;
constexpr int32_t kMainMenuRows = 10;
constexpr Rect kMenuButtonPicture{kMenuButtonLeft, kMenuButtonTop,
                                  kMenuButtonLeft + kMenuButtonWidth,
                                  kMenuButtonTop + kMenuButtonHeight};
constexpr TapArea kMenuButtonTap = tapAreaOf(kMenuButtonPicture);
// The main column takes taps one pixel inside the picture's left and right edges. Its rows'
// tap ranges are as the game has always cut them, not the picture's 14-pixel steps: each lies
// within two pixels of the row it belongs to, and a tap in the column outside them closes the
// menu. "Exit" takes only the taps up to kExitRowTapRight; beside it nothing happens.
constexpr int32_t kMainColumnTapLeft = kMainMenuLeft + 1;
constexpr int32_t kMainColumnTapRight = kMainMenuLeft + kMainMenuWidth - 2;
struct RowTap {
    int32_t top, bottom;
};
inline constexpr RowTap kMainMenuRowTaps[kMainMenuRows] = {
    {155, 169}, {170, 183}, {184, 196}, {197, 209}, {210, 223},
    {224, 237}, {238, 250}, {251, 264}, {265, 278}, {282, 294},
};
constexpr int32_t kExitRowTapRight = 49;

// The submenus beside it: outline, background picture region and where it stands.
struct SubmenuFrame {
    Rect outline;
    int32_t backWidth, backHeight;            // menuBackImage region (0, 0, backWidth, backHeight)
    int32_t highlightWidth, highlightHeight;  // menuMaskImage region of the highlight strip
};
constexpr int32_t kSubmenuLeft = 80;
constexpr SubmenuFrame kLevelSubmenu{{80, 130, 160, 232}, 78, 100, 79, 18};
constexpr SubmenuFrame kEditSubmenu{{80, 150, 160, 247}, 78, 95, 79, 18};
// Options grew by two entries below the first two, so its frame is two steps taller.
constexpr SubmenuFrame kOptionsSubmenu{{80, 200, 170, 267}, 88, 65, 89, 20};
constexpr SubmenuFrame kThemesSubmenu{{80, 150, 160, 288}, 78, 136, 79, 16};
// A submenu takes the taps inside its outline's left, top and right lines, down to a bottom of
// its own: two pixels short of the outline for the levels, on it for Edit and Options, two
// pixels past it for the themes.
constexpr TapArea submenuTap(const SubmenuFrame& frame, int32_t bottom) {
    return {frame.outline.left + 1, frame.outline.top + 1, frame.outline.right - 1, bottom};
}
constexpr TapArea kLevelSubmenuTap = submenuTap(kLevelSubmenu, kLevelSubmenu.outline.bottom - 2);
constexpr TapArea kEditSubmenuTap = submenuTap(kEditSubmenu, kEditSubmenu.outline.bottom);
constexpr TapArea kOptionsSubmenuTap = submenuTap(kOptionsSubmenu, kOptionsSubmenu.outline.bottom);
constexpr TapArea kThemesSubmenuTap = submenuTap(kThemesSubmenu, kThemesSubmenu.outline.bottom + 2);
constexpr int32_t kMenuLineWidth = 68;
constexpr int32_t kTickWidth = 6, kTickHeight = 5;
// A submenu's entries, 15 pixels apart: entry i (from 1) has its text at
// (kSubmenuTextLeft, firstTextTop + 15(i - 1)) and its highlight strip at
// (kSubmenuLeft, highlightBase + 15i); a tick stands at kTickLeft, kTickDrop below its text.
constexpr int32_t kSubmenuTextLeft = 92;
constexpr int32_t kSubmenuEntryPitch = 15;
constexpr int32_t kTickLeft = 84, kTickDrop = 2;
struct SubmenuEntries {
    int32_t firstTextTop, highlightBase;
};
constexpr SubmenuEntries kLevelEntries{134, 115};
constexpr SubmenuEntries kEditEntries{155, 135};
constexpr SubmenuEntries kOptionsEntries{205, 185};
constexpr SubmenuEntries kThemesEntries{153, 135};
// The level submenu's sixth entry, "Create!Own", stands below a line of its own.
constexpr int32_t kMenuLineLeft = 81, kMenuLineTop = 210;
constexpr int32_t kCreateOwnTextTop = 215, kCreateOwnHighlightTop = 211;
// The submenus' entries by tap, in kSubmenuEntryPitch steps. The levels and the themes are cut
// from their first text's top (so the pixels above it count for the first entry) and the last
// entry takes the rest; the levels end at the line, whose two pixels below take nothing, and
// "Create!Own" takes the taps from kCreateOwnTapTop. Edit is cut from its tap area's top, and
// below its sixth entry a tap closes the menu. Options steps from kSoundEffectsTapTop, the pixels
// above it counting for the first entry.
constexpr int32_t kCreateOwnTapTop = kMenuLineTop + 3;
constexpr int32_t kSoundEffectsTapTop = 219;
constexpr int32_t entryAt(int32_t y, int32_t firstTop) {
    return (y - firstTop) / kSubmenuEntryPitch + 1;
}

// The steel blue of every dialog's and submenu's outline.
constexpr platform::Color kOutlineColor = 0x996633;

// The message box: panel, title, body, the highlight bar of the slot lists, and its buttons.
constexpr Rect kBoxOutline{21, 49, 223, 226};
constexpr int32_t kBoxBackLeft = 22, kBoxBackTop = 50;
constexpr int32_t kBoxBackWidth = 200, kBoxBackHeight = 175;
constexpr int32_t kBoxTitleLeft = 25, kBoxTitleTop = 52;
constexpr int32_t kBoxTextLeft = 30, kBoxTextTop = 75;
constexpr int32_t kBoxLineHeight = 11;
constexpr int32_t kListBarTop = 72;  // line i of the slot lists at kListBarTop + 11i
constexpr int32_t kListBarWidth = 200;
constexpr int32_t kButtonWidth = 32, kButtonHeight = 14;
constexpr int32_t kBoxButtonTop = 202;
constexpr int32_t kOkButtonLeft = 70;  // also Yes
constexpr int32_t kNoButtonLeft = 120;
constexpr int32_t kButtonLabelInset = 3;  // a label's top left corner is 3 right, 2 down
constexpr int32_t kButtonLabelDrop = 2;

// The best-time dialog and its on-screen keyboard of 37 keys, each 19 pixels square.
constexpr Rect kBestTimeOutline{21, 49, 230, 246};
constexpr int32_t kBestTimeBackWidth = 207, kBestTimeBackHeight = 195;
constexpr Rect kNameFieldOutline{60, 116, 170, 133};
constexpr int32_t kKeyboardLeft = 25, kKeyboardTop = 135;
constexpr int32_t kKeyboardWidth = 200, kKeyboardHeight = 110;
constexpr int32_t kKeySize = 19;
constexpr int32_t kKeyCount = 37;
constexpr int32_t kDeleteKey = 19;
// Key i types keyboardLayout[i] (W before V is how the keyboard has always read); the delete key
// "*" removes the last character instead.
inline constexpr char keyboardLayout[] = "1234567890ABCDEFGHI*JKLMNOPQRSTUWVXYZ";
struct KeyPosition {
    int32_t kx, ky;  // relative to the keyboard picture's top left corner
};
inline constexpr KeyPosition keyboardKeys[kKeyCount] = {
    {1, 2},    {20, 2},   {40, 2},   {60, 2},   {80, 2},   {100, 2}, {120, 2}, {140, 2},
    {160, 2},  {180, 2},  {1, 22},   {20, 22},  {40, 22},  {60, 22}, {80, 22}, {100, 22},
    {120, 22}, {140, 22}, {160, 22}, {180, 22}, {11, 42},  {31, 42}, {51, 42}, {70, 42},
    {90, 42},  {110, 42}, {130, 42}, {150, 42}, {170, 42}, {11, 62}, {31, 62}, {51, 62},
    {70, 62},  {90, 62},  {110, 62}, {130, 62}, {150, 62},
};
// The outline drawn round the selected key: 18 pixels square from the key's top left corner.
constexpr Rect keyOutline(int32_t key) {
    return {kKeyboardLeft + keyboardKeys[key].kx, kKeyboardTop + keyboardKeys[key].ky,
            kKeyboardLeft + keyboardKeys[key].kx + kKeySize - 1,
            kKeyboardTop + keyboardKeys[key].ky + kKeySize - 1};
}
constexpr int32_t kBestTimeButtonTop = 222;
constexpr int32_t kBestTimeOkLeft = 70, kBestTimeCloseLeft = 120;
// The buttons' tap ranges, inclusive: one pixel right of their pictures, "Close" a pixel wider.
constexpr int32_t kBestTimeOkTapLeft = 71, kBestTimeOkTapRight = 102;
constexpr int32_t kBestTimeCloseTapLeft = 121, kBestTimeCloseTapRight = 153;
constexpr int32_t kBestTimeButtonTapTop = 222, kBestTimeButtonTapBottom = 235;
// The dialog's texts.
constexpr int32_t kBestTimeLineTop = 72, kBestTimeSecondLineTop = 96;
constexpr int32_t kNameLabelLeft = 30, kNameLabelTop = 120;
constexpr int32_t kNameTextLeft = 65, kNameTextTop = 120;

// The statistics dialog's row of controls.
constexpr int32_t kStatsControlsTop = 202;
constexpr int32_t kStatsOkLeft = 40;
constexpr int32_t kStatsLeftArrowLeft = 105, kStatsRightArrowLeft = 180;
constexpr int32_t kArrowWidth = 7, kArrowHeight = 14;
constexpr int32_t kStatsLevelCentre = 145;
// The arrows' tap ranges, inclusive, a little wider than their pictures.
constexpr int32_t kStatsLeftArrowTapLeft = 103, kStatsLeftArrowTapRight = 112;
constexpr int32_t kStatsRightArrowTapLeft = 177, kStatsRightArrowTapRight = 187;

// The intro veil's line, at kIntroTextTop + introFade / 4.
constexpr int32_t kIntroTextLeft = 30, kIntroTextTop = 60;

}  // namespace ui::layout
