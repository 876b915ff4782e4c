// SPDX-License-Identifier: MIT
// SDL's video started on a display the player can see.
#pragma once

#include <string>

namespace desktop {

// Starts SDL's video. A driver named in SDL_VIDEODRIVER is taken as it is. Otherwise the
// window must be one the player can see: with DISPLAY set (and no Wayland display) the X
// server is asked for by name, and a refusal is tried again for about a second; without
// either, SDL's own choice is refused when it shows nothing. False, with the reason in
// `error` (the display's name and SDL's reason where there is one), when no video started.
// The window's class is the menu entry's id.
bool startVideo(std::string& error);

}  // namespace desktop
