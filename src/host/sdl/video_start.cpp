// SPDX-License-Identifier: MIT
// SDL's video started on a display the player can see.
#include "host/sdl/video_start.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace desktop {
namespace {

// An X server refuses connections for a moment while it resets after its last client has
// left: Xvfb, or a bare X server that the game had to itself, right after the game closed.
// A start in that moment is tried again for about this long.
constexpr Uint32 kRefusalPatienceMillis = 1000;
constexpr Uint32 kRetryMillis = 25;
// The menu entry's id: as the window's class (X11) and application id (Wayland) it lets a dock
// or task bar match the window to its launcher and icon.
constexpr const char* kDesktopId = "org.morvane.Morvane";

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// SDL's last resorts when no display answers: a window nobody sees, that would run until
// killed. Wanted only when asked for by name.
bool driverShowsNothing() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Left to choose, SDL would take a refusal of the X server for the absence of a display and
// settle for a driver that shows nothing, so X11 is asked for by name.
bool startX11(std::string& error) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    const Uint64 start = SDL_GetTicks64();
    bool started = false;
    std::string reason;
    for (;;) {
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (started) break;
        reason = SDL_GetError();
        if (SDL_GetTicks64() - start >= kRefusalPatienceMillis) break;
        SDL_Delay(kRetryMillis);
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started)
        error = std::string("cannot open the display '") + std::getenv("DISPLAY") + "' (" + reason +
                "); 'morvane --headless' runs without one";
    return started;
}

}  // namespace

bool startVideo(std::string& error) {
    // SDL reads them from the environment when its video starts; one the player set stays.
    setenv("SDL_VIDEO_X11_WMCLASS", kDesktopId, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopId, 0);
    const bool driverNamed = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!driverNamed && isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        if (startX11(error)) return true;
        SDL_Quit();
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open the window on (") + SDL_GetError() +
                "); 'morvane --headless' runs without one";
        return false;
    }
    if (!driverNamed && driverShowsNothing()) {
        error = "no display (set DISPLAY or WAYLAND_DISPLAY, or try --headless)";
        SDL_Quit();
        return false;
    }
    return true;
}

}  // namespace desktop
