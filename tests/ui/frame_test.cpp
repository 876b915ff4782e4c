// SPDX-License-Identifier: MIT
// The frame of the game screen: a new game when one is due, the intro, and the clock.
#include "screen_fixture.h"

namespace {

TEST_F(ScreenTest, TheFirstRunningFrameDealsAGameAndTheVeilClearsOver24Frames) {
    frames(kStartFrames + 1);
    EXPECT_EQ(game().gameReady, 1);
    EXPECT_EQ(view().introFade, 11);
    frames(kIntroFrames - 1);
    EXPECT_EQ(view().introFade, 256);
}

}  // namespace
