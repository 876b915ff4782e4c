// Presenting only what changed: the pixels last put on the screen, compared with each new frame.
// The game redraws every frame, yet an idle game's frames are all alike, so most are not shown
// again and the window costs next to nothing.
#pragma once

#include <cstring>
#include <vector>

#include "platform/surface.h"

namespace desktop {

class PresentFilter {
public:
    // True when `frame` differs from the pixels on screen, or the window lost them; the frame
    // then counts as shown. A frame of another size than the last (a new scale) always differs.
    bool takeChanged(const platform::BackBuffer& frame) {
        if (frame.pixels.size() != shown.size()) {
            shown.assign(frame.pixels.size(), 0);
            stale = true;
        }
        size_t bytes = shown.size() * sizeof(uint32_t);
        if (!stale && std::memcmp(frame.pixels.data(), shown.data(), bytes) == 0) return false;
        std::memcpy(shown.data(), frame.pixels.data(), bytes);
        stale = false;
        return true;
    }

    // The window must be drawn again (exposed, resized, full screen toggled).
    void invalidate() { stale = true; }
    bool isStale() const { return stale; }

private:
    std::vector<uint32_t> shown;
    bool stale = true;  // nothing is on screen yet
};

}  // namespace desktop
