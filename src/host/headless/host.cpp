// SPDX-License-Identifier: MIT
// The headless host's side of the frame loop: a display that is only the back buffer, frames
// of a fixed length, and taps that last one frame.
#include "host/headless/host.h"

#include <utility>

namespace headless {

HeadlessHost::HeadlessHost(std::unique_ptr<platform::Application> application, uint32_t startTick,
                           int32_t drawScale)
    : loop(std::move(application), &soundOutput, startTick), scale(drawScale) {}

HeadlessHost::~HeadlessHost() { finish(); }

bool HeadlessHost::start(const platform::CommandLine& commandLine, std::string& error) {
    if (!loop.setDisplayScale(scale)) {
        error = "the display cannot be drawn at scale " + std::to_string(scale);
        return false;
    }
    return loop.start(*this, commandLine, error);
}

void HeadlessHost::runFrames(int32_t count) { runFrames(count, frameLength()); }

void HeadlessHost::runFrames(int32_t count, uint32_t millis) {
    for (int32_t i = 0; i < count && loop.isRunning(); ++i) {
        uint32_t elapsed = millis;
        if (skipIdle && !loop.isSuspended()) {
            loop.passTime(millis);
            elapsed = 0;
            if (!loop.frameDue()) {
                ++skipped;
                continue;
            }
        }
        if (loop.step(elapsed)) liftPendingTap();
    }
}

void HeadlessHost::liftPendingTap() {
    if (!tapPending) return;
    tapPending = false;
    loop.penUp(tapX, tapY);
}

void HeadlessHost::tap(int32_t x, int32_t y) {
    // A window in the background receives no input.
    if (!loop.isRunning() || loop.isSuspended()) return;
    liftPendingTap();  // two taps before one frame: the first one is lifted before the second
    loop.penDown(x, y);
    tapPending = true;
    tapX = x;
    tapY = y;
}

bool HeadlessHost::changeScale(int32_t newScale) {
    if (!loop.setDisplayScale(newScale)) return false;
    scale = newScale;
    return true;
}

void HeadlessHost::finish() { loop.finish(); }

}  // namespace headless
