// SPDX-License-Identifier: MIT
// The pencil marks cannot be taken for one another. At scale 1 every pair of digits, drawn as
// the board draws them (tinted, with their shadow), differs in enough pixels, both in a dark
// colour, where the shadow merges with the ink, and in a light one, where it stands apart.
// Above it each mark, with its halo, leaves much of its cell showing through, and every pair
// differs in a good share of its pixels in every theme, plain and highlighted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "contrast.h"
#include "game_folder.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image_decode.h"
#include "preview_art.h"
#include "ui/board_inks.h"
#include "ui/screen_layout.h"
#include "ui/theme.h"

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

// ---- above scale 1 ----

constexpr double kLeastOpenShare = 0.35;
constexpr double kLeastDifferingShare = 0.15;

using platform::Color;
using platform::Rect;
using platform::Surface;

bool drawnAt(const Surface& font, int x, int y) {
    return font.pixels[size_t(y) * size_t(font.width) + x] != font.colorKey;
}

// The box of a mark's drawn pixels, ink and halo, in the font's pixels.
Rect drawnBox(const artgen::preview::Art& art, int digit) {
    const Rect cell = art.markFont.font.glyphs[digit];
    Rect box{cell.right, cell.bottom, cell.left, cell.top};
    for (int y = cell.top; y < cell.bottom; ++y) {
        for (int x = cell.left; x < cell.right; ++x) {
            if (!drawnAt(art.markFont, x, y) && !drawnAt(art.markHaloFont, x, y)) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1)};
        }
    }
    return box;
}

int area(const Rect& r) { return (r.right - r.left) * (r.bottom - r.top); }

// Above scale 1 the ink is one colour and the halo rings it: no pixel beside the ink is bare
// unless it lies in a counter, and the halo never covers ink.
TEST(MarkFont, AboveScaleOneTheHaloRingsEveryMark) {
    for (int scale = 2; scale <= contrast::kScales; ++scale) {
        artgen::preview::Art art;
        ASSERT_TRUE(artgen::preview::loadArt(MORVANE_GAME_DIR, art, scale));
        for (int digit = 1; digit <= 9; ++digit) {
            const Rect cell = art.markFont.font.glyphs[digit];
            auto ink = [&](int x, int y) {
                return x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom &&
                       drawnAt(art.markFont, x, y);
            };
            int bareBesideInk = 0, haloOnInk = 0;
            for (int y = cell.top; y < cell.bottom; ++y) {
                for (int x = cell.left; x < cell.right; ++x) {
                    const bool halo = drawnAt(art.markHaloFont, x, y);
                    if (ink(x, y)) {
                        haloOnInk += halo;
                        EXPECT_EQ(
                            art.markFont.pixels[size_t(y) * art.markFont.width + x] & 0xFFFFFF,
                            0xFFFFFFu);
                        continue;
                    }
                    const bool beside =
                        ink(x - 1, y) || ink(x + 1, y) || ink(x, y - 1) || ink(x, y + 1);
                    // A counter is closed: from it no straight line reaches the cell's border
                    // without crossing ink. Enough for the digits' own holes.
                    auto blocked = [&](int dx, int dy) {
                        for (int px = x + dx, py = y + dy; px >= cell.left && px < cell.right &&
                                                           py >= cell.top && py < cell.bottom;
                             px += dx, py += dy)
                            if (ink(px, py)) return true;
                        return false;
                    };
                    const bool counter =
                        blocked(1, 0) && blocked(-1, 0) && blocked(0, 1) && blocked(0, -1);
                    bareBesideInk += beside && !halo && !counter;
                }
            }
            EXPECT_EQ(bareBesideInk, 0) << digit << " at scale " << scale;
            EXPECT_EQ(haloOnInk, 0) << digit << " at scale " << scale;
        }
    }
}

