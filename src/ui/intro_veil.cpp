// The white veil over a new or resumed game, and the line it shows while it clears.
#include "platform/draw.h"
#include "platform/font.h"
#include "ui/board_view.h"

namespace ui {

// The veil thins over 24 frames while the line moves down from y = 62 to y = 124; it covers the
// menu too, and only a dialog is drawn over it.
void drawIntroVeil(ScreenContext& context) {
    play::ViewState& view = context.game.view;
    if (view.introFade >= 256) return;
    platform::fillRect(context.screen(),
                       {0, 0, platform::kBackBufferWidth, platform::kBackBufferHeight}, 0xFFFFFF,
                       255 - view.introFade);
    view.introFade = static_cast<int16_t>(view.introFade + 11 >= 256 ? 256 : view.introFade + 11);
    platform::drawTextAlpha(context.screen(), 30, view.introFade / 4 + 60, context.images.introFont,
                            context.game.shared.introText, platform::kDrawOpaque);
}

}  // namespace ui
