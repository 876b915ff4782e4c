// SPDX-License-Identifier: MIT
// The screen saver held off while the game is in front, and the desktop's again behind.
#include "host/sdl/screen_saver.h"

#include <SDL_syswm.h>

#if MORVANE_HAVE_XSS
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#endif

namespace desktop {

void holdScreenSaverOff(SDL_Window* window, bool inFront) {
    if (inFront) {
        SDL_DisableScreenSaver();
        return;
    }
    SDL_EnableScreenSaver();
#if MORVANE_HAVE_XSS
    // SDL suspended the X server's screen saver on its own connection; lifting a suspension
    // that is not there does nothing, so this is safe whichever way SDL went.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        int events = 0, errors = 0;
        if (XScreenSaverQueryExtension(info.info.x11.display, &events, &errors))
            XScreenSaverSuspend(info.info.x11.display, False);
    }
#else
    (void)window;
#endif
}

}  // namespace desktop