TEST(MarkFont, AboveScaleOneEveryMarkLeavesItsCellShowing) {
    for (int scale = 2; scale <= contrast::kScales; ++scale) {
        artgen::preview::Art art;
        ASSERT_TRUE(artgen::preview::loadArt(MORVANE_GAME_DIR, art, scale));
        double least = 1;
        for (int digit = 1; digit <= 9; ++digit) {
            const Rect box = drawnBox(art, digit);
            ASSERT_GT(area(box), 0) << digit << " at scale " << scale;
            int open = 0;
            for (int y = box.top; y < box.bottom; ++y)
                for (int x = box.left; x < box.right; ++x)
                    open += !drawnAt(art.markFont, x, y) && !drawnAt(art.markHaloFont, x, y);
            const double share = double(open) / area(box);
            EXPECT_GE(share, kLeastOpenShare) << digit << " at scale " << scale;
            least = std::min(least, share);
        }
        std::printf("scale %d: the fullest mark leaves %.0f %% of its box open\n", scale,
                    100 * least);
    }
}

// Mark `digit` drawn as the board draws it in the first step of cell (0, 0) of a copy of the
// theme's background.
Surface boardMark(const artgen::preview::Art& art, const ui::Theme& theme, int digit,
                  bool highlighted) {
    using namespace ui::layout;
    const int k = art.scale;
    Surface screen = art[theme.backgroundFile];
    const int x = k * cellLeft(0), y = k * cellTop(0);
    const Color color = highlighted ? theme.markHighlightColor : theme.markColor;
    const char text[2] = {static_cast<char>('0' + digit), '\0'};
    constexpr uint32_t kTinted = platform::kDrawColorKey | platform::kDrawTint;
    const Surface& chip = art["mark_chip.png"];
    if (highlighted)
        platform::blit(screen, x, y, chip, {0, 0, chip.width, chip.height}, kTinted,
                       ui::markChipTint(theme));
    platform::drawText(screen, x + k * kMarkOffset, y + k * kMarkOffset, art.markHaloFont, text,
                       kTinted, ui::markHaloColor(color));
    platform::drawText(screen, x + k * kMarkOffset, y + k * kMarkOffset, art.markFont, text,
                       kTinted, color);
    return screen;
}

TEST(MarkFont, AboveScaleOneEveryPairOfDigitsDiffersInEveryTheme) {
    using namespace ui::layout;
    for (int scale = 2; scale <= contrast::kScales; ++scale) {
        artgen::preview::Art art;
        ASSERT_TRUE(artgen::preview::loadArt(MORVANE_GAME_DIR, art, scale));
        const int k = scale;
        double least = 1;
        for (const ui::Theme& theme : ui::themeTable) {
            for (bool highlighted : {false, true}) {
                Surface drawn[10];
                for (int d = 1; d <= 9; ++d) drawn[d] = boardMark(art, theme, d, highlighted);
                for (int a = 1; a <= 9; ++a) {
                    for (int b = a + 1; b <= 9; ++b) {
                        const Rect boxA = drawnBox(art, a), boxB = drawnBox(art, b);
                        const int cellA = art.markFont.font.glyphs[a].left;
                        const int cellB = art.markFont.font.glyphs[b].left;
                        // Both boxes in the cell's own columns, and the box round both.
                        const Rect box{std::min(boxA.left - cellA, boxB.left - cellB),
                                       std::min(boxA.top, boxB.top),
                                       std::max(boxA.right - cellA, boxB.right - cellB),
                                       std::max(boxA.bottom, boxB.bottom)};
                        const int left = k * (cellLeft(0) + kMarkOffset);
                        const int top = k * (cellTop(0) + kMarkOffset);
                        int differ = 0;
                        for (int y = box.top; y < box.bottom; ++y) {
                            for (int x = box.left; x < box.right; ++x) {
                                const size_t at =
                                    size_t(top + y) * size_t(drawn[a].width) + size_t(left + x);
                                differ += contrast::contrastRatio(drawn[a].pixels[at],
                                                                  drawn[b].pixels[at]) >= kVisible;
                            }
                        }
                        const double share = double(differ) / area(box);
                        EXPECT_GE(share, kLeastDifferingShare)
                            << a << " and " << b << " in " << theme.name
                            << (highlighted ? " highlighted" : "") << " at scale " << scale;
                        least = std::min(least, share);
                    }
                }
            }
        }
        std::printf("scale %d: the closest pair of marks differs in %.0f %% of its box\n", scale,
                    100 * least);
    }
}

}  // namespace
