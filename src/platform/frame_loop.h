// SPDX-License-Identifier: MIT
// The life of one application object as every host drives it: the start-up hooks in their
// order, one frame (clock, hook, input queues, sound, present), the stays in the background,
// input handed to the queues and the event hooks, and the orderly end. A host supplies only
// what is its own: the time, the window and the events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/audio.h"
#include "platform/loop_observer.h"

namespace platform {

// The host's part at the points of the start and the end that only it can carry out.
class HostDisplay {
public:
    virtual ~HostDisplay() = default;
    // After configureDisplay, before onAppCreate. False ends the start; say why in `error`.
    virtual bool openWindow(const FrameworkSettings& framework, const DisplaySettings& display,
                            std::string& error);
    // After onDisplayOpening, before onAppInit, once the loop has checked that the display and
    // the back buffer are 240 x 320, the only size there is. False ends the start; say why in
    // `error`.
    virtual bool openDisplay(const DisplaySettings& display, const BackBuffer& backBuffer,
                             std::string& error);
    // After every frame that ran, once the queues and the sound have seen the frame's end. The
    // picture differs from the one presented before at most inside `changed` (units): the
    // whole surface when the loop does not know, nothing for a frame that drew nothing new.
    virtual void present(const BackBuffer& backBuffer, const Rect& changed);
    // The loop has been left; onAppExit follows.
    virtual void closeWindow();
};

class FrameLoop {
public:
    // Takes the application (not null) and plays its sound through `sound`, which belongs to
    // the host and must outlive the loop. tickCount reads startTick until time first passes.
    FrameLoop(std::unique_ptr<Application> application, SoundOutput* sound, uint32_t startTick);
    // Ends the run orderly if it is still going.
    ~FrameLoop();

    // configureFramework, configureDisplay, the host's window, onAppCreate, onDisplayOpening,
    // the host's display, then onAppInit. When one refuses, the application is deleted without
    // onAppExit (nothing was loaded, so nothing may be saved over the player's files) and false
    // comes back with the reason in `error`. `host` must outlive the loop.
    bool start(HostDisplay& host, const CommandLine& commandLine, std::string& error);

    // `elapsedMillis` passed since the previous step. Both clocks advance (the frame clock
    // not in the background); in the foreground one frame runs: onFrame, the input queues
    // emptied, the sound's frame closed, the back buffer presented. True when a frame ran. A
    // non-zero result of onFrame or a quitApp ends the loop.
    bool step(uint32_t elapsedMillis);

    // The back buffer made anew at `scale` (kMinSurfaceScale..kMaxSurfaceScale), black. Before
    // start that is all (a back buffer already at the scale stays); once started the
    // application reloads its pictures for it in onDisplayChanged, between two frames, and the
    // next frame is due. False, with nothing changed, for a scale out of range or a run that
    // has ended.
    bool setDisplayScale(int32_t scale);

    // Idle frames. A frame that began with no input pending and the application saying that
    // nothing would change (Application::nextChange) changed no field, so every frame after it
    // repeats its picture exactly until input arrives or the clock reaches the time the
    // application named. frameDue is false for those frames: a host may let their time pass
    // instead (passTime) and run the next frame that is due. The frame after any other frame is
    // always due, and so is the first one after a start or a return from the background.
    bool frameDue() const;
    // How long, in milliseconds of the frame clock, until a frame is due: 0 when one is due
    // now, -1 when none is until input.
    int64_t millisUntilDue() const;
    // The frame due next (millisUntilDue) is one the clock brings that draws nothing new: the
    // last picture is whole, so it shows that picture again, and what it changes shows on the
    // frame after it. Nothing sees it run, so a host may run it late, with the clock at its own
    // time, right before that next frame: one wakeup for the two.
    bool isNextFrameUnseen() const;
    // Time passes without a frame: the clocks advance, and the next frame's elapsedMillis
    // counts it.
    void passTime(uint32_t elapsedMillis);
    // Off at first: every frame draws the whole back buffer. On, a frame that only the clock
    // brings (the application's NextChange::area) draws only what can differ from the last
    // picture; the back buffer's clip keeps the rest, which already shows it.
    void setDrawOnlyChanges(bool on) { drawOnlyChanges = on; }

    // Leaving the foreground: onSuspend, the clock stopped, the sound paused. Coming back: the
    // sound resumed, pending input dropped, the clock restarted, onResume. A repeated change
    // is ignored; a non-zero result ends the loop.
    void suspend();
    void resume();

    // Input for the next frame, into InputState and to the matching event hook. Presses, typed
    // characters, wheel steps and stylus touches are lost while the loop is not running or is
    // in the background; lifts always arrive, so nothing stays held down. A key release is not
    // queued: the game acts on the first button event of a frame only, and a release queued
    // ahead of a press would swallow it.
    void pressKey(int32_t code);
    void repeatKey(int32_t code);  // for a button that is held
    void releaseKey(int32_t code);
    void typeChar(int32_t character);
    void turnWheel(int32_t steps);
    void penDown(int32_t x, int32_t y);
    void penMove(int32_t x, int32_t y);
    void penUp(int32_t x, int32_t y);
    // A second touch close after the first, after its penDown: only the event hook hears it.
    void penDoubleTap(int32_t x, int32_t y);
    // The host's display changed its mode (full screen or not): onDisplayChanged, once started.
    void displayChanged();
    // Any of the above, and passTime, suspend and resume, as the event that names it; the one
    // way a script or a recording hands its input to the loop. A Step event does nothing.
    void take(const LoopEvent& event);

    // The orderly end: the host's window closed, onAppExit, the sound closed, the application
    // deleted. An application that never started is deleted with no further hook. Nothing
    // happens when the run has already ended.
    void finish();

    // Told of every step, stay in the background and input the loop takes, as it takes it;
    // null for none. It must outlive the loop or be unset first.
    void setObserver(LoopObserver* listener) { observer = listener; }

    // After finish: the application's save at exit failed (Application::hasExitSaveFailed).
    bool exitSaveFailed() const { return saveFailedAtExit; }

    bool isRunning() const { return running; }
    bool isSuspended() const { return suspended; }
    Application* application() const { return app.get(); }  // null once finished
    const FrameworkSettings& framework() const { return frameworkSettings; }
    const DisplaySettings& display() const { return displaySettings; }

    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

private:
    bool runStartHooks(const CommandLine& commandLine, std::string& error);
    bool takesInput() const { return running && !suspended; }
    // What a frame run now would draw anew over the last picture, and leave for the frame
    // after it to draw; `due` is false for a frame that would repeat the last one exactly.
    struct FramePlan {
        Rect draws;
        Rect leaves;
        bool due = true;
    };
    FramePlan planFrame() const;
    bool isClockReached(uint32_t millis) const;
    void note(LoopEvent::Kind kind, int64_t value = 0, int32_t x = 0, int32_t y = 0) {
        if (observer) observer->took(LoopEvent{kind, value, x, y});
    }

    std::unique_ptr<Application> app;
    HostDisplay* host = nullptr;
    LoopObserver* observer = nullptr;
    FrameworkSettings frameworkSettings;
    DisplaySettings displaySettings;
    bool started = false;
    bool running = false;
    bool suspended = false;
    bool saveFailedAtExit = false;
    bool drawOnlyChanges = false;
    bool inputPending = false;  // input arrived since the last frame
    // What the last frame left to draw: the rest of the back buffer shows the fields as they are.
    Rect unshown = kWholeSurface;
    uint32_t millisSkipped = 0;  // passed without a frame since the last one
};

}  // namespace platform
