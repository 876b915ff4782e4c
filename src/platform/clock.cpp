// The host-driven clocks.
#include "platform/clock.h"

namespace platform {

uint32_t tickCount(const AppClock& clock) { return clock.ticks; }

uint32_t clockMillis(const AppClock& clock) { return clock.millis; }

void setTickBase(AppClock& clock, uint32_t ticks) { clock.ticks = ticks; }

void advanceClock(AppClock& clock, uint32_t ms) {
    clock.ticks += ms;
    if (!clock.suspended) clock.millis += ms;
}

void suspendClock(AppClock& clock) { clock.suspended = true; }

void resumeClock(AppClock& clock) { clock.suspended = false; }

}  // namespace platform
