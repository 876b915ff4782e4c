// Drawing the message box and finding its buttons.
#include "ui/message_box.h"

#include "platform/draw.h"
#include "platform/font.h"
#include "play/dialogs.h"
#include "ui/screen_layout.h"

namespace ui {
namespace {

using namespace layout;

constexpr platform::Color kOutlineColor = 0x996633;
constexpr const char* kProductTitle = "Morvane";

void drawButton(ScreenContext& context, int32_t left, const char* label) {
    GameImages& images = context.images;
    platform::blitAlpha(context.screen(), left, kBoxButtonTop, images.buttonUpImage,
                        {0, 0, kButtonWidth, kButtonHeight});
    platform::drawTextAlpha(context.screen(), left + kButtonLabelInset,
                            kBoxButtonTop + kButtonLabelDrop, images.captionFont, label,
                            platform::kDrawOpaque);
}

// Inclusive hit ranges: the 32 x 14 picture of the button.
bool isOnButton(int32_t left, int x, int y) {
    return x >= left && x < left + kButtonWidth && y >= kBoxButtonTop &&
           y < kBoxButtonTop + kButtonHeight;
}

}  // namespace

void drawMessageBox(ScreenContext& context, const char* text, const char* title,
                    BoxButtons buttons) {
    platform::BackBuffer& screen = context.screen();
    GameImages& images = context.images;
    const play::SharedState& shared = context.game.shared;

    platform::drawRect(screen, kBoxOutline, kOutlineColor);
    platform::blit(screen, kBoxBackLeft, kBoxBackTop, images.dialogBackImage,
                   {0, 0, kBoxBackWidth, kBoxBackHeight}, platform::kDrawOpaque);
    if (shared.DialogId == play::kSaveList || shared.DialogId == play::kLoadList) {
        const int32_t barTop = kListBarTop + kBoxLineHeight * context.game.view.slotIndex;
        platform::blit(screen, kBoxBackLeft, barTop,
                       images.menuMaskImage, {0, 0, kListBarWidth, kBoxLineHeight},
                       platform::kDrawColorKey);
    }
    platform::drawTextAlpha(screen, kBoxTitleLeft, kBoxTitleTop, images.captionFont,
                            title != nullptr ? title : kProductTitle, platform::kDrawOpaque);
    platform::drawTextAlpha(screen, kBoxTextLeft, kBoxTextTop, images.dialogFont, text,
                            platform::kDrawOpaque);
    if (buttons == BoxButtons::Ok) {
        drawButton(context, kOkButtonLeft, "!OK");
    } else {
        drawButton(context, kOkButtonLeft, "Yes");
        drawButton(context, kNoButtonLeft, "!No");
    }
}

BoxButton buttonAt(BoxButtons buttons, int x, int y) {
    if (isOnButton(kOkButtonLeft, x, y)) return BoxButton::Yes;
    if (buttons == BoxButtons::YesNo && isOnButton(kNoButtonLeft, x, y)) return BoxButton::No;
    return BoxButton::None;
}

}  // namespace ui
