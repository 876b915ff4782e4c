// SPDX-License-Identifier: MIT
// A display that goes away (the X server ends, the session is lost) or a window destroyed
// from outside would end the process inside Xlib with nothing saved. These handlers save first.
#pragma once

namespace desktop {

// What the handlers run before the process ends: the game's exit saves. True when they
// succeeded.
using EmergencySave = bool (*)(void* context);

// On X11 (SDL's current video driver), installs Xlib's I/O error handler and its error
// handler. Either one runs `save` once, says "morvane: the display went away; the game is
// saved" (or that the window went away) on standard error, and ends the process with 1. An
// X error that is not about the game's window is passed on to the handler that was there, once
// the game is saved. Nothing happens on other drivers or in a build without X11.
void saveOnLostDisplay(EmergencySave save, void* context);

// The handlers are no longer wanted (the orderly end has begun).
void stopSavingOnLostDisplay();

}  // namespace desktop
