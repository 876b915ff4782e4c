// SPDX-License-Identifier: MIT
// The white veil over a new or resumed game and the line it shows while it clears, and the
// notice that stands on the screen while a new game is generated.
#include "platform/draw.h"
#include "platform/font.h"
#include "play/operations.h"
#include "ui/board_view.h"
#include "ui/screen_layout.h"

namespace ui {

using namespace layout;

constexpr platform::Color kWhite = 0xFFFFFF;

// The veil thins over 24 frames while the line moves down from y = 62 to y = 124; it covers the
// menu too, and only a dialog is drawn over it.
void drawIntroVeil(const DrawContext& context) {
    const ShownFrame& shown = context.shown;
    if (shown.introFade >= kIntroDone) return;
    platform::fillRect(context.screen(),
                       {0, 0, platform::kBackBufferWidth, platform::kBackBufferHeight}, kWhite,
                       255 - shown.introFade);
    platform::drawTextAlpha(context.screen(), kIntroTextLeft,
                            shown.introTextFade / 4 + kIntroTextTop, context.images.introFont,
                            context.game.shared.introText, platform::kDrawOpaque);
}

// The line stands where the veil's line starts; an own puzzle's empty grid gets white alone.
void drawNewGameNotice(const DrawContext& context) {
    const play::GameState& game = context.game;
    if (context.view.newGameNotice == 0) return;
    platform::clearSurface(context.screen(), kWhite);
    if (game.ownPuzzle == 0)
        platform::drawTextAlpha(context.screen(), kIntroTextLeft, kIntroTextTop,
                                context.images.introFont, play::kCreatingNewGameText, 0);
}

}  // namespace ui
