// SPDX-License-Identifier: MIT
// The desktop keyboard as the game's keys: arrows, Enter and Space (Select), Escape and
// Backspace (Back), F1 and F2 (the application keys), P and Pause (the pause), F3 and F4 (the
// same-digit and conflict assists); digits, letters, '*' and '#' as typed characters, with
// Ctrl+Z and Ctrl+Y standing for '*' (undo) and '#' (redo); F11 and Alt+Enter for the window's
// full screen; Ctrl+V pastes a puzzle, Ctrl+C copies the game's givens.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace desktop {

struct KeyAction {
    enum class Kind { None, Button, Character, ToggleFullScreen, Paste, Copy };
    Kind kind = Kind::None;
    int32_t value = 0;  // Button: the logical key's code; Character: the character
};

struct ButtonBinding {
    SDL_Keycode key;
    int32_t code;
};

// Every key that is a logical key, in one table (platform/key_names.h names the codes).
extern const ButtonBinding buttonBindings[];
extern const int buttonBindingCount;

// What a key going down does. Digits typed on the main keys and keypad digits with Num Lock on
// arrive as text (typedCharacter); keypad digits with Num Lock off give no text, so they are
// characters here.
KeyAction keyAction(SDL_Keycode key, uint16_t modifiers);

// The game's character for one character of text input: '0'..'9', a letter (for a name),
// '*' or '#'; 0 for others.
int32_t typedCharacter(char c);

}  // namespace desktop
