// SPDX-License-Identifier: MIT
// Rims, shadows and outlines round the grid fonts' glyphs.
#include "glyph_edges.h"

namespace artgen {

void GlyphMask::findOutside() {
    outside_.assign(ink_.size(), false);
    std::vector<int> todo;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (x == 0 || y == 0 || x == width_ - 1 || y == height_ - 1)
                todo.push_back(y * width_ + x);
    while (!todo.empty()) {
        const int at = todo.back();
        todo.pop_back();
        if (ink_[at] || outside_[at]) continue;
        outside_[at] = true;
        const int x = at % width_, y = at / width_;
        if (x > 0) todo.push_back(at - 1);
        if (x < width_ - 1) todo.push_back(at + 1);
        if (y > 0) todo.push_back(at - width_);
        if (y < height_ - 1) todo.push_back(at + width_);
    }
}

bool GlyphMask::rim(int x, int y) const {
    if (ink(x, y) || !outside_[y * width_ + x]) return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (ink(x + dx, y + dy)) return !inGap(x, y);
    return false;
}

bool GlyphMask::shadow(int x, int y) const {
    if (ink(x, y)) return false;
    return (ink(x - 1, y) || ink(x, y - 1)) && !inGap(x, y);
}

bool GlyphMask::inGap(int x, int y) const {
    return (inkWithin(x, y, -1, 0) && inkWithin(x, y, 1, 0)) ||
           (inkWithin(x, y, 0, -1) && inkWithin(x, y, 0, 1));
}

bool GlyphMask::inkWithin(int x, int y, int dx, int dy) const {
    return ink(x + dx, y + dy) || ink(x + 2 * dx, y + 2 * dy);
}

// Within a round pen of the radius: r * r + r takes in the 8 neighbours at radius 1 and keeps
// the corners of larger pens cut.
bool GlyphMask::nearInk(int x, int y, int radius) const {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius + radius && ink(x + dx, y + dy)) return true;
    return false;
}

std::vector<bool> GlyphMask::outline(int radius) const {
    std::vector<bool> edge(ink_.size(), false);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            edge[y * width_ + x] = outside_[y * width_ + x] && nearInk(x, y, radius);
    // Each counter, one connected hole at a time, takes the widest pen that leaves two thirds of
    // it open: a dark glyph takes its outline as ink, and must keep its holes.
    std::vector<bool> seen(ink_.size(), false);
    for (int start = 0; start < width_ * height_; ++start) {
        if (ink_[start] || outside_[start] || seen[start]) continue;
        std::vector<int> hole, todo{start};
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            if (ink_[at] || seen[at]) continue;
            seen[at] = true;
            hole.push_back(at);
            const int x = at % width_, y = at / width_;
            if (x > 0) todo.push_back(at - 1);
            if (x < width_ - 1) todo.push_back(at + 1);
            if (y > 0) todo.push_back(at - width_);
            if (y < height_ - 1) todo.push_back(at + width_);
        }
        for (int at : hole) edge[at] = false;
        for (int pen = radius; pen > 0; --pen) {
            int covered = 0;
            for (int at : hole) covered += nearInk(at % width_, at / width_, pen);
            if (3 * covered > static_cast<int>(hole.size())) continue;
            for (int at : hole) edge[at] = nearInk(at % width_, at / width_, pen);
            break;
        }
    }
    return edge;
}

}  // namespace artgen
