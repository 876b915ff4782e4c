// The statistics dialog: the record of one level, and the arrows that step through the levels.
#include "ui/statistics_dialog.h"

#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "play/operations.h"
#include "play/statistics.h"
#include "ui/screen_layout.h"

namespace ui {
namespace {

constexpr platform::Color kOutlineColor = 0x996633;

// One level back (-1) or forward (+1), wrapping round the five; a statsLevel naming no level
// steps from the current game's.
void stepLevel(play::SharedState& shared, const play::GameState& game, int step) {
    const int32_t level = shared.statsLevel;
    const int32_t from = level >= 0 && level < play::kLevelCount ? level : game.level;
    shared.statsLevel = (from + step + play::kLevelCount) % play::kLevelCount;
}

bool isInside(int x, int y, int left, int right, int top, int bottom) {
    return x >= left && x <= right && y >= top && y <= bottom;
}

}  // namespace

void drawStatisticsDialog(ScreenContext& context) {
    using namespace layout;
    platform::BackBuffer& screen = context.screen();
    GameImages& images = context.images;
    play::SharedState& shared = context.game.shared;
    // A level outside the five would index past the records; the current game's is shown.
    if (shared.statsLevel < -1 || shared.statsLevel >= play::kLevelCount) shared.statsLevel = -1;

    platform::drawRect(screen, kBoxOutline, kOutlineColor);
    platform::blit(screen, kBoxBackLeft, kBoxBackTop, images.dialogBackImage,
                   {0, 0, kBoxBackWidth, kBoxBackHeight}, platform::kDrawOpaque);
    platform::drawTextAlpha(screen, kBoxTitleLeft, kBoxTitleTop, images.captionFont, "Statistics",
                            platform::kDrawOpaque);

    char text[play::kDialogTextSize];
    play::buildStatisticsText(context.game, text);  // turns a statsLevel of -1 into the level
    platform::drawTextAlpha(screen, kBoxTextLeft, kBoxTextTop, images.dialogFont, text,
                            platform::kDrawOpaque);

    platform::blitAlpha(screen, kStatsOkLeft, kStatsControlsTop, images.buttonUpImage,
                        {0, 0, kButtonWidth, kButtonHeight});
    platform::drawTextAlpha(screen, kStatsOkLeft + kButtonLabelInset,
                            kStatsControlsTop + kButtonLabelDrop, images.captionFont, "!OK",
                            platform::kDrawOpaque);
    platform::blitAlpha(screen, kStatsLeftArrowLeft, kStatsControlsTop, images.leftArrowImage,
                        {0, 0, kArrowWidth, kArrowHeight});
    platform::drawTextAlpha(screen, kStatsLevelCentre, kStatsControlsTop + kButtonLabelDrop,
                            images.captionFont, play::levelNames[shared.statsLevel],
                            platform::kDrawCenterX);
    platform::blitAlpha(screen, kStatsRightArrowLeft, kStatsControlsTop, images.rightArrowImage,
                        {0, 0, kArrowWidth, kArrowHeight});
}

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

void handleStatisticsTap(ScreenContext& context, int x, int y) {
    using namespace layout;
    play::GameState& game = context.game;
    play::SharedState& shared = context.game.shared;
    const int top = kStatsControlsTop, bottom = kStatsControlsTop + kButtonHeight - 1;
    if (isInside(x, y, kStatsOkLeft, kStatsOkLeft + kButtonWidth - 1, top, bottom)) {
        shared.statsLevel = -1;
        play::closeDialog(game);
    } else if (isInside(x, y, kStatsLeftArrowTapLeft, kStatsLeftArrowTapRight, top, bottom)) {
        stepLevel(shared, game, -1);
    } else if (isInside(x, y, kStatsRightArrowTapLeft, kStatsRightArrowTapRight, top, bottom)) {
        stepLevel(shared, game, +1);
    }
}

}  // namespace ui
