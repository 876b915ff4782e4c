// SPDX-License-Identifier: MIT
// Xlib's error handlers, set to save the game before the process ends.
#include "host/sdl/display_loss.h"

#include <SDL.h>

#include <cstdio>
#include <unistd.h>

#include "host/sdl/window_system.h"

#if MORVANE_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace desktop {

#if MORVANE_HAVE_X11
namespace {

// Xlib calls its handlers without a context, so the one run's own are kept here.
EmergencySave pendingSave = nullptr;
void* saveContext = nullptr;
int (*earlierErrorHandler)(Display*, XErrorEvent*) = nullptr;

bool saveOnce() {
    EmergencySave save = pendingSave;
    pendingSave = nullptr;
    return save != nullptr && save(saveContext);
}

[[noreturn]] void endAfterSaving(const char* what) {
    bool saved = saveOnce();
    std::fprintf(stderr, "morvane: %s; %s\n", what,
                 saved ? "the game is saved" : "the game could not be saved");
    std::fflush(stderr);
    _exit(1);
}

int onIoError(Display*) { endAfterSaving("the display went away"); }

// A window destroyed from outside shows as BadWindow or BadDrawable for the next request
// that names it. Any other error is the earlier handler's to judge (SDL's, and Xlib's own
// ends the process), with the game saved in case it does.
int onError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable)
        endAfterSaving("the window went away");
    saveOnce();
    return earlierErrorHandler != nullptr ? earlierErrorHandler(display, error) : 0;
}

}  // namespace

void saveOnLostDisplay(EmergencySave save, void* context) {
    if (currentWindowSystem() != WindowSystem::X11) return;
    pendingSave = save;
    saveContext = context;
    XSetIOErrorHandler(onIoError);
    int (*earlier)(Display*, XErrorEvent*) = XSetErrorHandler(onError);
    if (earlier != onError) earlierErrorHandler = earlier;
}

void stopSavingOnLostDisplay() { pendingSave = nullptr; }

#else

void saveOnLostDisplay(EmergencySave, void*) {}
void stopSavingOnLostDisplay() {}

#endif

}  // namespace desktop
