// SPDX-License-Identifier: MIT
// Waiting while no frame is due: until the window system has an event for the game, one of the
// descriptors the wait watches can be read (a signal's knock, a second start's raise request),
// or the time is up. Nothing else wakes the game.
#pragma once

#include <SDL.h>

namespace desktop {

class IdleWait {
public:
    // The window's connection to the X server. Elsewhere (Wayland, the dummy driver) SDL's own
    // wait serves, cut into slices of kFallbackSliceMillis so that a signal is seen soon.
    void watchWindowSystem(SDL_Window* window);
    // Also wake when `fd` can be read (up to kMostWatched of them); the caller drains it.
    void watch(int fd);
    // Waits up to `millis` (-1: no limit), not at all when an event is already waiting.
    // `unheeded`, when one of the watched, does not wake this wait. False when the time ran out
    // and nothing came: no event waits and none of the watched descriptors can be read.
    bool wait(int millis, int unheeded = -1);

    static constexpr int kFallbackSliceMillis = 100;
    static constexpr int kMostWatched = 2;

private:
    // Sends what is still buffered for the window system and says whether an event already
    // waits, read or not, so that the poll sleeps only when neither side owes the other.
    bool eventWaiting();

    void* display = nullptr;  // the X connection (Display*), when there is one
    int windowSystem = -1;
    int watched[kMostWatched] = {-1, -1};
};

}  // namespace desktop
