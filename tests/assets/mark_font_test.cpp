// SPDX-License-Identifier: MIT
// The pencil marks at scale 1 cannot be taken for one another: every pair of digits, drawn as
// the board draws them (tinted, with their shadow), differs in enough pixels, both in a dark
// colour, where the shadow merges with the ink, and in a light one, where it stands apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "contrast.h"
#include "game_folder.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image_decode.h"

namespace {

constexpr platform::Color kCell = 0x808080;  // light ink, black shadow and cell all apart
constexpr platform::Color kDarkMark = 0x000002;
constexpr platform::Color kLightMark = 0xFFFFFF;
constexpr int kLeastDifference = 5;
// Two drawn pixels look different from this contrast on; a near-black mark and its black
// shadow do not.
constexpr double kVisible = 1.5;

platform::Surface drawnMark(const platform::Surface& font, int digit, platform::Color color) {
    const platform::Rect cell = font.font.glyphs[digit];
    platform::Surface drawn;
    platform::createSurface(drawn, cell.right - cell.left, cell.bottom - cell.top);
    platform::clearSurface(drawn, kCell);
    const char text[2] = {static_cast<char>('0' + digit), '\0'};
    platform::drawText(drawn, 0, 0, font, text, platform::kDrawColorKey | platform::kDrawTint,
                       color);
    return drawn;
}

int differingPixels(const platform::Surface& a, const platform::Surface& b) {
    int count = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        count += contrast::contrastRatio(a.pixels[i], b.pixels[i]) >= kVisible;
    return count;
}

TEST(MarkFont, EveryPairOfDigitsDiffersInDarkAndInLight) {
    platform::Surface font;
    ASSERT_TRUE(assets::loadEntry("resource/fonts.epk", "pixel_font.bmp", font));
    ASSERT_TRUE(platform::setFontRange(font, '0', '9'));
    ASSERT_TRUE(platform::buildGridFont(font, platform::kLoadedColorKey));
    int least = 1 << 30;
    for (platform::Color color : {kDarkMark, kLightMark}) {
        for (int a = 0; a < 10; ++a) {
            for (int b = a + 1; b < 10; ++b) {
                const int differ =
                    differingPixels(drawnMark(font, a, color), drawnMark(font, b, color));
                EXPECT_GE(differ, kLeastDifference)
                    << a << " and " << b << " in " << std::hex << color;
                least = std::min(least, differ);
            }
        }
    }
    std::printf("closest pair of marks: %d pixels apart\n", least);
}

}  // namespace
