// SPDX-License-Identifier: MIT
// Frame pacing by sleeping: frames start no closer than the frame-rate cap allows, late frames
// start afresh instead of bursting to catch up, and every frame sleeps at least 1 ms when the
// game asks for that. Times in microseconds of a monotonic clock.
#pragma once

#include <cstdint>

namespace desktop {

class FramePacer {
public:
    // cap: frames per second at most, 0 or less for none; yieldEveryFrame: sleep >= 1 ms.
    FramePacer(int cap, bool yieldEveryFrame, uint64_t startMicros);

    // After a frame that ended at `nowMicros`: how long to sleep before the next one starts.
    uint64_t sleepAfterFrame(uint64_t nowMicros);

    // Back from the background: the next frame may start at once.
    void restart(uint64_t nowMicros) { nextStart = nowMicros; }

    uint64_t period() const { return periodMicros; }
    // When the next frame may start, as the last sleepAfterFrame or restart set it.
    uint64_t nextFrameAt() const { return nextStart; }

private:
    uint64_t periodMicros;
    uint64_t minimumSleep;
    uint64_t nextStart;
};

// Whole milliseconds passed from `earlierMicros` to `laterMicros` for the clocks, carrying
// the remainder on in `earlierMicros` so that no time is lost to rounding over a long run.
uint32_t takeElapsedMillis(uint64_t& earlierMicros, uint64_t laterMicros);

}  // namespace desktop
