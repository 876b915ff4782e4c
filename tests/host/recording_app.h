// SPDX-License-Identifier: MIT
// A GameApp that writes down every hook the host calls, what input each frame finds, and the
// clocks it reads, so the tests can check the host's side of the bargain. It can refuse one
// hook with a non-zero result, and paint the screen in its game-screen frames.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "support/temp_folders.h"

struct Journal {
    std::vector<std::string> calls;
    std::vector<uint32_t> frameMillis;  // clockMillis seen by each frame
    std::vector<uint32_t> frameTicks;   // tickCount seen by each frame
    uint32_t ticksAtInit = 0;

    // The calls from the first one named `from` on.
    std::vector<std::string> from(const std::string& name) const {
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == name) return {calls.begin() + long(i), calls.end()};
        return {};
    }
};

class RecordingGameApp : public app::GameApp {
public:
    explicit RecordingGameApp(Journal& record) : journal(record) {}
    ~RecordingGameApp() override { note("destructor"); }

    std::string refuse;  // the hook that answers refuseResult
    int32_t refuseResult = 1;
    int32_t displayWidth = platform::kBackBufferWidth;
    bool quitOnFirstScreen = false;
    uint32_t paintColor = 0;  // non-zero: every game-screen frame fills the screen with it

    int32_t configureFramework(platform::FrameworkSettings& settings) override {
        return answer("configureFramework", app::GameApp::configureFramework(settings));
    }
    int32_t configureDisplay(platform::DisplaySettings& settings) override {
        int32_t result = app::GameApp::configureDisplay(settings);
        settings.width = displayWidth;
        return answer("configureDisplay", result);
    }
    int32_t onAppCreate(const platform::CommandLine& commandLine) override {
        return answer("onAppCreate", app::GameApp::onAppCreate(commandLine));
    }
    int32_t onDisplayOpening() override {
        return answer("onDisplayOpening", app::GameApp::onDisplayOpening());
    }
    int32_t onAppInit(const platform::CommandLine& commandLine,
                      platform::BackBuffer& display) override {
        journal.ticksAtInit = platform::tickCount(modules.clock);
        return answer("onAppInit", app::GameApp::onAppInit(commandLine, display));
    }
    int32_t onSuspend() override { return answer("onSuspend", app::GameApp::onSuspend()); }
    int32_t onResume() override { return answer("onResume", app::GameApp::onResume()); }
    int32_t onFrame(platform::BackBuffer& display, uint32_t elapsedMillis) override {
        journal.frameMillis.push_back(platform::clockMillis(modules.clock));
        journal.frameTicks.push_back(platform::tickCount(modules.clock));
        noteInput();
        const char* before = phaseName();
        int32_t result = app::GameApp::onFrame(display, elapsedMillis);
        note(std::string("onFrame ") + before + "->" + phaseName() + " " +
             std::to_string(elapsedMillis));
        return refuse == "onFrame" ? refuseResult : result;
    }
    void onAppExit() override {
        note("onAppExit");
        app::GameApp::onAppExit();
    }
    void onKeyDown(int32_t code) override { note("onKeyDown " + std::to_string(code)); }
    void onWheel(int32_t steps) override { note("onWheel " + std::to_string(steps)); }
    void onPenDown(int32_t x, int32_t y) override { note("onPenDown " + xy(x, y)); }
    void onPenUp(int32_t x, int32_t y) override { note("onPenUp " + xy(x, y)); }

protected:
    void loadResources() override {
        note("loadResources");
        app::GameApp::loadResources();
    }
    void runGameScreen() override {
        note("gameScreen");
        app::GameApp::runGameScreen();
        if (paintColor) platform::clearSurface(modules.backBuffer, paintColor);
        if (quitOnFirstScreen) state.AppPhase = app::Phase::Exiting;
    }

private:
    static std::string xy(int32_t x, int32_t y) {
        return std::to_string(x) + " " + std::to_string(y);
    }
    const char* phaseName() const { return app::phaseNames[static_cast<int>(state.AppPhase)]; }
    void note(const std::string& call) { journal.calls.push_back(call); }
    int32_t answer(const std::string& hook, int32_t result) {
        note(hook);
        return hook == refuse ? refuseResult : result;
    }

    // What this frame's input holds, read from a copy so the game still finds all of it.
    void noteInput() {
        platform::InputState input = modules.input;
        platform::KeyEvent event;
        while (platform::takeKeyEvent(input, event))
            note("input key " + std::to_string(event.kind) + " " + std::to_string(event.code));
        while (int c = platform::takeChar(input)) note("input char " + std::string(1, char(c)));
        if (int steps = platform::takeWheelSteps(input))
            note("input wheel " + std::to_string(steps));
        if (platform::isPenDown(input)) {
            int x = 0, y = 0;
            platform::getPenPosition(input, x, y);
            note("input pen " + xy(x, y));
        }
    }

    Journal& journal;
};

// Fresh game and data folders.
class FreshRun : public testing_support::TempFolders {
public:
    FreshRun() { std::filesystem::create_directories(root / "game" / "sounds"); }
};
