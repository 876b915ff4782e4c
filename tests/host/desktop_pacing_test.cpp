// SPDX-License-Identifier: MIT
// The desktop's frame pacing and its present-only-what-changed filter, as arithmetic.
#include <gtest/gtest.h>

#include "host/sdl/pacing.h"
#include "host/sdl/present_filter.h"
#include "platform/draw.h"

namespace {

TEST(DesktopPacing, FramesStartAtLeastOnePeriodApartAndSleepAtLeastOneMillisecond) {
    desktop::FramePacer pacer(30, true, 0);
    EXPECT_EQ(pacer.period(), 33334u) << "rounded up: never more than 30 frames a second";
    struct Step {
        uint64_t frameEnd;
        uint64_t sleep;
    };
    const Step steps[] = {
        {5000, 28334},          // a quick frame: sleep until the next start, 33334
        {33334 + 33000, 1000},  // 334 us left: the 1 ms minimum, the next start at 67334
        {68334 + 40000, 1000},  // a frame longer than a period: no burst to catch up
        {109334 + 100, 33234},  // a period after the start that followed the late frame
    };
    for (const Step& step : steps)
        EXPECT_EQ(pacer.sleepAfterFrame(step.frameEnd), step.sleep) << step.frameEnd;
}

TEST(DesktopPacing, ThirtyFramesTakeAtLeastASecondHoweverQuickTheyAre) {
    desktop::FramePacer pacer(30, true, 0);
    uint64_t now = 0;
    for (int frame = 1; frame < 31; ++frame) now += 200 + pacer.sleepAfterFrame(now + 200);
    EXPECT_GE(now, 1000000u);
    EXPECT_LT(now, 1000000u + 33334u);
}

TEST(DesktopPacing, WithoutACapOnlyTheMinimumSleepRemains) {
    desktop::FramePacer yielding(0, true, 0);
    EXPECT_EQ(yielding.sleepAfterFrame(5000), 1000u);
    desktop::FramePacer unpaced(0, false, 0);
    EXPECT_EQ(unpaced.sleepAfterFrame(5000), 0u);
}

TEST(DesktopPacing, ARestartAfterTheBackgroundBeginsTheBeatAfresh) {
    desktop::FramePacer pacer(30, false, 0);
    pacer.sleepAfterFrame(1000);
    pacer.restart(5000000);
    EXPECT_EQ(pacer.sleepAfterFrame(5000000 + 1000), 32334u);
}

TEST(DesktopPacing, ElapsedMillisecondsCarryTheirRemainder) {
    uint64_t mark = 0;
    uint32_t total = 0;
    for (uint64_t now = 33333; now <= 33333 * 300; now += 33333)
        total += desktop::takeElapsedMillis(mark, now);
    EXPECT_EQ(total, 9999u) << "300 steps of 33.333 ms lose no time to rounding";
    EXPECT_EQ(desktop::takeElapsedMillis(mark, mark - 5), 0u) << "a clock never runs back";
}

TEST(DesktopPresent, OnlyAChangedOrLostPictureIsPresented) {
    platform::BackBuffer frame;
    platform::createSurface(frame, platform::kBackBufferWidth, platform::kBackBufferHeight);
    desktop::PresentFilter filter;
    EXPECT_TRUE(filter.takeChanged(frame)) << "the first frame, black as it is";
    EXPECT_FALSE(filter.takeChanged(frame));
    frame.pixels[239 * 320 + 100] = 0x010000;  // one pixel, one bit
    EXPECT_TRUE(filter.takeChanged(frame));
    EXPECT_FALSE(filter.takeChanged(frame));
    filter.invalidate();
    EXPECT_TRUE(filter.takeChanged(frame)) << "the window lost its pixels";
    EXPECT_FALSE(filter.takeChanged(frame));
}

}  // namespace
