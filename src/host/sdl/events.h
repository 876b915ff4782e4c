// SPDX-License-Identifier: MIT
// SDL's events as the game's input and the window's life: keys, text, mouse and wheel into the
// frame loop, focus and minimising as the background, the close button as the end; the
// clipboard and dropped files through the puzzle desk.
#pragma once

#include <SDL.h>

#include "host/sdl/puzzle_desk.h"
#include "host/sdl/window.h"
#include "platform/frame_loop.h"

namespace desktop {

struct EventState {
    bool focused = true;  // until the system says otherwise
    bool minimised = false;
    bool closeRequested = false;
    bool penHeld = false;                 // the left button went down on the screen
    bool lastKeyRepeated = false;         // the text of an auto-repeated key is not typed again
    const PuzzleDesk* puzzles = nullptr;  // Ctrl+V, Ctrl+C and dropped files; null: ignored
    bool inBackground() const { return !focused || minimised; }
};

void handleEvent(const SDL_Event& event, platform::FrameLoop& loop, DesktopWindow& window,
                 EventState& state);

}  // namespace desktop
