// SPDX-License-Identifier: MIT
// The statistics dialog: the record of one level, and the arrows that step through the levels.
#include "ui/statistics_dialog.h"

#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "play/operations.h"
#include "play/statistics.h"
#include "ui/panel.h"
#include "ui/screen_layout.h"

namespace ui {
namespace {

// One level back (-1) or forward (+1), wrapping round the five; a statsLevel naming no level
// steps from the current game's.
void stepLevel(play::SharedState& shared, const play::GameState& game, int step) {
    const int32_t level = shared.statsLevel;
    const int32_t from = level >= 0 && level < play::kLevelCount ? level : game.level;
    // Adding kLevelCount keeps the sum from going negative: with five levels, back from 0 is (0 -
    // 1 + 5) % 5 = 4, and forward from 4 is 10 % 5 = 0.
    shared.statsLevel = (from + step + play::kLevelCount) % play::kLevelCount;
}

}  // namespace

void drawStatisticsDialog(const DrawContext& context) {
    using namespace layout;
    platform::BackBuffer& screen = context.screen();
    const GameImages& images = context.images;
    const play::SharedState& shared = context.game.shared;

    // The opaque panel comes first; everything after it is drawn on top.
    drawPanel(context, kBoxOutline, kBoxBackWidth, kBoxBackHeight);
    drawTitle(context, "Statistics");

    char text[play::kDialogTextSize];
    play::writeStatisticsText(context.game, text);  // the frame's step settled statsLevel
    platform::drawTextAlpha(screen, kBoxTextLeft, kBoxTextTop, images.dialogFont, text,
                            platform::kDrawOpaque);

    drawButton(context, kStatsOkLeft, kStatsControlsTop, "!OK");
    platform::blitAlpha(screen, kStatsLeftArrowLeft, kStatsControlsTop, images.leftArrowImage,
                        {0, 0, kArrowWidth, kArrowHeight});
    // The name is looked up without a range check, so statsLevel must name a level by now,
    // although OK leaves it at -1. The text is centred between the arrows, at the same height as
    // the OK label.
    platform::drawTextAlpha(screen, kStatsLevelCentre, kStatsControlsTop + kButtonLabelDrop,
                            images.captionFont, play::levelNames[shared.statsLevel],
                            platform::kDrawCenterX);
    platform::blitAlpha(screen, kStatsRightArrowLeft, kStatsControlsTop, images.rightArrowImage,
                        {0, 0, kArrowWidth, kArrowHeight});
}

// The arrow keys change only statsLevel; the text and the level name follow when the dialog is
// next drawn from it.
void handleStatisticsKey(ScreenContext& context, int code) {
    play::GameState& game = context.game;
    play::SharedState& shared = context.game.shared;
    switch (code) {
    case platform::kKeyLeft: stepLevel(shared, game, -1); break;
    case platform::kKeyRight: stepLevel(shared, game, +1); break;
    case platform::kKeySelect:
    case platform::kKeyBack:
        play::closeDialog(game);  // statsLevel stays: the dialog reopens on the level shown last
        break;
    default: break;
    }
}

// The three areas lie apart, at x 40..71, 103..112 and 177..187, so the order of the tests does
// not matter. A tap outside them changes nothing and leaves the dialog open.
void handleStatisticsTap(ScreenContext& context, int x, int y) {
    using namespace layout;
    play::GameState& game = context.game;
    play::SharedState& shared = context.game.shared;
    // One pair of rows, 202..215, serves the button and both arrows, as all three pictures are 14
    // pixels tall; the -1 makes the bottom inclusive for isInside.
    const int top = kStatsControlsTop, bottom = kStatsControlsTop + kButtonHeight - 1;
    if (isInside(x, y, kStatsOkLeft, top, kStatsOkLeft + kButtonWidth - 1, bottom)) {
        // Unlike closing by key, OK drops the level shown: -1 names none, so stepLevel would start
        // from the game's own level while it stands.
        shared.statsLevel = -1;
        play::closeDialog(game);
    } else if (isInside(x, y, kStatsLeftArrowTapLeft, top, kStatsLeftArrowTapRight, bottom)) {
        stepLevel(shared, game, -1);
    } else if (isInside(x, y, kStatsRightArrowTapLeft, top, kStatsRightArrowTapRight, bottom)) {
        stepLevel(shared, game, +1);
    }
}

}  // namespace ui
