// SPDX-License-Identifier: MIT
// The pacing arithmetic.
#include "host/sdl/pacing.h"

namespace desktop {

namespace {

// Rounded up, so that a second never holds more frames than the cap.
uint64_t framePeriod(int cap) {
    if (cap <= 0) return 0;
    uint64_t frames = static_cast<uint64_t>(cap);
    return (1000000u + frames - 1) / frames;
}

}  // namespace

FramePacer::FramePacer(int cap, bool yieldEveryFrame, uint64_t startMicros)
    : periodMicros(framePeriod(cap)),
      minimumSleep(yieldEveryFrame ? 1000 : 0),
      nextStart(startMicros) {}

uint64_t FramePacer::sleepAfterFrame(uint64_t nowMicros) {
    nextStart += periodMicros;
    if (nextStart < nowMicros) nextStart = nowMicros;
    uint64_t wait = nextStart - nowMicros;
    if (wait < minimumSleep) {
        wait = minimumSleep;
        nextStart = nowMicros + wait;
    }
    return wait;
}

uint32_t takeElapsedMillis(uint64_t& earlierMicros, uint64_t laterMicros) {
    if (laterMicros <= earlierMicros) return 0;
    uint64_t millis = (laterMicros - earlierMicros) / 1000;
    earlierMicros += millis * 1000;
    return static_cast<uint32_t>(millis);
}

}  // namespace desktop
