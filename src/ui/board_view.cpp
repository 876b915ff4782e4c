// SPDX-License-Identifier: MIT
// The board: cursor highlight, cells, wrong-cell marker, then the bottom bar.
#include "ui/board_view.h"

#include "platform/draw.h"
#include "platform/font.h"
#include "play/operations.h"
#include "ui/assists_draw.h"
#include "ui/board_inks.h"
#include "ui/bottom_bar.h"
#include "ui/intro_variants.h"
#include "ui/screen_layout.h"

namespace ui {
namespace {

using namespace layout;

constexpr uint32_t kTinted = platform::kDrawColorKey | platform::kDrawTint;

platform::Rect cellArea(int x, int y) {
    return {cellLeft(x), cellTop(y), cellLeft(x) + kCellSize, cellTop(y) + kCellSize};
}

// The highlight fades in whenever cursorFade has been set back to 0.
void drawCursor(const DrawContext& context) {
    const play::GameState& game = context.game;
    platform::fillRect(context.screen(), cellArea(game.cursorX, game.cursorY),
                       context.theme.cursorColor, context.shown.cursorFade);
}

// A digit just entered, drawn on the scratch surface and laid on the board scaled about a
// centre 25 pixels right of and below the digit's corner, so it shrinks onto its place.
// The scratch copy already has the digit's colour; tinting it again would darken every
// colour that is not at full brightness, so it is laid on colour-keyed only.
void drawEnteringDigit(const DrawContext& context, int x, int y, const char* text,
                       platform::Color color, int16_t anim) {
    platform::Surface& scratch = context.scratch;
    platform::clearSurface(scratch, 0);
    platform::drawText(scratch, 0, 0, context.images.digitFont, text, kTinted, color);
    const int32_t scale = 65536 + 160 * anim;
    platform::blitScaled(context.screen(), cellLeft(x) + kEntryZoomCentre,
                         cellTop(y) + kEntryZoomCentre, scratch, {0, 0, kScratchSize, kScratchSize},
                         scale, platform::kDrawColorKey);
}

void drawDigit(const DrawContext& context, int x, int y, const char* text) {
    const play::GameState& game = context.game;
    const int cell = play::cellIndex(x, y);
    const bool playerDigit = game.editable[cell] == 1 && game.ownGiven[cell] == 0;
    const platform::Color color = assistDigitColor(
        context, cell, playerDigit ? context.theme.playerColor : context.theme.givenColor);
    if (context.shown.introFade < kIntroDone) {
        drawIntroDigit(context, x, y, text, color, playerDigit);
    } else if (context.shown.entryAnim[cell] != 0) {
        drawEnteringDigit(context, x, y, text, color, context.shown.entryAnim[cell]);
    } else {
        platform::drawText(context.screen(), cellLeft(x) + kDigitOffset, cellTop(y) + kDigitOffset,
                           context.images.digitFont, text, kTinted, color);
    }
}

// Mark d (0..8) of cell (x, y) as it stands once the intro is over: on its chip when
// highlighted, inside its halo. Chip and halo are empty at scale 1, where the mark's colour and
// its shadow are enough.
void drawMark(const DrawContext& context, int x, int y, int d, const char* text, bool highlighted) {
    const int32_t stepLeft = cellLeft(x) + kMarkPitch * (d % 3);
    const int32_t stepTop = cellTop(y) + kMarkPitch * (d / 3);
    const platform::Color color =
        highlighted ? context.theme.markHighlightColor : context.theme.markColor;
    if (highlighted)
        platform::blit(context.screen(), stepLeft, stepTop, context.images.markChipImage,
                       {0, 0, kMarkChipSize, kMarkChipSize}, kTinted, markChipTint(context.theme));
    platform::drawText(context.screen(), stepLeft + kMarkOffset, stepTop + kMarkOffset,
                       context.images.markHaloFont, text, kTinted, markHaloColor(color));
    platform::drawText(context.screen(), stepLeft + kMarkOffset, stepTop + kMarkOffset,
                       context.images.markFont, text, kTinted, color);
}

void drawMarks(const DrawContext& context, int x, int y) {
    const play::GameState& game = context.game;
    const int first = play::cellIndex(x, y) * 9;
    for (int d = 0; d < 9; ++d) {
        if (game.marks[first + d] != 1) continue;
        const char text[2] = {static_cast<char>('1' + d), 0};
        const bool highlighted = game.markHighlight[first + d] == 1;
        if (context.shown.introFade < kIntroDone) {
            drawIntroMark(context, x, y, d, text,
                          highlighted ? context.theme.markHighlightColor : context.theme.markColor);
        } else {
            drawMark(context, x, y, d, text, highlighted);
        }
    }
}

// The cursor cell's frame, over the marks of its edge so it is never broken; empty at scale 1.
void drawCursorFrame(const DrawContext& context) {
    const play::GameState& game = context.game;
    platform::blit(context.screen(), cellLeft(game.cursorX), cellTop(game.cursorY),
                   context.images.cursorFrameImage, {0, 0, kCursorFrameSize, kCursorFrameSize},
                   kTinted, cursorFrameColor(context.theme));
}

// Column by column; the shown solution replaces the board, so no marks show then.
void drawCells(const DrawContext& context) {
    const play::GameState& game = context.game;
    const char* board = context.game.engine.board;
    const int32_t* solution = context.game.engine.solution;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int cell = play::cellIndex(x, y);
            const char text[2] = {
                game.solutionShown == 1 ? static_cast<char>('0' + solution[cell]) : board[cell], 0};
            if (text[0] == ' ') drawMarks(context, x, y);
            else drawDigit(context, x, y, text);
        }
    }
}

// The marker of the cell Hints found.
void drawWrongMarker(const DrawContext& context) {
    const ViewState& view = context.view;
    if (!context.shown.wrongMarker) return;
    platform::blitAlpha(context.screen(), cellLeft(view.wrongX) + kWrongMarkerOffset,
                        cellTop(view.wrongY) + kWrongMarkerOffset, context.images.wrongImage,
                        {0, 0, kWrongMarkerSize, kWrongMarkerSize});
}

}  // namespace

void drawBoard(const DrawContext& context) {
    if (context.shown.introFade == kIntroDone) drawCursor(context);
    drawSameDigitTints(context);
    drawCells(context);
    drawConflictLines(context);
    if (context.shown.introFade == kIntroDone) drawCursorFrame(context);
    drawWrongMarker(context);
    drawPauseVeil(context);
    drawBottomBar(context);
}

}  // namespace ui
