// The headless host's lifecycle: start-up hooks, frames, focus changes and the orderly end.
#include "host/headless/host.h"

#include "platform/clock.h"
#include "platform/input.h"

namespace headless {
namespace {

bool displayCanOpen(const platform::DisplaySettings& settings, const platform::BackBuffer& buffer) {
    return settings.width == platform::kBackBufferWidth &&
           settings.height == platform::kBackBufferHeight &&
           buffer.width == platform::kBackBufferWidth &&
           buffer.height == platform::kBackBufferHeight;
}

}  // namespace

HeadlessHost::HeadlessHost(platform::Application* application, uint32_t startTick)
    : app(application) {
    app->modules.audio.output = &soundOutput;
    platform::setTickBase(app->modules.clock, startTick);
}

HeadlessHost::~HeadlessHost() { finish(); }

bool HeadlessHost::start(const platform::CommandLine& commandLine, std::string& error) {
    platform::FrameworkSettings framework;
    platform::DisplaySettings display;
    int32_t result = app->configureFramework(framework);
    if (result == 0) result = app->configureDisplay(display);
    if (result == 0) result = app->onAppCreate(commandLine);
    if (result == 0) result = app->onDisplayOpening();
    if (result != 0) {
        error = "the application refused to start (result " + std::to_string(result) + ")";
    } else if (!displayCanOpen(display, app->modules.backBuffer)) {
        error = "the display cannot be opened: only 240 x 320 exists here";
        result = 1;
    } else if ((result = app->onAppInit(commandLine, app->modules.backBuffer)) != 0) {
        error = "the application's initialisation failed (result " + std::to_string(result) + ")";
    }
    if (result != 0) {
        app.reset();
        return false;
    }
    started = true;
    loopRunning = true;
    return true;
}

void HeadlessHost::runFrames(int32_t count) {
    for (int32_t i = 0; i < count && loopRunning; ++i) runFrame();
}

void HeadlessHost::runFrame() {
    platform::PlatformModules& modules = app->modules;
    platform::advanceClock(modules.clock, kFrameMillis);
    if (suspended) return;
    int32_t result = app->onFrame(modules.backBuffer, kFrameMillis);
    platform::endInputFrame(modules.input);
    platform::endAudioFrame(modules.audio);
    liftPendingTap();
    if (result != 0 || app->isQuitRequested()) loopRunning = false;
}

void HeadlessHost::liftPendingTap() {
    if (!tapPending) return;
    tapPending = false;
    platform::pushPenUp(app->modules.input, tapX, tapY);
    app->onPenUp(tapX, tapY);
}

// A window in the background receives no input.
bool HeadlessHost::takesInput() const { return loopRunning && !suspended; }

void HeadlessHost::tap(int32_t x, int32_t y) {
    if (!takesInput()) return;
    liftPendingTap();  // two taps before one frame: the first one is lifted before the second
    platform::pushPenDown(app->modules.input, x, y);
    app->onPenDown(x, y);
    tapPending = true;
    tapX = x;
    tapY = y;
}

void HeadlessHost::pressKey(int32_t code) {
    if (!takesInput()) return;
    platform::pushKeyEvent(app->modules.input, platform::kKeyPress, code);
    app->onKeyDown(code);
}

void HeadlessHost::typeChar(int32_t character) {
    if (takesInput()) platform::pushChar(app->modules.input, character);
}

void HeadlessHost::turnWheel(int32_t steps) {
    if (!takesInput()) return;
    platform::pushWheelSteps(app->modules.input, steps);
    for (int32_t i = 0; i < (steps < 0 ? -steps : steps); ++i) app->onWheel(steps < 0 ? -1 : 1);
}

void HeadlessHost::loseFocus() {
    if (!loopRunning || suspended) return;
    suspended = true;
    int32_t result = app->onSuspend();
    platform::suspendClock(app->modules.clock);
    platform::suspendAudio(app->modules.audio);
    if (result != 0) loopRunning = false;
}

void HeadlessHost::regainFocus() {
    if (!loopRunning || !suspended) return;
    suspended = false;
    platform::PlatformModules& modules = app->modules;
    platform::resumeAudio(modules.audio);
    platform::clearInput(modules.input);
    platform::resumeClock(modules.clock);
    if (app->onResume() != 0) loopRunning = false;
}

void HeadlessHost::finish() {
    loopRunning = false;
    if (!app) return;
    if (!started) {  // never started: no hook beyond construction may run
        app.reset();
        return;
    }
    app->onAppExit();
    platform::closeAudio(app->modules.audio);
    app.reset();
}

}  // namespace headless
