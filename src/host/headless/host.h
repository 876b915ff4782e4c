// SPDX-License-Identifier: MIT
// The headless host: it drives one application object through the platform's frame loop,
// frame by frame on demand, with scripted input and a clock that only frames move.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/audio.h"
#include "platform/frame_loop.h"

namespace headless {

// Every frame is as long as the game's frame-rate cap makes it (33 ms at 30 a second), whatever
// the wall clock says, so a run can be replayed exactly; an unpaced game gets 33 ms too.
constexpr uint32_t frameMillis(int32_t frameRateCap) {
    if (frameRateCap <= 0) return 33;
    return frameRateCap >= 1000 ? 1 : static_cast<uint32_t>(1000 / frameRateCap);
}

class HeadlessHost : private platform::HostDisplay {
public:
    // Takes the application (not null). tickCount reads startTick until the first frame; each
    // frame advances tickCount and clockMillis by frameMillis before the frame hook runs. The
    // screen is drawn at `scale` (platform::kMinSurfaceScale..kMaxSurfaceScale; another value
    // refuses the start).
    HeadlessHost(std::unique_ptr<platform::Application> application, uint32_t startTick,
                 int32_t scale = 1);
    // Ends the run orderly if it is still going.
    ~HeadlessHost();

    // The frame loop's start; the display is 240 x 320 units, the only size there is, drawn
    // at the host's scale.
    bool start(const platform::CommandLine& commandLine, std::string& error);

    // Runs up to `count` frames, of frameLength() or of `millis` each; stops when the
    // application ends the loop (quitApp, or a non-zero result of onFrame). In the background
    // time passes but no frame runs.
    void runFrames(int32_t count);
    void runFrames(int32_t count, uint32_t millis);
    // The length of a frame unless a script says otherwise; known once started.
    uint32_t frameLength() const { return frameMillis(loop.framework().frameRateCap); }

    // Off at start. On, a frame that is not due (FrameLoop::frameDue) is skipped as the desktop
    // skips it: its time passes and nothing runs; and a frame that only the clock brings draws
    // only what it changes, as on the desktop. The game must not be able to tell.
    void skipIdleFrames(bool skip) {
        skipIdle = skip;
        loop.setDrawOnlyChanges(skip);
    }
    long framesSkipped() const { return skipped; }

    // Input for the next frame. A tap holds the stylus down through that frame and lifts it
    // after; a key is one press event. Input in the background is lost.
    void tap(int32_t x, int32_t y);
    // Every other input, the stays in the background and the time let pass without a frame go
    // to the frame loop itself (FrameLoop::take, pressKey, suspend, passTime, ...).
    platform::FrameLoop& frameLoop() { return loop; }

    // Told of everything the frame loop takes (a recording); null for none.
    void setObserver(platform::LoopObserver* observer) { loop.setObserver(observer); }

    // Between frames: the screen drawn at another scale from the next frame on, as a window
    // resized across a scale does (platform::FrameLoop::setDisplayScale). False for a scale out
    // of range or a run that has ended.
    bool changeScale(int32_t newScale);

    // The frame loop's orderly end.
    void finish();

    bool isLoopRunning() const { return loop.isRunning(); }
    bool exitSaveFailed() const { return loop.exitSaveFailed(); }  // after finish
    bool isSuspended() const { return loop.isSuspended(); }
    platform::Application* application() const { return loop.application(); }  // null once finished
    const platform::RecordingSoundOutput& sound() const { return soundOutput; }

    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

private:
    void liftPendingTap();

    // Declared first so that it outlives the application whose Audio points at it.
    platform::RecordingSoundOutput soundOutput;
    platform::FrameLoop loop;
    int32_t scale;
    bool skipIdle = false;
    long skipped = 0;
    bool tapPending = false;  // the stylus is down for the next frame
    int32_t tapX = 0;
    int32_t tapY = 0;
};

}  // namespace headless
