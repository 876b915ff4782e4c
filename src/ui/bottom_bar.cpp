// SPDX-License-Identifier: MIT
// The bottom bar, drawn after the board in its fixed order.
#include "ui/bottom_bar.h"

#include "platform/draw.h"
#include "platform/font.h"
#include "play/operations.h"
#include "ui/screen_layout.h"

namespace ui {
namespace {

using namespace layout;

// A button shown pressed for the frames its flash counter has left.
void drawFlashButton(platform::BackBuffer& screen, int32_t left, int32_t top,
                     const platform::Surface& up, const platform::Surface& down, bool pressed) {
    const platform::Rect region{0, 0, kUndoRedoWidth, kUndoRedoHeight};
    platform::blit(screen, left, top, pressed ? down : up, region, platform::kDrawColorKey);
}

// The nine buttons.
void drawDigitBar(const DrawContext& context) {
    for (int i = 0; i < kDigitButtons; ++i) {
        const bool available = isDigitAvailable(context.game, i);
        const int32_t left = kDigitButtonPitch * i;
        platform::blit(context.screen(), left + kDigitBarLeft, kDigitBarTop,
                       available ? context.images.numUpImage : context.images.numNoneImage,
                       {left, 0, left + kDigitButtonSize, kDigitButtonSize},
                       platform::kDrawColorKey);
    }
}

// The frame slides in from digitBarZoom pixels right of and below the chosen button.
void drawSelectionFrame(const DrawContext& context) {
    const ViewState& view = context.view;
    if (view.digitBarActive != 1) return;
    platform::drawRect(context.screen(), digitChoiceFrame(view.digitChoice, view.digitBarZoom),
                       kSelectionFrameColor);
}

}  // namespace

bool isDigitAvailable(const play::GameState& game, int i) {
    if (game.manualMarks == 1) return true;
    const char* board = game.engine.board;
    // The cursor always stands on the board; the check keeps a stray value from reading past it.
    if (game.cursorX < 0 || game.cursorX > 8 || game.cursorY < 0 || game.cursorY > 8) return false;
    const int cell = play::cellIndex(game.cursorX, game.cursorY);
    return board[cell] == ' ' && game.marks[cell * 9 + i] == 1;
}

void drawBottomBar(const DrawContext& context) {
    const play::GameState& game = context.game;
    const GameImages& images = context.images;
    platform::BackBuffer& screen = context.screen();
    drawFlashButton(screen, kUndoLeft, kUndoTop, images.undoUpImage, images.undoDownImage,
                    context.shown.undoPressed);
    drawFlashButton(screen, kRedoLeft, kRedoTop, images.redoUpImage, images.redoDownImage,
                    context.shown.redoPressed);
    drawDigitBar(context);
    drawSelectionFrame(context);
    platform::blit(screen, kPencilLeft, kPencilTop,
                   game.pencilMode == 1 ? images.pencilUpImage : images.pencilNoneImage,
                   {0, 0, kPencilWidth, kPencilHeight}, platform::kDrawColorKey);
    char clock[play::kTimeTextSize];
    platform::drawTextAlpha(screen, kClockLeft, kClockTop, images.clockFont,
                            play::formatTime(game.elapsedSeconds, clock), platform::kDrawOpaque);
}

}  // namespace ui
