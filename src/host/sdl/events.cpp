// SPDX-License-Identifier: MIT
// One SDL event at a time.
#include "host/sdl/events.h"

#include "host/sdl/key_map.h"

namespace desktop {
namespace {

using Kind = platform::LoopEvent::Kind;

// Every input reaches the loop as the event record a script or a recording hands it.
void send(platform::FrameLoop& loop, Kind kind, int64_t value) { loop.take({kind, value, 0, 0}); }
void sendAt(platform::FrameLoop& loop, Kind kind, int32_t x, int32_t y) {
    loop.take({kind, 0, x, y});
}

void handleKey(const SDL_KeyboardEvent& key, platform::FrameLoop& loop, DesktopWindow& window,
               EventState& state) {
    KeyAction action = keyAction(key.keysym.sym, key.keysym.mod);
    bool down = key.type == SDL_KEYDOWN;
    if (down) state.lastKeyRepeated = key.repeat != 0;
    switch (action.kind) {
    case KeyAction::Kind::Button:
        if (!down) send(loop, Kind::KeyRelease, action.value);
        else if (key.repeat) send(loop, Kind::KeyRepeat, action.value);
        else send(loop, Kind::KeyPress, action.value);
        break;
    case KeyAction::Kind::Character:
        if (down && !key.repeat) send(loop, Kind::Char, action.value);
        break;
    case KeyAction::Kind::ToggleFullScreen:
        if (!down || key.repeat) break;
        window.toggleFullScreen();
        send(loop, Kind::DisplayChanged, 0);
        break;
    case KeyAction::Kind::Paste:
        if (down && !key.repeat && state.puzzles) pasteFromClipboard(*state.puzzles);
        break;
    case KeyAction::Kind::Copy:
        if (down && !key.repeat && state.puzzles) copyToClipboard(*state.puzzles);
        break;
    case KeyAction::Kind::None: break;
    }
}

void handleText(const char* text, platform::FrameLoop& loop, const EventState& state) {
    if (state.lastKeyRepeated) return;
    for (const char* c = text; *c; ++c)
        if (int32_t character = typedCharacter(*c)) send(loop, Kind::Char, character);
}

void handleWindowEvent(const SDL_WindowEvent& event, DesktopWindow& window, EventState& state) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: state.focused = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: state.focused = true; break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: state.minimised = true; break;
    // A minimised window may come back straight to maximised, so each of these events clears the
    // flag.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: state.minimised = false; break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: window.repaint(); break;
    case SDL_WINDOWEVENT_CLOSE: state.closeRequested = true; break;
    default: break;
    }
}

}  // namespace

void handleEvent(const SDL_Event& event, platform::FrameLoop& loop, DesktopWindow& window,
                 EventState& state) {
    int x = 0, y = 0;
    switch (event.type) {
    case SDL_QUIT: state.closeRequested = true; break;
    case SDL_WINDOWEVENT:
        if (event.window.windowID == window.id()) handleWindowEvent(event.window, window, state);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key, loop, window, state); break;
    case SDL_TEXTINPUT: handleText(event.text.text, loop, state); break;
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
        if (state.puzzles && event.type == SDL_DROPFILE)
            openDroppedFile(*state.puzzles, event.drop.file);
        else if (state.puzzles) takeDroppedText(*state.puzzles, event.drop.file);
        SDL_free(event.drop.file);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // A press on the bars is nothing, and so is the drag and the release that follow it.
        if (event.button.button != SDL_BUTTON_LEFT) break;
        if (!window.toScreen(event.button.x, event.button.y, x, y)) break;
        state.penHeld = true;
        sendAt(loop, Kind::PenDown, x, y);
        if (event.button.clicks == 2) sendAt(loop, Kind::PenDoubleTap, x, y);
        break;
    case SDL_MOUSEMOTION:
        if (!state.penHeld) break;
        window.toScreenClamped(event.motion.x, event.motion.y, x, y);
        sendAt(loop, Kind::PenMove, x, y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || !state.penHeld) break;
        state.penHeld = false;
        window.toScreenClamped(event.button.x, event.button.y, x, y);
        sendAt(loop, Kind::PenUp, x, y);
        break;
    case SDL_MOUSEWHEEL: {
        bool flipped = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED;
        int steps = flipped ? -event.wheel.y : event.wheel.y;
        if (steps != 0) send(loop, Kind::Wheel, steps);
        break;
    }
    default: break;
    }
}

}  // namespace desktop
