// SPDX-License-Identifier: MIT
// The assists' tints, conflict colours and underlines, and the pause's veil.
#include "ui/assists_draw.h"

#include "platform/draw.h"
#include "platform/font.h"
#include "ui/assists_look.h"
#include "ui/screen_layout.h"

namespace ui {
namespace {

using namespace layout;

// Paints the assists from the cell flags already worked out for the frame, taking colours from the
// current theme's look. The board drawing calls these functions between its own layers: tints
// before the digits, digit colours while the digits are drawn, underlines after them and the veil
// over all of these. Nothing here changes the game or the view, so a wrong highlight has its cause
// in the flags.
const AssistLook& lookOf(const DrawContext& context) {
    const int theme = context.game.shared.themeIndex;
    // An index outside the table, such as -1 or kThemeCount, falls back to the first look instead
    // of reading past the array.
    return assistLooks[theme >= 0 && theme < kThemeCount ? theme : 0];
}

bool isBoardShown(const DrawContext& context) {
    return context.shown.introFade == kIntroDone && !context.shown.assists.veiled;
}

}  // namespace

void drawSameDigitTints(const DrawContext& context) {
    const AssistView& assists = context.shown.assists;
    if (assists.sameDigit < 0 || !isBoardShown(context)) return;
    const platform::Color tint = lookOf(context).sameDigitTint;
    const int d = assists.sameDigit;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int cell = play::cellIndex(x, y);
            if (assists.litCell[cell]) {
                platform::fillRect(
                    context.screen(),
                    {cellLeft(x), cellTop(y), cellLeft(x) + kCellSize, cellTop(y) + kCellSize},
                    tint, kSameDigitOpacity);
            } else if (assists.litMark[cell]) {
                // The marks form a 3 by 3 grid in the cell: d = 5, the mark 6, lies in column 5 %
                // 3 = 2 and row 5 / 3 = 1. The same formula places the marks themselves, so the
                // two must change together.
                const int32_t left = cellLeft(x) + kMarkPitch * (d % 3);
                const int32_t top = cellTop(y) + kMarkPitch * (d / 3);
                platform::fillRect(context.screen(),
                                   {left, top, left + kMarkPitch, top + kMarkPitch}, tint,
                                   kSameDigitOpacity);
            }
        }
    }
}

platform::Color assistDigitColor(const DrawContext& context, int cell, platform::Color color) {
    // Unlike the tints and underlines, this doesn't wait for the intro to end, so a conflicting
    // digit already fades in with its conflict colour.
    return context.shown.assists.conflict[cell] ? lookOf(context).conflictColor : color;
}

void drawConflictLines(const DrawContext& context) {
    const AssistView& assists = context.shown.assists;
    if (!assists.anyConflict || !isBoardShown(context)) return;
    const platform::Color color = lookOf(context).conflictColor;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (!assists.conflict[play::cellIndex(x, y)]) continue;
            const int32_t left = cellLeft(x) + kConflictLineLeft;
            const int32_t top = cellTop(y) + kConflictLineTop;
            platform::fillRect(context.screen(),
                               {left, top, left + kConflictLineWidth, top + kConflictLineHeight},
                               color);
        }
    }
}

void drawPauseVeil(const DrawContext& context) {
    if (!context.shown.assists.veiled) return;
    // The bottom bar is drawn after the veil.
    platform::fillRect(context.screen(), kPauseVeil, kPauseVeilColor);
    platform::drawTextAlpha(context.screen(), kPausedTextCentre, kPausedTextTop,
                            context.images.introFont, kPausedText, platform::kDrawCenterX);
}

}  // namespace ui
