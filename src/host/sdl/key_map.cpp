// SPDX-License-Identifier: MIT
// The key binding table and the few keys that mean something else with a modifier.
#include "host/sdl/key_map.h"

#include "platform/input.h"

namespace desktop {

// Keys may share a code, but keyAction takes the first row that matches, so a second row for the
// same key would have no effect.
const ButtonBinding buttonBindings[] = {
    {SDLK_UP, platform::kKeyUp},          {SDLK_DOWN, platform::kKeyDown},
    {SDLK_LEFT, platform::kKeyLeft},      {SDLK_RIGHT, platform::kKeyRight},
    {SDLK_RETURN, platform::kKeySelect},  {SDLK_KP_ENTER, platform::kKeySelect},
    {SDLK_SPACE, platform::kKeySelect},   {SDLK_ESCAPE, platform::kKeyBack},
    {SDLK_BACKSPACE, platform::kKeyBack}, {SDLK_AC_BACK, platform::kKeyBack},
    {SDLK_F1, platform::kKeyApp1},        {SDLK_F2, platform::kKeyApp2},
    {SDLK_p, platform::kKeyPause},        {SDLK_PAUSE, platform::kKeyPause},
    {SDLK_F3, platform::kKeySameDigits},  {SDLK_F4, platform::kKeyConflicts},
};
// Counted here because the header declares the array without a size, so sizeof works only where
// the rows are visible.
const int buttonBindingCount = sizeof buttonBindings / sizeof buttonBindings[0];

namespace {

// Gives the character, not the number: keypad 0 yields '0' (48), which leaves 0 free to mean "not
// a keypad digit".
int32_t keypadDigit(SDL_Keycode key) {
    switch (key) {
    case SDLK_KP_0: return '0';
    case SDLK_KP_1: return '1';
    case SDLK_KP_2: return '2';
    case SDLK_KP_3: return '3';
    case SDLK_KP_4: return '4';
    case SDLK_KP_5: return '5';
    case SDLK_KP_6: return '6';
    case SDLK_KP_7: return '7';
    case SDLK_KP_8: return '8';
    case SDLK_KP_9: return '9';
    default: return 0;
    }
}

}  // namespace

KeyAction keyAction(SDL_Keycode key, uint16_t modifiers) {
    using Kind = KeyAction::Kind;
    bool alt = modifiers & KMOD_ALT;
    bool ctrl = modifiers & KMOD_CTRL;
    // Tested before the table, where Enter with Alt held would otherwise match as Select.
    if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)))
        return {Kind::ToggleFullScreen, 0};
    if (ctrl && key == SDLK_z) return {Kind::Character, '*'};
    if (ctrl && key == SDLK_y) return {Kind::Character, '#'};
    if (ctrl && key == SDLK_v) return {Kind::Paste, 0};
    if (ctrl && key == SDLK_c) return {Kind::Copy, 0};
    // With Num Lock on, keypad 7 falls through, finds no row and ends as None, so the '7' that
    // arrives as text is not counted twice.
    if (int32_t digit = keypadDigit(key); digit != 0 && !(modifiers & KMOD_NUM))
        return {Kind::Character, digit};
    // Modifiers are ignored from here on: Shift+Up is still Up.
    for (int i = 0; i < buttonBindingCount; ++i)
        if (buttonBindings[i].key == key) return {Kind::Button, buttonBindings[i].code};
    return {};
}

int32_t typedCharacter(char c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // Bytes of a multi-byte UTF-8 character lie outside these ranges, whether char is signed or
    // not, and give 0.
    return (c >= '0' && c <= '9') || letter || c == '*' || c == '#' ? c : 0;
}

}  // namespace desktop
