// SPDX-License-Identifier: MIT
// Presenting only what changed: a fingerprint of the pixels last put on the screen, compared with
// each new frame's. The game redraws every frame, yet an idle game's frames are all alike, so
// most are not shown again and the window costs next to nothing.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/surface.h"

namespace desktop {

// 64 bits of every pixel and of the picture's size. Four independent multiply-xor lanes: each
// step is a bijection of the lane and of the word it takes, so a change within one 64-bit word
// (two neighbouring pixels) always changes the fingerprint, and any other change misses it with
// odds of about 2^-64. A copy of the frame would do the same for 2.6 MiB at scale 3.
inline uint64_t frameFingerprint(const std::vector<uint32_t>& pixels) {
    constexpr uint64_t kOdd = 0x9E3779B97F4A7C15u;
    uint64_t lanes[4] = {pixels.size(), 1, 2, 3};
    const std::size_t words = pixels.size() / 2;
    std::size_t i = 0;
    auto word = [&pixels](std::size_t w) {
        uint64_t value;
        std::memcpy(&value, pixels.data() + 2 * w, sizeof value);
        return value;
    };
    for (; i + 4 <= words; i += 4)
        for (int lane = 0; lane < 4; ++lane) lanes[lane] = (lanes[lane] ^ word(i + lane)) * kOdd;
    for (; i < words; ++i) lanes[0] = (lanes[0] ^ word(i)) * kOdd;
    if (pixels.size() % 2 != 0) lanes[1] = (lanes[1] ^ pixels.back()) * kOdd;
    // Rotations keep the combination a bijection of each lane.
    auto rotate = [](uint64_t value, int by) { return (value << by) | (value >> (64 - by)); };
    return lanes[0] ^ rotate(lanes[1], 16) ^ rotate(lanes[2], 32) ^ rotate(lanes[3], 48);
}

class PresentFilter {
public:
    // True when `frame` differs from the pixels on screen, or the window lost them; the frame
    // then counts as shown.
    bool takeChanged(const platform::BackBuffer& frame) {
        const uint64_t print = frameFingerprint(frame.pixels);
        if (!stale && known && print == shown) return false;
        shown = print;
        stale = false;
        known = true;
        return true;
    }

    // The window must be drawn again (exposed, resized, full screen toggled).
    void invalidate() { stale = true; }
    bool isStale() const { return stale; }
    // A part of the window was drawn anew without a fingerprint: the next frame is shown.
    void forgetShown() { known = false; }

private:
    uint64_t shown = 0;
    bool stale = true;   // nothing is on screen yet
    bool known = false;  // `shown` is the fingerprint of what the window shows
};

}  // namespace desktop
