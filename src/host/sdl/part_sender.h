// SPDX-License-Identifier: MIT
// A part of the window's pixels sent to the X server without waiting for its answer. SDL's own
// update waits for a reply after every update, as the server may be reading the pixels from
// memory they share: on an idle board that is a wakeup a second for the clock's few hundred
// pixels. This sends a copy of them over the connection and goes on.
#pragma once

#include <SDL.h>

namespace desktop {

class PartSender {
public:
    // Sends `part` of the window's pixels `surface` to `window`. False when it cannot (not an
    // X11 window, a pixel format that is not the window's, no X11 in this build): SDL's update
    // must send it.
    bool send(SDL_Window* window, SDL_Surface* surface, const SDL_Rect& part);
    // Before the window goes.
    void forget();

    PartSender() = default;
    ~PartSender() { forget(); }
    PartSender(const PartSender&) = delete;
    PartSender& operator=(const PartSender&) = delete;

private:
    bool attach(SDL_Window* window, SDL_Surface* surface);

    SDL_Window* attached = nullptr;
    bool usable = false;
    // Xlib's Display*, Visual* and GC, kept opaque so that only part_sender.cpp includes Xlib.
    void* display = nullptr;
    void* visual = nullptr;
    void* context = nullptr;
    unsigned long drawable = 0;
    int depth = 0;
};

}  // namespace desktop
