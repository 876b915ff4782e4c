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

void HeadlessHost::pressKey(int32_t code) { loop.pressKey(code); }
void HeadlessHost::typeChar(int32_t character) { loop.typeChar(character); }
void HeadlessHost::turnWheel(int32_t steps) { loop.turnWheel(steps); }
void HeadlessHost::penDown(int32_t x, int32_t y) { loop.penDown(x, y); }
void HeadlessHost::penMove(int32_t x, int32_t y) { loop.penMove(x, y); }
void HeadlessHost::penUp(int32_t x, int32_t y) { loop.penUp(x, y); }
void HeadlessHost::passTime(uint32_t millis) { loop.passTime(millis); }
void HeadlessHost::penDoubleTap(int32_t x, int32_t y) { loop.penDoubleTap(x, y); }
void HeadlessHost::changeDisplay() { loop.displayChanged(); }
void HeadlessHost::repeatKey(int32_t code) { loop.repeatKey(code); }
void HeadlessHost::releaseKey(int32_t code) { loop.releaseKey(code); }
void HeadlessHost::loseFocus() { loop.suspend(); }
void HeadlessHost::regainFocus() { loop.resume(); }
void HeadlessHost::finish() { loop.finish(); }

}  // namespace headless
