// SPDX-License-Identifier: MIT
// The intro variants: sliding in from two sides, falling and rising, flickering greys, and
// covers that open row by row. l is introFade, 0 to 253 on these frames; every formula gives
// the normal position at l = kIntroDone.
#include "ui/intro_variants.h"

#include "platform/draw.h"
#include "platform/font.h"
#include "ui/board_inks.h"

namespace ui {
namespace {

// Draws the board's digits and marks while the intro runs, in one of four styles. The puzzle seed
// alone picks the style, so digits and marks, which both ask introVariant, agree on it in every
// frame. Positions and covers are worked out afresh from introFade, and the flickering greys are
// read from the shown frame, so nothing is stored here.
constexpr uint32_t kTinted = platform::kDrawColorKey | platform::kDrawTint;

// A mark inside its halo, as on the board after the intro; the halo is empty at scale 1.
void drawHaloedMark(const DrawContext& context, int32_t left, int32_t top, const char* text,
                    platform::Color color) {
    // The halo goes first; drawn after the mark, it would paint over it.
    platform::drawText(context.screen(), left, top, context.images.markHaloFont, text, kTinted,
                       markHaloColor(color));
    platform::drawText(context.screen(), left, top, context.images.markFont, text, kTinted, color);
}

}  // namespace

int introVariant(uint32_t puzzleSeed) {
    // The signed cast makes seeds from 0x80000000 up negative, so the remainder runs from -3 to 3:
    // 0xFFFFFFFF gives -1, which becomes the covers.
    const int remainder = static_cast<int32_t>(puzzleSeed) % 4;
    return remainder < 0 ? kIntroCovers : remainder;
}

void drawIntroDigit(const DrawContext& context, int x, int y, const char* text,
                    platform::Color color, bool playerDigit) {
    platform::BackBuffer& screen = context.screen();
    const platform::Surface& font = context.images.digitFont;
    const int l = context.shown.introFade;
    const int X = 25 * x, Y = 25 * y;
    switch (introVariant(context.game.puzzleSeed)) {
    case kIntroSlide:
        // Even columns come from the upper left, odd ones from the lower right: at l = 0 they are
        // 256 pixels off on both axes.
        if (x % 2 == 0)
            platform::drawText(screen, X + l - 241, Y + l - 241, font, text, kTinted, color);
        else platform::drawText(screen, X - l + 271, Y - l + 271, font, text, kTinted, color);
        break;
    case kIntroFall:
        if (playerDigit)
            platform::drawText(screen, X + 15, Y + l - 241, font, text, kTinted, color);
        else platform::drawText(screen, X + 15, Y - l + 271, font, text, kTinted, color);
        break;
    case kIntroFlicker:
        platform::drawText(screen, X + 15, Y + 15, font, text, kTinted,
                           context.shown.digitGrey[play::cellIndex(x, y)]);
        break;
    default:
        platform::drawText(screen, X + 15, Y + 15, font, text, kTinted, color);
        // Cell (0, 0) opens at l = 12 and cell (8, 8) at 252, just before the last intro frame.
        // The cover has the digit's own colour, hiding it completely.
        if (12 + 3 * x + 27 * y > l)
            platform::fillRect(screen, {X + 15, Y + 15, X + 32, Y + 32}, color);
        break;
    }
}

void drawIntroMark(const DrawContext& context, int x, int y, int d, const char* text,
                   platform::Color color) {
    const int l = context.shown.introFade;
    // d = 5 lands in column 2, row 1 of the cell's grid, at offset (28, 20).
    const int mx = 25 * x + 8 * (d % 3) + 12, my = 25 * y + 8 * (d / 3) + 12;
    switch (introVariant(context.game.puzzleSeed)) {
    case kIntroSlide:
        if (d % 2 == 0) drawHaloedMark(context, mx + l - kIntroDone, my, text, color);
        else drawHaloedMark(context, mx - l + kIntroDone, my, text, color);
        break;
    case kIntroFall: drawHaloedMark(context, mx, my + l - kIntroDone, text, color); break;
    case kIntroFlicker:
        drawHaloedMark(context, mx, my, text,
                       context.shown.markGrey[play::cellIndex(x, y) * 9 + d]);
        break;
    default:
        drawHaloedMark(context, mx, my, text, color);
        // The whole division opens marks three at a time: in cell (0, 0), d = 0..2 at l = 13, d =
        // 3..5 at 14.
        if ((39 + 9 * x + 81 * y + d) / 3 > l)
            platform::fillRect(context.screen(), {mx, my, mx + 6, my + 6}, color);
        break;
    }
}

}  // namespace ui
