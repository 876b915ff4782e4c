// SPDX-License-Identifier: MIT
// What a frame loop took, in the order it took it: the steps with their time, the stays in the
// background and every input that reached the game. A recording of a session listens here.
#pragma once

#include <cstdint>

namespace platform {

struct LoopEvent {
    enum class Kind {
        Step,      // value: the milliseconds the step advanced the clocks by; in the background
                   // no frame ran
        PassTime,  // value: milliseconds that passed without a frame (FrameLoop::passTime)
        Suspend,
        Resume,
        KeyPress,        // value: the button code
        KeyRepeat,       // value: the button code
        KeyRelease,      // value: the button code
        Char,            // value: the character
        Wheel,           // value: the steps
        PenDown,         // x, y
        PenMove,         // x, y
        PenUp,           // x, y
        PenDoubleTap,    // x, y: after the second press
        DisplayChanged,  // full screen or not
    };
    Kind kind = Kind::Step;
    int64_t value = 0;
    int32_t x = 0;
    int32_t y = 0;
};

class LoopObserver {
public:
    virtual ~LoopObserver() = default;
    virtual void took(const LoopEvent& event) = 0;
};

}  // namespace platform
