// SPDX-License-Identifier: MIT
// The application object's side of the platform: the base class whose hooks a host calls, the
// settings it asks for, the platform modules it provides, and the factory the game supplies.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/surface.h"

namespace platform {

// What the game asks of the host's framework: only what a host can honour. The defaults are
// the host's own choice; the game's configureFramework replaces them. Every host presents the
// back buffer after every frame, runs its own main loop, and in the background runs no frames
// with the clock stopped and the sound paused (FrameLoop); a desktop's keys reach the game
// without being captured.
struct FrameworkSettings {
    int32_t frameRateCap = 0;      // frames per second at most; 0 = unpaced
    bool yieldEveryFrame = false;  // sleep at least 1 ms per frame
    bool keepDeviceAwake = false;  // no screen saver while the game is in the foreground
};

// What the game asks of the display. Only 240 x 320 exists (FrameLoop refuses any other size);
// whether the window fills the screen is the player's choice on a desktop.
struct DisplaySettings {
    const char* windowTitle = "";  // also names the running instance
    int32_t width = kBackBufferWidth;
    int32_t height = kBackBufferHeight;
};

// The program's arguments as the host received them; the game ignores them.
struct CommandLine {
    int argc = 0;
    char** argv = nullptr;
};

// The modules the application object provides (`Application::modules`).
struct PlatformModules {
    BackBuffer backBuffer;  // 240 x 320, black at start; presented after every frame
    Audio audio;
    InputState input;
    AppClock clock;
};

// When the game's picture can next change without input (Application::nextChange).
struct NextChange {
    enum class Kind {
        NextFrame,  // the next frame may draw differently or change a field
        AtClock,    // nothing changes until clockMillis reaches `clockMillis`
        OnInput,    // nothing changes until input arrives
    };
    Kind kind = Kind::NextFrame;
    uint32_t clockMillis = 0;
    // AtClock: the frame at clockMillis draws what the last frame drew and changes only fields
    // drawn inside `area` (units), so the frame after it draws nothing new outside it. Empty:
    // that frame changes nothing drawn at all; it runs for the application's own sake.
    Rect area = kWholeSurface;
};

// The application base class. A host creates the object through createGameApp and calls the
// hooks in this order (the declaration order is the order of their slots):
//   configureFramework, configureDisplay; onAppCreate, onDisplayOpening, then onAppInit once
//   the display is open (a non-zero result of any of these ends the program); onFrame once
//   per frame, with onSuspend and onResume around every stay in the background; onAppExit as
//   the window goes; then the object is destroyed. Results: 0 continues.
// Input is polled from `modules.input` during onFrame; the event hooks are the host's courtesy.
// Slots 16, 17 and 19 (a tilt sensor, raw window messages, network connection events) are left
// out: no host has any of them to give.
class Application {
public:
    Application();

    virtual int32_t configureFramework(FrameworkSettings& settings);                 // 0
    virtual int32_t configureDisplay(DisplaySettings& settings);                     // 1
    virtual int32_t onAppCreate(const CommandLine& commandLine);                     // 2
    virtual int32_t onSuspend();                                                     // 3
    virtual int32_t onResume();                                                      // 4
    virtual int32_t onDisplayOpening();                                              // 5
    virtual int32_t onAppInit(const CommandLine& commandLine, BackBuffer& display);  // 6
    virtual int32_t onFrame(BackBuffer& display, uint32_t elapsedMillis);            // 7
    virtual void onAppExit();                                                        // 8
    virtual void onKeyDown(int32_t code);                                            // 9
    virtual void onKeyUp(int32_t code);                                              // 10
    virtual void onWheel(int32_t steps);                                             // 11
    virtual void onPenUp(int32_t x, int32_t y);                                      // 12
    virtual void onPenDown(int32_t x, int32_t y);                                    // 13
    virtual void onPenDoubleTap(int32_t x, int32_t y);  // 14, after the second onPenDown
    virtual void onPenMove(int32_t x, int32_t y);       // 15
    virtual ~Application();                             // 18
    // The display changed its mode (the window went to or left full screen); the back buffer
    // stays as it was.
    virtual void onDisplayChanged(BackBuffer& display);  // 20

    // Asked between frames: would a frame run now without input draw the picture the last one
    // drew and change no field, and until when? NextFrame (the default) says it may differ; the
    // frame loop then runs every frame. Otherwise the frame loop may skip frames that would
    // repeat the last one exactly (FrameLoop::frameDue).
    virtual NextChange nextChange() const;

    // Asks the host to leave its main loop after the current hook; onAppExit follows.
    void quitApp() { quitRequested = true; }
    bool isQuitRequested() const { return quitRequested; }

    // Set by the game in onAppExit when it could not keep the player's files (it has said why
    // on standard error). The frame loop keeps it past the object's end
    // (FrameLoop::exitSaveFailed); a host then ends with its failure status.
    void noteExitSaveFailed() { exitSaveFailed = true; }
    bool hasExitSaveFailed() const { return exitSaveFailed; }

    PlatformModules modules;

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

private:
    bool quitRequested = false;
    bool exitSaveFailed = false;
};

// Supplied by the game: a new application object, or null when memory is short. A host calls
// it exactly once, before any hook; the object is the host's (its frame loop's) to the end.
std::unique_ptr<Application> createGameApp();

}  // namespace platform
