// SPDX-License-Identifier: MIT
// Linear filtering with the red and blue channels in one word and green in another, 8 bits of
// weight, every pixel centre mapped onto the source.
#include "host/sdl/stretch.h"

#include <algorithm>

namespace desktop {
namespace {

// Draws a frame resized into a rectangle of an SDL surface. draw and drawChanged first have plan
// map each output column and row to a source index and weight, then cut the span to the target and
// pass it to drawSpan, which filters source rows across and blends two of them into each output
// row. The column and row plans last between calls; the two row buffers are reused only within one
// drawSpan.
constexpr uint32_t kRedBlue = 0x00FF00FFu;
constexpr uint32_t kGreen = 0x0000FF00u;

// a and b mixed, b by weight / 256 (0..256), each channel exact to the 8 bits kept.
uint32_t mix(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t keep = 256 - weight;
    // The two weights sum to 256, so a channel reaches at most 255 * 256 = 65280: the low channel
    // cannot carry into the high one, nor the high one out of the word. Mixing 0 and 255 at weight
    // 64 gives 255 * 64 >> 8 = 63. The top byte is dropped.
    const uint32_t redBlue = (((a & kRedBlue) * keep + (b & kRedBlue) * weight) >> 8) & kRedBlue;
    const uint32_t green = (((a & kGreen) * keep + (b & kGreen) * weight) >> 8) & kGreen;
    return redBlue | green;
}

// Columns first..end and rows firstY..endY of `area` cut to the target's own pixels; false
// when nothing is left.
bool cutToTarget(const SDL_Surface& target, const SDL_Rect& area, int& firstX, int& endX,
                 int& firstY, int& endY) {
    // Both ranges come in set and count from the area's corner: an area at x = -10 starts at
    // column 10.
    firstX = std::max(firstX, -area.x), endX = std::min(endX, target.w - area.x);
    firstY = std::max(firstY, -area.y), endY = std::min(endY, target.h - area.y);
    return firstX < endX && firstY < endY;
}

}  // namespace

void FrameStretch::planAxis(std::vector<Tap>& taps, int32_t sourceSize, int32_t drawnSize) {
    taps.resize(static_cast<std::size_t>(drawnSize));
    for (int32_t i = 0; i < drawnSize; ++i) {
        // The centre of output pixel i, in 256ths of a source pixel, from the first centre.
        const int64_t position =
            (int64_t{2 * i + 1} * sourceSize * 256) / (int64_t{2} * drawnSize) - 128;
        Tap& tap = taps[static_cast<std::size_t>(i)];
        tap.first = static_cast<int32_t>(std::max<int64_t>(position, 0) >> 8);
        // For 2 source pixels drawn as 4, the positions are -64, 64, 192 and 320. The first lies
        // before any source centre and takes pixel 0 alone; its low bits, 192, would blend in
        // pixel 1.
        tap.weight = position < 0 ? 0 : static_cast<uint32_t>(position & 255);
        // Position 320 gives pixel 1 with weight 64, whose partner would lie past the end. Weight
        // 0 keeps the readers from touching first + 1.
        if (tap.first >= sourceSize - 1) {
            tap.first = sourceSize - 1;
            tap.weight = 0;
        }
    }
}

void FrameStretch::filterRow(const platform::BackBuffer& frame, int32_t row, int first, int end,
                             std::vector<uint32_t>& out) const {
    const uint32_t* source = frame.pixels.data() + static_cast<std::size_t>(row) * frame.width;
    out.resize(columns.size());
    for (int x = first; x < end; ++x) {
        const Tap& column = columns[static_cast<std::size_t>(x)];
        const uint32_t left = source[column.first];
        out[static_cast<std::size_t>(x)] =
            column.weight == 0 ? left : mix(left, source[column.first + 1], column.weight);
    }
}

void FrameStretch::reach(const std::vector<Tap>& taps, int32_t from, int32_t to, int& first,
                         int& end) {
    first = 0;
    end = 0;
    for (int i = 0; i < static_cast<int>(taps.size()); ++i) {
        const Tap& tap = taps[static_cast<std::size_t>(i)];
        const int32_t last = tap.weight == 0 ? tap.first : tap.first + 1;
        if (tap.first >= to) break;  // the taps only move on
        if (last < from) continue;
        // A match sets end to at least 1, so 0 means none yet. With 2 pixels drawn as 4, a change
        // to source pixel 1 gives 1..4, since outputs 1 and 2 blend it in.
        if (end == 0) first = i;
        end = i + 1;
    }
}

bool FrameStretch::plan(const platform::BackBuffer& frame, const SDL_Surface* target,
                        const SDL_Rect& area) {
    if (!target || target->format->BytesPerPixel != 4 || frame.width <= 0 || frame.height <= 0 ||
        frame.pixels.size() < static_cast<std::size_t>(frame.width) * frame.height || area.w <= 0 ||
        area.h <= 0)
        return false;
    // Taps depend on the two sizes alone, so moving the area keeps them. The planned sizes start
    // at 0, which the checks above reject, so the first accepted call builds both axes.
    if (plannedFrom[0] != frame.width || plannedTo[0] != area.w)
        planAxis(columns, frame.width, area.w);
    if (plannedFrom[1] != frame.height || plannedTo[1] != area.h)
        planAxis(rows, frame.height, area.h);
    plannedFrom[0] = frame.width, plannedFrom[1] = frame.height;
    plannedTo[0] = area.w, plannedTo[1] = area.h;
    return true;
}

bool FrameStretch::draw(const platform::BackBuffer& frame, SDL_Surface* target,
                        const SDL_Rect& area) {
    if (!plan(frame, target, area)) return false;
    int firstX = 0, endX = area.w, firstY = 0, endY = area.h;
    if (!cutToTarget(*target, area, firstX, endX, firstY, endY)) return true;
    return drawSpan(frame, target, area, firstX, endX, firstY, endY);
}

bool FrameStretch::drawChanged(const platform::BackBuffer& frame, SDL_Surface* target,
                               const SDL_Rect& area, const platform::Rect& changed,
                               SDL_Rect& drawn) {
    drawn = SDL_Rect{0, 0, 0, 0};
    if (!plan(frame, target, area)) return false;
    const int32_t k = frame.scale;
    int firstX, endX, firstY, endY;
    // The taps count frame pixels, hence the scale. Where shrinking skips the whole change, the
    // range is 0..0 and the cut below finds nothing to draw.
    reach(columns, changed.left * k, changed.right * k, firstX, endX);
    reach(rows, changed.top * k, changed.bottom * k, firstY, endY);
    if (!cutToTarget(*target, area, firstX, endX, firstY, endY)) return true;
    drawn = SDL_Rect{area.x + firstX, area.y + firstY, endX - firstX, endY - firstY};
    return drawSpan(frame, target, area, firstX, endX, firstY, endY);
}

bool FrameStretch::drawSpan(const platform::BackBuffer& frame, SDL_Surface* target,
                            const SDL_Rect& area, int firstX, int endX, int firstY, int endY) {
    const uint32_t redShift = target->format->Rshift, greenShift = target->format->Gshift;
    const uint32_t blueShift = target->format->Bshift, alpha = target->format->Amask;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
    // -1 matches no source row, so nothing left in the buffers by an earlier call, perhaps for
    // another frame or span, is reused.
    int32_t upperRow = -1, lowerRow = -1;
    for (int y = firstY; y < endY; ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y)];
        const int32_t nextRow = row.weight == 0 ? row.first : row.first + 1;
        if (row.first != upperRow) {
            // One source row further down, the lower buffer becomes the upper. For 2 rows drawn as
            // 4, row 0 is filtered at y = 0 and row 1 at y = 1; y = 3 only swaps.
            if (row.first == lowerRow) {
                upper.swap(lower);
            } else {
                filterRow(frame, row.first, firstX, endX, upper);
            }
            upperRow = row.first;
            lowerRow = -1;
        }
        if (nextRow != upperRow && nextRow != lowerRow) {
            filterRow(frame, nextRow, firstX, endX, lower);
            lowerRow = nextRow;
        }
        const uint32_t* top = upper.data();
        const uint32_t* bottom = nextRow == upperRow ? upper.data() : lower.data();
        auto* out =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                        static_cast<std::ptrdiff_t>(area.y + y) * target->pitch) +
            area.x;
        for (int x = firstX; x < endX; ++x) {
            const uint32_t pixel = row.weight == 0 ? top[x] : mix(top[x], bottom[x], row.weight);
            // The frame keeps red in its low byte. Setting the whole alpha mask makes the pixel
            // opaque where the target has alpha.
            out[x] = ((pixel & 0xFFu) << redShift) | (((pixel >> 8) & 0xFFu) << greenShift) |
                     (((pixel >> 16) & 0xFFu) << blueShift) | alpha;
        }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    return true;
}

}  // namespace desktop
