// SPDX-License-Identifier: MIT
// The clocks: system ticks always run, the frame clock stands still while suspended.
#include "platform/clock.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Checks two counters fed by the same advanceClock() calls. The tick count starts from a base that
// can be set and keeps running, while the frame clock starts at zero and skips time spent
// suspended.
TEST(Clock, FrameClockStandsStillWhileSuspended) {
    AppClock clock;
    setTickBase(clock, 5000);
    advanceClock(clock, 33);
    EXPECT_EQ(tickCount(clock), 5033u);
    EXPECT_EQ(clockMillis(clock), 33u);
    suspendClock(clock);
    advanceClock(clock, 1000);
    EXPECT_EQ(tickCount(clock), 6033u);
    EXPECT_EQ(clockMillis(clock), 33u);
    resumeClock(clock);
    advanceClock(clock, 33);
    EXPECT_EQ(tickCount(clock), 6066u);
    EXPECT_EQ(clockMillis(clock), 66u);
}

// 0xFFFFFFF0 + 0x20 passes 2^32 and leaves 0x10; the frame clock does not include the base.
TEST(Clock, TicksWrapAround) {
    AppClock clock;
    setTickBase(clock, 0xFFFFFFF0u);
    advanceClock(clock, 0x20);
    EXPECT_EQ(tickCount(clock), 0x10u);
    EXPECT_EQ(clockMillis(clock), 0x20u);
}

}  // namespace
