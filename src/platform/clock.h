// SPDX-License-Identifier: MIT
// The two clocks the game reads: tickCount, the system milliseconds, and clockMillis, the frame
// clock, which stands still while the game is in the background. The host drives both, so the
// headless host can make them deterministic. Both wrap around at 2^32 ms.
#pragma once

#include <cstdint>

namespace platform {

struct AppClock {
    uint32_t ticks = 0;
    uint32_t millis = 0;
    bool suspended = false;
};

// Game side.
uint32_t tickCount(const AppClock& clock);
uint32_t clockMillis(const AppClock& clock);

// The system's own monotonic milliseconds, whatever the host makes of the clocks above: for
// what must follow real time even when a host runs frames faster (how often the disk is
// waited for).
uint32_t monotonicMillis();

// Host side.
// Sets the system milliseconds, e.g. from the host's start time or --tick.
void setTickBase(AppClock& clock, uint32_t ticks);
// Time passed: the ticks always advance, the frame clock only when not suspended.
void advanceClock(AppClock& clock, uint32_t ms);
void suspendClock(AppClock& clock);
void resumeClock(AppClock& clock);

}  // namespace platform
