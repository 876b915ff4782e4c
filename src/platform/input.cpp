// SPDX-License-Identifier: MIT
// The input queues: filled by the host between frames, polled by the game once per frame.
#include "platform/input.h"

namespace platform {

namespace {

// Keeps the host's input in an InputState until a frame polls it: two fixed rings, a wheel total
// and the stylus flags. Pushes append behind the oldest item and takes remove it, both wrapping:
// with head 30 and count 3 in a ring of 32, the next item goes to index 1. endInputFrame then
// discards whatever the frame did not take.
template <typename Item, size_t Size>
bool pushItem(std::array<Item, Size>& ring, int head, int& count, const Item& item) {
    if (count >= static_cast<int>(Size)) return false;
    ring[(head + count) % Size] = item;
    count++;
    return true;
}

template <typename Item, size_t Size>
bool takeItem(const std::array<Item, Size>& ring, int& head, int& count, Item& item) {
    if (count == 0) return false;
    item = ring[head];
    head = (head + 1) % static_cast<int>(Size);
    count--;
    return true;
}

void emptyQueues(InputState& input) {
    input.keyHead = input.keyCount = 0;
    input.charHead = input.charCount = 0;
    input.wheelSteps = 0;
}

}  // namespace

bool takeKeyEvent(InputState& input, KeyEvent& event) {
    return takeItem(input.keys, input.keyHead, input.keyCount, event);
}

int takeChar(InputState& input) {
    // takeItem leaves its output alone when the ring is empty, so this 0 is what comes back.
    int character = 0;
    takeItem(input.chars, input.charHead, input.charCount, character);
    return character;
}

int takeWheelSteps(InputState& input) {
    int steps = input.wheelSteps;
    input.wheelSteps = 0;
    return steps;
}

bool isPenDown(const InputState& input) { return input.penPressed; }

void getPenPosition(const InputState& input, int& x, int& y) {
    x = input.penX;
    y = input.penY;
}

// penTouching is left as it is, so later moves of a resting stylus still update the position.
void clearInput(InputState& input) {
    emptyQueues(input);
    input.held.reset();
    input.penPressed = false;
    input.penTouchUnseen = false;
}

bool pushKeyEvent(InputState& input, int kind, int code) {
    // Must come before held is indexed with the code.
    if (code < 0 || code >= kKeyCodeCount) return false;
    if (kind == kKeyRepeat && !input.held[code]) return false;
    if (kind != kKeyPress && kind != kKeyRepeat && kind != kKeyRelease) return false;
    // held changes even if the ring is full and the event is dropped, so repeats of that button
    // are still accepted once there is room.
    if (kind == kKeyPress) input.held[code] = true;
    if (kind == kKeyRelease) input.held[code] = false;
    return pushItem(input.keys, input.keyHead, input.keyCount, KeyEvent{kind, code});
}

bool pushChar(InputState& input, int character) {
    if (character == 0) return false;
    return pushItem(input.chars, input.charHead, input.charCount, character);
}

void pushWheelSteps(InputState& input, int steps) {
    // The total is held at the limit: 990 and 20 more give 1000.
    long total = static_cast<long>(input.wheelSteps) + steps;
    if (total > kMaxWheelSteps) total = kMaxWheelSteps;
    if (total < -kMaxWheelSteps) total = -kMaxWheelSteps;
    input.wheelSteps = static_cast<int>(total);
}

void pushPenDown(InputState& input, int x, int y) {
    input.penPressed = true;
    input.penTouching = true;
    input.penTouchUnseen = true;
    input.penX = x;
    input.penY = y;
}

void pushPenMove(InputState& input, int x, int y) {
    if (!input.penTouching) return;
    input.penX = x;
    input.penY = y;
}

void pushPenUp(InputState& input, int x, int y) {
    if (input.penTouching) {
        input.penX = x;
        input.penY = y;
    }
    input.penTouching = false;
    // A tap within one frame gap still has penTouchUnseen set, so penPressed survives until
    // endInputFrame. After a frame has run during the touch, the lift clears it at once.
    if (!input.penTouchUnseen) input.penPressed = false;
}

void endInputFrame(InputState& input) {
    emptyQueues(input);
    // A stylus still on the screen keeps the flag for the next frame.
    if (!input.penTouching) input.penPressed = false;
    input.penTouchUnseen = false;
}

}  // namespace platform
