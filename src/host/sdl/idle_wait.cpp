// SPDX-License-Identifier: MIT
// poll() on the X connection beside our own descriptors: SDL's own wait retries when a signal
// cuts it short, so a signal would only be seen when its time is up.
#include "host/sdl/idle_wait.h"

#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>

namespace desktop {

void IdleWait::watchWindowSystem(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        windowSystem = ConnectionNumber(info.info.x11.display);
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

void IdleWait::wait(int millis, int unheeded) {
    // Reads what the server has sent and sends what is still buffered, so the poll below
    // sleeps only when neither side has anything for the other.
    SDL_PumpEvents();
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
    if (windowSystem < 0) {
        const int slice =
            millis < 0 ? kFallbackSliceMillis : std::min(millis, kFallbackSliceMillis);
        SDL_WaitEventTimeout(nullptr, slice);
        return;
    }
    pollfd descriptors[1 + kMostWatched];
    nfds_t count = 0;
    descriptors[count++] = pollfd{windowSystem, POLLIN, 0};
    for (int fd : watched)
        if (fd >= 0 && fd != unheeded) descriptors[count++] = pollfd{fd, POLLIN, 0};
    poll(descriptors, count, millis);
}

}  // namespace desktop
