// SPDX-License-Identifier: MIT
// The one order of the start, the frames, the background and the end that both hosts follow.
#include "platform/frame_loop.h"

#include <utility>

#include "platform/clock.h"
#include "platform/input.h"

namespace platform {

// A host with no window of its own can keep these defaults: both open calls report success, so
// start carries on.
bool HostDisplay::openWindow(const FrameworkSettings&, const DisplaySettings&, std::string&) {
    return true;
}
bool HostDisplay::openDisplay(const DisplaySettings&, const BackBuffer&, std::string&) {
    return true;
}
void HostDisplay::present(const BackBuffer&, const Rect&) {}
void HostDisplay::closeWindow() {}

// The sound output and the start tick are in place before start runs the first hook.
FrameLoop::FrameLoop(std::unique_ptr<Application> application, SoundOutput* sound,
                     uint32_t startTick)
    : app(std::move(application)) {
    app->modules.audio.output = sound;
    setTickBase(app->modules.clock, startTick);
}

// finish returns early once the application is gone, so calling it before destruction does not run
// the exit hooks twice.
FrameLoop::~FrameLoop() { finish(); }

bool FrameLoop::start(HostDisplay& display, const CommandLine& commandLine, std::string& error) {
    host = &display;
    if (!runStartHooks(commandLine, error)) {
        // With the application gone and started still false, a later finish does nothing, so
        // neither closeWindow nor onAppExit follows a refused start.
        app.reset();
        return false;
    }
    started = true;
    running = true;
    return true;
}

// A hook result of 0 means go on; the first other value skips the remaining hooks. When the host
// refuses, its own text in error is kept.
bool FrameLoop::runStartHooks(const CommandLine& commandLine, std::string& error) {
    auto refused = [&error](int32_t result) {
        error = "the application refused to start (result " + std::to_string(result) + ")";
        return false;
    };
    int32_t result = app->configureFramework(frameworkSettings);
    if (result == 0) result = app->configureDisplay(displaySettings);
    if (result != 0) return refused(result);
    if (!host->openWindow(frameworkSettings, displaySettings, error)) return false;
    result = app->onAppCreate(commandLine);
    if (result == 0) result = app->onDisplayOpening();
    if (result != 0) return refused(result);
    const BackBuffer& buffer = app->modules.backBuffer;
    // The settings are compared in units, the buffer in pixels: at scale 2 it must be 480 x 640.
    if (displaySettings.width != kBackBufferWidth || displaySettings.height != kBackBufferHeight ||
        buffer.width != kBackBufferWidth * buffer.scale ||
        buffer.height != kBackBufferHeight * buffer.scale) {
        error = "the display cannot be opened: only 240 x 320 exists here";
        return false;
    }
    if (!host->openDisplay(displaySettings, buffer, error)) return false;
    result = app->onAppInit(commandLine, app->modules.backBuffer);
    if (result == 0) return true;
    error = "the application's initialisation failed (result " + std::to_string(result) + ")";
    return false;
}

bool FrameLoop::step(uint32_t elapsedMillis) {
    if (!running) return false;
    note(LoopEvent::Kind::Step, elapsedMillis);
    PlatformModules& modules = app->modules;
    // The clocks are advanced before the background test, so a step while suspended still passes
    // its time on but runs no frame.
    advanceClock(modules.clock, elapsedMillis);
    if (suspended) return false;
    // The plan depends on the advanced clock and on inputPending, so it must be made after the one
    // and before the other is cleared.
    const FramePlan plan = planFrame();
    inputPending = false;
    BackBuffer& picture = modules.backBuffer;
    picture.clip = drawOnlyChanges ? plan.draws : kWholeSurface;
    // The hook gets all foreground time since the last frame: passTime(30), passTime(20), then
    // step(10) gives 60.
    int32_t result = app->onFrame(picture, millisSkipped + elapsedMillis);
    // Read back after the hook, so if the hook alters the clip, the host is told the altered area.
    const Rect changed = picture.clip;
    picture.clip = kWholeSurface;
    millisSkipped = 0;
    unshown = plan.leaves;
    endInputFrame(modules.input);
    endAudioFrame(modules.audio);
    host->present(picture, changed);
    // The frame that ends the run has already been presented and still counts as run.
    if (result != 0 || app->isQuitRequested()) running = false;
    return true;
}

bool FrameLoop::setDisplayScale(int32_t scale) {
    if (!app || scale < kMinSurfaceScale || scale > kMaxSurfaceScale) return false;
    // Started but not running means the run has ended, even if finish has not yet deleted the
    // application.
    if (started && !running) return false;
    BackBuffer& display = app->modules.backBuffer;
    if (!started && display.scale == scale) return true;  // nothing drawn yet: it stays
    if (!createSurface(display, kBackBufferWidth, kBackBufferHeight, scale)) return false;
    if (!started) return true;
    app->onDisplayChanged(display);
    unshown = kWholeSurface;  // the new back buffer is black until a frame draws it
    return true;
}

// With the clock at 5 just after a wrap, a time of 4294967291 gives a difference of -10 and counts
// as reached. A time 2^31 milliseconds or more ahead would also read as reached.
bool FrameLoop::isClockReached(uint32_t millis) const {
    // Signed, so that the comparison survives the millisecond clock wrapping around.
    return static_cast<int32_t>(millis - clockMillis(app->modules.clock)) <= 0;
}

// A frame after input, or one the application cannot vouch for, draws everything and leaves
// everything to the next. Otherwise the frame draws what the last one left; the frame at the
// application's time leaves its area, and a still frame nothing, so the one after it repeats.
FrameLoop::FramePlan FrameLoop::planFrame() const {
    if (inputPending) return {kWholeSurface, kWholeSurface, true};
    const NextChange next = app->nextChange();
    switch (next.kind) {
    case NextChange::Kind::NextFrame: return {kWholeSurface, kWholeSurface, true};
    case NextChange::Kind::OnInput: break;
    case NextChange::Kind::AtClock:
        // If nothing was left over when the time comes, this frame draws nothing and next.area
        // becomes unshown; the following frame draws that area.
        if (isClockReached(next.clockMillis)) return {unshown, next.area, true};
        break;
    }
    // Due only while something is left to draw. Running it empties unshown, so the loop then rests
    // until input or the named time.
    return {unshown, Rect{}, !isEmpty(unshown)};
}

bool FrameLoop::frameDue() const { return running && !suspended && planFrame().due; }

int64_t FrameLoop::millisUntilDue() const {
    if (frameDue()) return 0;
    const NextChange next = app->nextChange();
    if (next.kind != NextChange::Kind::AtClock) return -1;
    // In the running foreground this is above 0, since a time already reached would have made
    // frameDue true.
    return static_cast<int32_t>(next.clockMillis - clockMillis(app->modules.clock));
}

bool FrameLoop::isNextFrameUnseen() const {
    // Leftover drawing or pending input would make the coming frame visible, so either rules this
    // out.
    if (!running || suspended || inputPending || !isEmpty(unshown)) return false;
    return app->nextChange().kind == NextChange::Kind::AtClock;
}

void FrameLoop::passTime(uint32_t elapsedMillis) {
    if (!running) return;
    note(LoopEvent::Kind::PassTime, elapsedMillis);
    advanceClock(app->modules.clock, elapsedMillis);
    // Time spent in the background is not added, so the first frame after resume does not receive
    // it.
    if (!suspended) millisSkipped += elapsedMillis;
}

void FrameLoop::suspend() {
    if (!running || suspended) return;
    note(LoopEvent::Kind::Suspend);
    // Set before the hook, so input arriving during onSuspend is refused. Clock and sound stop
    // even when the hook's result ends the loop.
    suspended = true;
    int32_t result = app->onSuspend();
    suspendClock(app->modules.clock);
    suspendAudio(app->modules.audio);
    if (result != 0) running = false;
}

void FrameLoop::resume() {
    if (!running || !suspended) return;
    note(LoopEvent::Kind::Resume);
    suspended = false;
    PlatformModules& modules = app->modules;
    resumeAudio(modules.audio);
    clearInput(modules.input);
    resumeClock(modules.clock);
    // Makes the first frame back due even if the application reports no change.
    unshown = kWholeSurface;
    if (app->onResume() != 0) running = false;
}

void FrameLoop::pressKey(int32_t code) {
    if (!takesInput()) return;
    note(LoopEvent::Kind::KeyPress, code);
    // The push stands left of || so that it always runs; the other way round, a second key before
    // the frame would never be queued.
    inputPending = pushKeyEvent(app->modules.input, kKeyPress, code) || inputPending;
    app->onKeyDown(code);
}

void FrameLoop::repeatKey(int32_t code) {
    if (!takesInput()) return;
    note(LoopEvent::Kind::KeyRepeat, code);
    inputPending = pushKeyEvent(app->modules.input, kKeyRepeat, code) || inputPending;
}

void FrameLoop::releaseKey(int32_t code) {
    if (!started || !app) return;
    note(LoopEvent::Kind::KeyRelease, code);
    // inputPending is untouched, so a release alone makes no frame due.
    app->onKeyUp(code);
}

void FrameLoop::typeChar(int32_t character) {
    if (!takesInput()) return;
    note(LoopEvent::Kind::Char, character);
    inputPending = pushChar(app->modules.input, character) || inputPending;
}

void FrameLoop::turnWheel(int32_t steps) {
    if (!takesInput()) return;
    note(LoopEvent::Kind::Wheel, steps);
    pushWheelSteps(app->modules.input, steps);
    inputPending = true;
    // The queue takes the steps as one count, the hook one at a time: -3 calls onWheel(-1) three
    // times.
    for (int32_t i = 0; i < (steps < 0 ? -steps : steps); ++i) app->onWheel(steps < 0 ? -1 : 1);
}

void FrameLoop::penDown(int32_t x, int32_t y) {
    if (!takesInput()) return;
    note(LoopEvent::Kind::PenDown, 0, x, y);
    pushPenDown(app->modules.input, x, y);
    inputPending = true;
    app->onPenDown(x, y);
}

void FrameLoop::penMove(int32_t x, int32_t y) {
    // Moves without a touch are dropped before the observer hears of them.
    if (!takesInput() || !app->modules.input.penTouching) return;
    note(LoopEvent::Kind::PenMove, 0, x, y);
    pushPenMove(app->modules.input, x, y);
    inputPending = true;
    app->onPenMove(x, y);
}

void FrameLoop::penUp(int32_t x, int32_t y) {
    if (!started || !app) return;
    note(LoopEvent::Kind::PenUp, 0, x, y);
    pushPenUp(app->modules.input, x, y);
    inputPending = true;
    app->onPenUp(x, y);
}

void FrameLoop::penDoubleTap(int32_t x, int32_t y) {
    if (!takesInput()) return;
    note(LoopEvent::Kind::PenDoubleTap, 0, x, y);
    // The penDown before it has already made a frame due.
    app->onPenDoubleTap(x, y);
}

void FrameLoop::displayChanged() {
    if (!running) return;
    note(LoopEvent::Kind::DisplayChanged);
    app->onDisplayChanged(app->modules.backBuffer);
    unshown = kWholeSurface;
}

void FrameLoop::take(const LoopEvent& event) {
    using Kind = LoopEvent::Kind;
    const int32_t value = static_cast<int32_t>(event.value);
    switch (event.kind) {
    case Kind::Step: break;  // a step is a frame, which the host runs
    // Taken from the full event value, since elapsed time is unsigned and may exceed what the
    // signed 32-bit value holds.
    case Kind::PassTime: passTime(static_cast<uint32_t>(event.value)); break;
    case Kind::Suspend: suspend(); break;
    case Kind::Resume: resume(); break;
    case Kind::KeyPress: pressKey(value); break;
    case Kind::KeyRepeat: repeatKey(value); break;
    case Kind::KeyRelease: releaseKey(value); break;
    case Kind::Char: typeChar(value); break;
    case Kind::Wheel: turnWheel(value); break;
    case Kind::PenDown: penDown(event.x, event.y); break;
    case Kind::PenMove: penMove(event.x, event.y); break;
    case Kind::PenUp: penUp(event.x, event.y); break;
    case Kind::PenDoubleTap: penDoubleTap(event.x, event.y); break;
    case Kind::DisplayChanged: displayChanged(); break;
    }
}

void FrameLoop::finish() {
    running = false;
    if (!app) return;
    if (!started) {  // never started: no hook beyond construction may run
        app.reset();
        return;
    }
    host->closeWindow();
    app->onAppExit();
    // Must be read before the application is deleted; exitSaveFailed answers from this copy.
    saveFailedAtExit = app->hasExitSaveFailed();
    closeAudio(app->modules.audio);
    app.reset();
}

}  // namespace platform
