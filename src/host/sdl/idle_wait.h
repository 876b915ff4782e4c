// SPDX-License-Identifier: MIT
// Waiting while no frame is due: until the window system has an event for the game, a signal
// knocks on a descriptor the wait watches, or the time is up. Nothing else wakes the game.
#pragma once

#include <SDL.h>

namespace desktop {

class IdleWait {
public:
    // The window's connection to the X server. Elsewhere (Wayland, the dummy driver) SDL's own
    // wait serves, cut into slices of kFallbackSliceMillis so that a signal is seen soon.
    void watchWindowSystem(SDL_Window* window);
    // Also wake when `fd` can be read; the caller drains it.
    void watch(int fd);
    // Waits up to `millis` (-1: no limit), not at all when an event is already waiting.
    void wait(int millis);

    static constexpr int kFallbackSliceMillis = 100;

private:
    int descriptors[2] = {-1, -1};  // the X connection, the watched one
};

}  // namespace desktop
