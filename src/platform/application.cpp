// SPDX-License-Identifier: MIT
// The application base class: the modules it provides and the defaults of its hooks.
#include "platform/application.h"

namespace platform {

// Gives the back buffer its pixels before a host can call a hook; the other modules keep their own
// default values. The hooks below do nothing, and those with a result return 0, which tells the
// host to continue, so a game overrides just the ones it needs.
Application::Application() {
    createSurface(modules.backBuffer, kBackBufferWidth, kBackBufferHeight);
}

Application::~Application() = default;

int32_t Application::configureFramework(FrameworkSettings&) { return 0; }
int32_t Application::configureDisplay(DisplaySettings&) { return 0; }
int32_t Application::onAppCreate(const CommandLine&) { return 0; }
int32_t Application::onSuspend() { return 0; }
int32_t Application::onResume() { return 0; }
int32_t Application::onDisplayOpening() { return 0; }
int32_t Application::onAppInit(const CommandLine&, BackBuffer&) { return 0; }
int32_t Application::onFrame(BackBuffer&, uint32_t) { return 0; }
void Application::onAppExit() {}
void Application::onKeyDown(int32_t) {}
void Application::onKeyUp(int32_t) {}
void Application::onWheel(int32_t) {}
void Application::onPenUp(int32_t, int32_t) {}
void Application::onPenDown(int32_t, int32_t) {}
void Application::onPenDoubleTap(int32_t, int32_t) {}
void Application::onPenMove(int32_t, int32_t) {}
void Application::onDisplayChanged(BackBuffer&) {}
// An empty NextChange has kind NextFrame, so no frame is skipped for an application without its
// own answer.
NextChange Application::nextChange() const { return {}; }

}  // namespace platform
