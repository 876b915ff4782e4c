// SPDX-License-Identifier: MIT
// Drawing the message box and finding its buttons.
#include "ui/message_box.h"

#include "platform/draw.h"
#include "platform/font.h"
#include "play/dialog_list.h"
#include "ui/panel.h"
#include "ui/screen_layout.h"

namespace ui {
namespace {

using namespace layout;

// Draws the box in layers, panel first and buttons last, and tells which button a tap hits.
// Drawing and tapping share the same button positions from the layout, so the caller must pass
// buttonAt the same BoxButtons it drew with.
constexpr const char* kProductTitle = "Morvane";

// The 32 x 14 picture of the button.
bool isOnButton(int32_t left, int x, int y) {
    // isInside counts its far edges as inside, hence the - 1: a button 32 pixels wide takes left
    // to left + 31.
    return isInside(x, y, left, kBoxButtonTop, left + kButtonWidth - 1,
                    kBoxButtonTop + kButtonHeight - 1);
}

}  // namespace

void drawMessageBox(const DrawContext& context, const char* text, const char* title,
                    BoxButtons buttons) {
    platform::BackBuffer& screen = context.screen();
    const GameImages& images = context.images;
    const play::SharedState& shared = context.game.shared;

    drawPanel(context, kBoxOutline, kBoxBackWidth, kBoxBackHeight);
    if (shared.DialogId == play::kSaveList || shared.DialogId == play::kLoadList) {
        // slotIndex counts from 0, so slot 2 puts the bar two lines below the first. The bar goes
        // down before the text, which would otherwise be covered.
        const int32_t barTop = kListBarTop + kBoxLineHeight * context.view.slotIndex;
        platform::blit(screen, kBoxBackLeft, barTop, images.menuMaskImage,
                       {0, 0, kListBarWidth, kBoxLineHeight}, platform::kDrawColorKey);
    }
    drawTitle(context, title != nullptr ? title : kProductTitle);
    platform::drawTextAlpha(screen, kBoxTextLeft, kBoxTextTop, images.dialogFont, text,
                            platform::kDrawOpaque);
    if (buttons == BoxButtons::Ok) {
        drawButton(context, kOkButtonLeft, kBoxButtonTop, "!OK");
    } else {
        drawButton(context, kOkButtonLeft, kBoxButtonTop, "Yes");
        drawButton(context, kNoButtonLeft, kBoxButtonTop, "!No");
    }
}

// OK and Yes stand at the same place, so a tap on OK is reported as Yes. The place of No counts
// only in a Yes/No box.
BoxButton buttonAt(BoxButtons buttons, int x, int y) {
    if (isOnButton(kOkButtonLeft, x, y)) return BoxButton::Yes;
    if (buttons == BoxButtons::YesNo && isOnButton(kNoButtonLeft, x, y)) return BoxButton::No;
    return BoxButton::None;
}

}  // namespace ui
