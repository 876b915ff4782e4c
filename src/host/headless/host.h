// The headless host: it drives one application object through its hooks in the platform's
// order, frame by frame on demand, with scripted input and a clock that only frames move.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/audio.h"

namespace headless {

// Every frame is this long, whatever the wall clock says, so a run can be replayed exactly.
inline constexpr uint32_t kFrameMillis = 33;

class HeadlessHost {
public:
    // Takes the application (not null). tickCount reads startTick until the first frame; each
    // frame advances tickCount and clockMillis by kFrameMillis before the frame hook runs.
    HeadlessHost(platform::Application* application, uint32_t startTick);
    // Ends the run orderly if it is still going.
    ~HeadlessHost();

    // The settings hooks, onAppCreate and onDisplayOpening, the display (240 x 320, the only
    // size there is), then onAppInit. When one refuses, the application is deleted without
    // onAppExit (nothing was loaded, so nothing may be saved over the player's files) and
    // false comes back with the reason in `error`.
    bool start(const platform::CommandLine& commandLine, std::string& error);

    // Runs up to `count` frames; stops when the application ends the loop (quitApp, or a
    // non-zero result of onFrame). In the background time passes but no frame runs.
    void runFrames(int32_t count);

    // Input for the next frame. A tap holds the stylus down through that frame and lifts it
    // after; a key is one press event. Input in the background is lost.
    void tap(int32_t x, int32_t y);
    void pressKey(int32_t code);
    void typeChar(int32_t character);
    void turnWheel(int32_t steps);

    // Leaving the foreground: onSuspend, the clock stopped, the sound paused. Coming back: the
    // sound resumed, pending input dropped, the clock restarted, onResume. A repeated change is
    // ignored; a non-zero result ends the loop.
    void loseFocus();
    void regainFocus();

    // The orderly end: onAppExit, the sound closed, the application deleted. Nothing happens
    // when the run has already ended.
    void finish();

    bool isLoopRunning() const { return loopRunning; }
    bool isSuspended() const { return suspended; }
    platform::Application* application() const { return app.get(); }  // null once finished
    const platform::RecordingSoundOutput& sound() const { return soundOutput; }

    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

private:
    void runFrame();
    bool takesInput() const;
    void liftPendingTap();

    // Declared first so that it outlives the application whose Audio points at it.
    platform::RecordingSoundOutput soundOutput;
    std::unique_ptr<platform::Application> app;
    bool started = false;
    bool loopRunning = false;
    bool suspended = false;
    bool tapPending = false;  // the stylus is down for the next frame
    int32_t tapX = 0;
    int32_t tapY = 0;
};

}  // namespace headless
