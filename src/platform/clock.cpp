// SPDX-License-Identifier: MIT
// The host-driven clocks.
#include "platform/clock.h"

#include <ctime>

namespace platform {

// Reads and moves the counters of an AppClock; setTickBase touches ticks alone, so millis keeps
// its own count, and monotonicMillis uses no AppClock.
uint32_t tickCount(const AppClock& clock) { return clock.ticks; }

uint32_t clockMillis(const AppClock& clock) { return clock.millis; }

uint32_t monotonicMillis() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Computed in 64 bits, then cut to the low 32: 2 s and 500000000 ns give 2500.
    return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000u +
                                 static_cast<uint64_t>(now.tv_nsec) / 1000000u);
}

void setTickBase(AppClock& clock, uint32_t ticks) { clock.ticks = ticks; }

void advanceClock(AppClock& clock, uint32_t ms) {
    clock.ticks += ms;
    if (!clock.suspended) clock.millis += ms;
}

void suspendClock(AppClock& clock) { clock.suspended = true; }

void resumeClock(AppClock& clock) { clock.suspended = false; }

}  // namespace platform
