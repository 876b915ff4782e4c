// SPDX-License-Identifier: MIT
// The screen saver held off while the game is in front, and the desktop's again behind.
#pragma once

#include <SDL.h>

namespace desktop {

// inFront: SDL holds the screen saver off. Behind: SDL lets it go, and on X11 the server's
// own screen-saver suspension is lifted too, which SDL leaves in place when the desktop has
// no screen-saver service on the session bus to ask instead.
void holdScreenSaverOff(SDL_Window* window, bool inFront);

}  // namespace desktop
