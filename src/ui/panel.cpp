// SPDX-License-Identifier: MIT
// The pieces the message boxes, the statistics dialog and the best-time dialog share.
#include "ui/panel.h"

#include "platform/draw.h"
#include "platform/font.h"

namespace ui {

using namespace layout;

// Callers draw this before their title, text and buttons, because the opaque picture would cover
// whatever lay beneath it. The picture should be two pixels smaller than the outline each way:
// kBoxOutline spans 202 x 177, so a 200 x 175 picture set one pixel in leaves a one-pixel border.
void drawPanel(const DrawContext& context, const platform::Rect& outline, int32_t backWidth,
               int32_t backHeight) {
    platform::drawRect(context.screen(), outline, kOutlineColor);
    platform::blit(context.screen(), kBoxBackLeft, kBoxBackTop, context.images.dialogBackImage,
                   {0, 0, backWidth, backHeight}, platform::kDrawOpaque);
}

void drawTitle(const DrawContext& context, const char* title) {
    platform::drawTextAlpha(context.screen(), kBoxTitleLeft, kBoxTitleTop,
                            context.images.captionFont, title, platform::kDrawOpaque);
}

void drawButton(const DrawContext& context, int32_t left, int32_t top, const char* label) {
    platform::blitAlpha(context.screen(), left, top, context.images.buttonUpImage,
                        {0, 0, kButtonWidth, kButtonHeight});
    // Drawn after the picture so that it lies on top; a button at (40, 202) has its label at (43,
    // 204).
    platform::drawTextAlpha(context.screen(), left + kButtonLabelInset, top + kButtonLabelDrop,
                            context.images.captionFont, label, platform::kDrawOpaque);
}

}  // namespace ui
