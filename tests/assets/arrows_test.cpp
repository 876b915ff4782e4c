// SPDX-License-Identifier: MIT
// The Undo and Redo arrows above scale 1 are clean under their heads: the shaft ends inside the
// head, so its dark end never shows below the head's lower edge as a drip-like nick. Each
// picture is read from the real archives, as the game loads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "contrast.h"
#include "game_folder.h"
#include "platform/surface.h"
#include "ui/screen_layout.h"

namespace {

using ui::layout::kUndoRedoWidth;

// The art draws each arrow as a redo arrow in a box of this width, at the picture's right;
// the undo arrow is its mirror image at the picture's left.
constexpr int kArrowBox = ui::layout::kRedoLeft - ui::layout::kUndoLeft;
// In units of that box: the head's lower edge runs from its tip to its lower barb, and its
// dark outline reaches half the outline's width beyond it.
constexpr double kTipX = 16, kTipY = 6.8;
constexpr double kBarbX = 10.2, kBarbY = 10.2;
constexpr double kOutlineHalfWidth = 1.1;
// Columns this close to the barb or the tip are left out: there the outline turns its corners.
constexpr double kBarbMargin = 1.6, kTipMargin = 0.5;

// How far (units) the arrow's lowest drawn pixel comes below the head's outline, at worst, in
// the columns under the head's lower edge.
double worstDripBelowTheHead(const platform::Surface& picture, int scale, bool undo) {
    const double slope = (kTipY - kBarbY) / (kTipX - kBarbX);
    const double outline = kOutlineHalfWidth * std::sqrt(1 + slope * slope);
    double worst = -1e9;
    for (int x = 0; x < picture.width; ++x) {
        const double unit = (x + 0.5) / scale;
        const double inBox = undo ? kArrowBox - unit : unit - (kUndoRedoWidth - kArrowBox);
        if (inBox < kBarbX + kBarbMargin || inBox > kTipX - kTipMargin) continue;
        int lowest = -1;
        for (int y = 0; y < picture.height; ++y)
            if (picture.pixels[size_t(y) * picture.width + x] != picture.colorKey) lowest = y;
        if (lowest < 0) continue;
        const double edge = kBarbY + slope * (inBox - kBarbX) + outline;
        worst = std::max(worst, double(lowest + 1) / scale - edge);
    }
    return worst;
}

TEST(Arrows, AboveScaleOneTheShaftEndsInsideTheHead) {
    const char* names[] = {"undo_up.png", "undo_down.png", "redo_up.png", "redo_down.png"};
    for (int scale = 2; scale <= contrast::kScales; ++scale) {
        const std::string archive = "resource/images@" + std::to_string(scale) + "x.epk";
        for (const char* name : names) {
            SCOPED_TRACE(archive + " " + name);
            platform::Surface picture;
            ASSERT_TRUE(assets::loadEntry(archive.c_str(), name, picture));
            ASSERT_TRUE(picture.hasColorKey);
            ASSERT_EQ(picture.width, kUndoRedoWidth * scale);
            // Drawn smoothly, the outline's edge stays within a pixel of where it should be;
            // the shaft's end showing below it came most of a unit lower.
            const bool undo = name[0] == 'u';
            EXPECT_LE(worstDripBelowTheHead(picture, scale, undo), 1.0 / scale);
        }
    }
}

}  // namespace
