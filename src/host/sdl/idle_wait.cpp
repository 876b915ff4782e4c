// SPDX-License-Identifier: MIT
// poll() on the X connection beside our own descriptors: SDL's own wait retries when a signal
// cuts it short, so a signal would only be seen when its time is up.
#include "host/sdl/idle_wait.h"

#include <poll.h>

#include "host/sdl/window_system.h"

#include <algorithm>

namespace desktop {

void IdleWait::watchWindowSystem(SDL_Window* window) {
#if MORVANE_HAVE_X11
    if (const X11Window x11 = x11WindowOf(window); x11.display != nullptr) {
        windowSystem = ConnectionNumber(x11.display);
        display = x11.display;
    }
#else
    (void)window;
#endif
}

// With Xlib at hand this costs no call to the server: an idle game's wait is a poll and
// nothing more. Without it SDL pumps, which reads the connection.
bool IdleWait::eventWaiting() {
    const auto sdlHasOne = [] {
        return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    };
#if MORVANE_HAVE_X11
    if (display) {
        Display* connection = static_cast<Display*>(display);
        XFlush(connection);
        return XEventsQueued(connection, QueuedAlready) > 0 || sdlHasOne();
    }
#endif
    SDL_PumpEvents();
    return sdlHasOne();
}

void IdleWait::watch(int fd) {
    if (fd < 0) return;
    for (int& slot : watched) {
        if (slot < 0) {
            slot = fd;
            return;
        }
    }
}

bool IdleWait::wait(int millis, int unheeded) {
    if (eventWaiting()) return true;
    if (windowSystem < 0) {
        const int slice =
            millis < 0 ? kFallbackSliceMillis : std::min(millis, kFallbackSliceMillis);
        SDL_WaitEventTimeout(nullptr, slice);
        return true;  // SDL's wait does not say what woke it
    }
    pollfd descriptors[1 + kMostWatched];
    nfds_t count = 0;
    descriptors[count++] = pollfd{windowSystem, POLLIN, 0};
    for (int fd : watched)
        if (fd >= 0 && fd != unheeded) descriptors[count++] = pollfd{fd, POLLIN, 0};
    return poll(descriptors, count, millis) != 0;
}

}  // namespace desktop
