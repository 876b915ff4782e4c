// SPDX-License-Identifier: MIT
// The back buffer into the window's own pixels in one pass: each pixel turned into the window's
// colour layout and the picture resized to the fit by linear filtering. No copy of the frame is
// kept on the way; at scale 3 one would cost 2.6 MiB.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace desktop {

class FrameStretch {
public:
    // Draws `frame` over `area` of `target`, clipped to the target. False, drawing nothing,
    // when the target does not hold 32 bits a pixel or the frame is empty.
    bool draw(const platform::BackBuffer& frame, SDL_Surface* target, const SDL_Rect& area);
    // The same, but only the target pixels that the filter takes from the frame's `changed`
    // part (units), when the rest of the target already shows this frame. Where it drew, in
    // target coordinates, goes to `drawn` (empty when nowhere).
    bool drawChanged(const platform::BackBuffer& frame, SDL_Surface* target, const SDL_Rect& area,
                     const platform::Rect& changed, SDL_Rect& drawn);

private:
    // One output pixel's place along an axis: source pixel `first`, and `weight` / 256 of the
    // one after it.
    struct Tap {
        int32_t first = 0;
        uint32_t weight = 0;
    };
    static void planAxis(std::vector<Tap>& taps, int32_t sourceSize, int32_t drawnSize);
    // The drawn pixels first..end along an axis that read source pixels from..to (exclusive).
    static void reach(const std::vector<Tap>& taps, int32_t from, int32_t to, int& first, int& end);
    bool plan(const platform::BackBuffer& frame, const SDL_Surface* target, const SDL_Rect& area);
    // Drawn columns firstX..endX and rows firstY..endY of `area`, all inside the target.
    bool drawSpan(const platform::BackBuffer& frame, SDL_Surface* target, const SDL_Rect& area,
                  int firstX, int endX, int firstY, int endY);
    // Source row `row` filtered across to the drawn width (columns first..end), into `out`.
    void filterRow(const platform::BackBuffer& frame, int32_t row, int first, int end,
                   std::vector<uint32_t>& out) const;

    std::vector<Tap> columns;
    std::vector<Tap> rows;
    // The two source rows of the current output row, filtered across: each is filtered once
    // and serves every output row between it and the next.
    std::vector<uint32_t> upper;
    std::vector<uint32_t> lower;
    int32_t plannedFrom[2] = {0, 0};
    int32_t plannedTo[2] = {0, 0};
};

}  // namespace desktop
