// SPDX-License-Identifier: MIT
// The dark edges of the grid fonts' glyphs. The tint keeps black black, so a black edge gives a
// glyph a border that reads wherever its colour does not: on light cells and on the cursor.
#pragma once

#include <vector>

namespace artgen {

// The ink of one glyph cell, and the edges drawn round it.
class GlyphMask {
public:
    GlyphMask(int width, int height) : width_(width), height_(height), ink_(width * height) {}
    void set(int x, int y) { ink_[y * width_ + x] = true; }
    bool ink(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && ink_[y * width_ + x];
    }
    // Marks what lies outside the glyph: every pixel reached from the border without crossing
    // ink. The rest of the non-ink pixels are counters, closed holes like those of 6, 8 and 9.
    void findOutside();
    // After findOutside(): whether (x, y) lies outside the glyph, not in a counter.
    bool isOutside(int x, int y) const { return outside_[y * width_ + x]; }
    // Whether ink lies left, right, above or below (x, y).
    bool touchesInk(int x, int y) const {
        return ink(x - 1, y) || ink(x + 1, y) || ink(x, y - 1) || ink(x, y + 1);
    }

    // At scale 1, one pixel of edge. rim: outside the glyph and touching its ink, also
    // diagonally. shadow: where ink casts one pixel right or down; not diagonally, so a slanted
    // stroke keeps its slant where a dark colour merges the shadow with the ink. Neither goes
    // into counters or gaps narrower than three pixels, so a dark glyph keeps its holes.
    bool rim(int x, int y) const;
    bool shadow(int x, int y) const;

    // At finer scales, a real outline: every pixel within `radius` of the ink, all round each
    // stroke and inside the counters too, where it stops short enough to leave at least two
    // thirds of each counter open. Call findOutside() first. One flag per pixel, row by row.
    std::vector<bool> outline(int radius) const;

private:
    bool inGap(int x, int y) const;
    bool inkWithin(int x, int y, int dx, int dy) const;
    bool nearInk(int x, int y, int radius) const;
    int width_, height_;
    std::vector<bool> ink_, outside_;
};

}  // namespace artgen
