// SPDX-License-Identifier: MIT
// The input the host gathers between frames and the game polls once per frame: button events,
// typed characters, jog-wheel steps and the stylus. Fixed-size queues, nothing allocated; when
// a queue is full the newest input is dropped.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

namespace platform {

// Button event kinds.
inline constexpr int kKeyPress = 1;
inline constexpr int kKeyRepeat = 3;
inline constexpr int kKeyRelease = 4;

// The logical button codes the game acts on; codes are 0..255.
inline constexpr int kKeyUp = 160;
inline constexpr int kKeyDown = 161;
inline constexpr int kKeyLeft = 162;
inline constexpr int kKeyRight = 163;
inline constexpr int kKeyApp1 = 166;
inline constexpr int kKeyApp2 = 167;
inline constexpr int kKeySelect = 196;
inline constexpr int kKeyBack = 197;
// The desktop's own keys for the pause and the two assists.
inline constexpr int kKeyPause = 168;
inline constexpr int kKeySameDigits = 169;
inline constexpr int kKeyConflicts = 170;
inline constexpr int kKeyCodeCount = 256;

inline constexpr int kKeyQueueSize = 32;
inline constexpr int kCharQueueSize = 32;
inline constexpr int kMaxWheelSteps = 1000;  // the count saturates at +-this

struct KeyEvent {
    int kind = 0;
    int code = 0;
};

struct InputState {
    std::array<KeyEvent, kKeyQueueSize> keys{};
    int keyHead = 0;  // index of the oldest event
    int keyCount = 0;
    std::array<int, kCharQueueSize> chars{};
    int charHead = 0;
    int charCount = 0;
    int wheelSteps = 0;               // signed, since the last frame
    std::bitset<kKeyCodeCount> held;  // buttons pressed and not yet released
    bool penPressed = false;          // the flag the game reads
    bool penTouching = false;         // the stylus is on the screen right now
    bool penTouchUnseen = false;      // touched since the last frame ran
    int penX = 0;
    int penY = 0;
};

// Game side.
// The oldest pending button event; false when none.
bool takeKeyEvent(InputState& input, KeyEvent& event);
// The oldest pending typed character, 0 when none.
int takeChar(InputState& input);
// The wheel steps since the last frame (negative and positive are the two directions); the
// count is reset to 0.
int takeWheelSteps(InputState& input);
// Set when the stylus touches the screen; cleared when it is lifted or by clearInput.
bool isPenDown(const InputState& input);
// The last stylus position in screen pixels.
void getPenPosition(const InputState& input, int& x, int& y);
// Forgets every pending event, character and wheel step, every held button and the pressed
// flag. A stylus still on the screen sets the flag again only with a new touch; a held button
// gives no auto-repeat events until it is pressed anew.
void clearInput(InputState& input);

// Host side. Each push returns false when the input was dropped (queue full, code out of range,
// or an auto-repeat for a button that is not held).
bool pushKeyEvent(InputState& input, int kind, int code);
bool pushChar(InputState& input, int character);  // 0 is not a character: dropped
void pushWheelSteps(InputState& input, int steps);
void pushPenDown(InputState& input, int x, int y);
void pushPenMove(InputState& input, int x, int y);
void pushPenUp(InputState& input, int x, int y);
// After every frame hook: empties the event and character queues and the wheel count. A touch
// made and lifted before the frame saw it keeps the pressed flag for this one frame, so a quick
// tap between two frames is not lost; it is cleared now that a frame has run.
void endInputFrame(InputState& input);

}  // namespace platform
