// SPDX-License-Identifier: MIT
// Which window system the game's window is on, asked in this one place. X11 is the one the host
// talks to directly (its connection in the idle poll, the clock's corner sent as a copy, the
// error handlers that save when the display goes); any other gets SDL's own paths. A Wayland
// path would be a second case here.
#pragma once

#include <SDL.h>

#if MORVANE_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace desktop {

enum class WindowSystem { X11, Other };

// The window system of SDL's current video driver, before a window opens as after; Other in a
// build without X11.
WindowSystem currentWindowSystem();

#if MORVANE_HAVE_X11
struct X11Window {
    Display* display = nullptr;  // null where the window is not on X11
    Window window = 0;
};
// The X connection and window of an SDL window; nulls for a null window or another system.
X11Window x11WindowOf(SDL_Window* window);
#endif

}  // namespace desktop
