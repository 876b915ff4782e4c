// SPDX-License-Identifier: MIT
// The statistics dialog: stepping through the levels by key and tap, closing it, and its frame
// and centred level name on screen.
#include <cstring>

#include "platform/font.h"
#include "play/dialog_list.h"
#include "screen_fixture.h"

namespace {

// Shows the statistics dialog in a started game by writing its level and id into the shared state,
// then sends a key or tap and reads the same two fields back. Levels run from 0 to 4 and wrap at
// both ends. A level of -1 is replaced by the current game's when the dialog is shown; OK puts -1
// back on closing, while Select and Back keep the level reached. The last test checks the drawing
// against the dialog's background image.
class StatisticsDialogTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        startGame();
    }
    // The dialog shown on `statsLevel` (-1: the current game's level).
    void openOn(int32_t statsLevel) {
        game().shared.statsLevel = statsLevel;
        game().shared.DialogId = play::kStatisticsDialog;
        frames();
    }
};

struct Control {
    const char* name;
    int key;  // 0: a tap at (x, y) instead
    int x, y;
    int32_t from;
    int32_t level;  // statsLevel afterwards
    bool closes;
};

// Taps lie in pairs on either side of an edge: x 71 is still OK and 72 is not, and y 215 still
// hits an arrow while 216 misses.
const Control controls[] = {
    {"Left", platform::kKeyLeft, 0, 0, 2, 1, false},
    {"Left wraps", platform::kKeyLeft, 0, 0, 0, 4, false},
    {"Right", platform::kKeyRight, 0, 0, 3, 4, false},
    {"Right wraps", platform::kKeyRight, 0, 0, 4, 0, false},
    {"Select keeps the level", platform::kKeySelect, 0, 0, 3, 3, true},
    {"Back keeps the level", platform::kKeyBack, 0, 0, 2, 2, true},
    {"Up does nothing", platform::kKeyUp, 0, 0, 2, 2, false},
    {"application key 1 does nothing", platform::kKeyApp1, 0, 0, 2, 2, false},
    {"OK resets the level", 0, 40, 202, 3, -1, true},
    {"OK's far corner", 0, 71, 215, 3, -1, true},
    {"right of OK", 0, 72, 208, 3, 3, false},
    {"left arrow wraps", 0, 103, 202, 0, 4, false},
    {"left arrow's far corner", 0, 112, 215, 2, 1, false},
    {"right of the left arrow", 0, 113, 208, 2, 2, false},
    {"below the arrows", 0, 110, 216, 2, 2, false},
    {"right arrow wraps", 0, 177, 202, 4, 0, false},
    {"right arrow's far corner", 0, 187, 215, 1, 2, false},
    {"left of the right arrow", 0, 176, 208, 1, 1, false},
    {"the level name", 0, 145, 208, 1, 1, false},
};

TEST_F(StatisticsDialogTest, KeysAndTapsStepTheLevelWithWrapAndClose) {
    for (const Control& control : controls) {
        SCOPED_TRACE(control.name);
        openOn(control.from);
        if (control.key != 0) key(control.key);
        else tap(control.x, control.y);
        EXPECT_EQ(game().shared.statsLevel, control.level);
        EXPECT_EQ(game().shared.DialogId, control.closes ? 0 : play::kStatisticsDialog);
    }
}

TEST_F(StatisticsDialogTest, OpensOnTheCurrentLevelAndReopensOnTheLevelShownLast) {
    openOn(-1);
    EXPECT_EQ(game().shared.statsLevel, game().level);
    key(platform::kKeyRight);
    key(platform::kKeyBack);
    // statsLevel is deliberately not written here, so the dialog has to show what Back left
    // behind.
    game().shared.DialogId = play::kStatisticsDialog;
    frames();
    // Holds while the started game is not on the last level, from which Right would wrap to 0.
    EXPECT_EQ(game().shared.statsLevel, game().level + 1);
}

TEST_F(StatisticsDialogTest, DrawsItsOutlineAndCentresTheLevelNameBetweenTheArrows) {
    for (int32_t level = 0; level < play::kLevelCount; ++level) {
        SCOPED_TRACE(play::levelNames[level]);
        openOn(level);
        const ui::GameImages& images = gameApp().images;
        const platform::Surface& back = images.dialogBackImage;
        ASSERT_GE(back.width, 200);
        EXPECT_TRUE(isOutlined({21, 49, 223, 226}, 0x996633));
        // Between the arrows only the name's own columns differ from the dialog's back.
        const int32_t width = platform::lineWidth(images.captionFont.font, play::levelNames[level]);
        // The name is centred on x 145: a width of 41 starts at 145 - 20 = 125.
        const int32_t left = 145 - width / 2;
        int drawn = 0, astray = 0;
        for (int y = 204; y < 204 + images.captionFont.font.lineHeight; ++y) {
            for (int x = 112; x < 180; ++x) {
                // The background image's corner lies at (22, 50) on screen, so screen pixel (112,
                // 204) is compared with its column 90, row 154.
                const size_t under = size_t(y - 50) * size_t(back.width) + size_t(x - 22);
                if (pixel(x, y) == back.pixels[under]) continue;
                (x >= left && x < left + width ? drawn : astray) += 1;
            }
        }
        // Without this check a name that was never drawn would pass, since nothing would be astray
        // either.
        EXPECT_GT(drawn, 0);
        EXPECT_EQ(astray, 0);
    }
}

}  // namespace
