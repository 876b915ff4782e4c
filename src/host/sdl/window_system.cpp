// SPDX-License-Identifier: MIT
#include "host/sdl/window_system.h"

#include <SDL_syswm.h>

namespace desktop {

// Asks SDL which video driver runs and, only on X11, hands out the raw display and window behind
// an SDL window.
WindowSystem currentWindowSystem() {
#if MORVANE_HAVE_X11
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && SDL_strcmp(driver, "x11") == 0) return WindowSystem::X11;
#endif
    return WindowSystem::Other;
}

#if MORVANE_HAVE_X11
X11Window x11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version first to learn which struct layout the caller was built with.
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return {};
    return {info.info.x11.display, info.info.x11.window};
}
#endif

}  // namespace desktop
