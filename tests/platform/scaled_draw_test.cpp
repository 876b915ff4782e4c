// SPDX-License-Identifier: MIT
// Drawing at scales 2 and 3: every operation, given the pictures of scale 1 enlarged, draws
// exactly the picture it draws at 1, enlarged; the fonts cut the same glyph tables in units;
// finer art is copied pixel for pixel; pictures of two scales do not mix; and the surfaces'
// own operations (creating, enlarging, measuring, keying, decoding) count units.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image_decode.h"
#include "platform/image_encode.h"
#include "platform/surface.h"
#include "raster_fixtures.h"

using namespace platform;
using namespace raster_fixtures;

namespace {

// Each letter has a colour of its own, so toArt can turn pixels back into letters without doubt.
// 'K' is the magenta used both as the picture's key and as the key colour for cutting the grid
// font.
const Palette kColors = {
    {'K', 0xFF00FF}, {'a', 0x0000FF}, {'b', 0x00FF00}, {'c', 0xFF0000}, {'d', 0xFFFFFF},
    {'e', 0x808080}, {'f', 0x123456}, {'g', 0x654321}, {'h', 0x00FFFF}, {'i', 0xFFFF00},
    {'j', 0x7F7F7F}, {'k', 0x000080}, {'l', 0x008000}, {'.', 0x000000},
};

// Colours read 0xAABBGGRR. The alphas run from 0 to 255 with 0x7F and 0x80 side by side, so
// rounding around one half gets exercised.
const Palette kAlphaColors = {
    {'#', 0xFFFFFFFF},  {'.', 0x00000000},  {'h', 0x7F3080FFu}, {'m', 0x80FFFFFF},
    {'q', 0x40FF8000u}, {'r', 0xC00000FFu}, {'s', 0xFF00FF00u},
};

// Every pixel of scale 1 at its place, so the drawn copy shows where each pixel came from.
struct Scene {
    // The operations draw into this one and read from the others, though one of them also changes
    // the key of `picture`.
    Surface screen;
    Surface picture;  // keyed with magenta
    AlphaSurface blend;
    Surface gridFont;
    AlphaSurface proportionalFont;
};

// The low 16 bits depend only on x and the top byte also grows by 3 with each row, so no two
// pixels are equal: (0, 0) is 0x010204 and (1, 2) is 0x080408. The largest value, 0x312040, stays
// within 24 bits.
Surface screenAtOne() {
    Surface screen;
    createSurface(screen, 16, 12);
    for (int32_t y = 0; y < 12; ++y)
        for (int32_t x = 0; x < 16; ++x)
            screen.pixels[y * 16 + x] = static_cast<Color>(0x10204 * (x + 1) + 0x30000 * y);
    return screen;
}

// Built at scale 1, enlarged to `scale`, the fonts cut from the enlarged pictures.
Scene sceneAt(int32_t scale) {
    Scene scene;
    scene.screen = screenAtOne();
    scene.picture = fromArt<Surface>({"abcdef", "gKKhij", "kKlabc", "defghi", "jklKKa"}, kColors);
    scene.picture.hasColorKey = true;
    scene.picture.colorKey = 0xFF00FF;
    scene.blend = fromArt<AlphaSurface>({"#hq.", "mrs#", "..hq"}, kAlphaColors);
    scene.gridFont = fromArt<Surface>(
        {"dKKKdKKKddeKKdddKdddddKKKeKKKe", "eKKKeKKKeKKKKKKKKKKKKKKKKKKKKK"}, kColors);
    scene.proportionalFont = fromArt<AlphaSurface>(
        {"##.###..#.", "..........", "#.h.#...#.", ".#.q.#..#.", "##.###..##"}, kAlphaColors);
    // Enlarging comes before the fonts are cut, so that cutting is itself tested on enlarged
    // pictures. At scale 1 these calls succeed and change nothing.
    EXPECT_TRUE(enlargeSurface(scene.screen, scale));
    EXPECT_TRUE(enlargeSurface(scene.picture, scale));
    EXPECT_TRUE(enlargeSurface(scene.blend, scale));
    EXPECT_TRUE(enlargeSurface(scene.gridFont, scale));
    EXPECT_TRUE(enlargeSurface(scene.proportionalFont, scale));
    // The range names the characters that the glyphs stand for, so it is set before the font is
    // cut.
    setFontRange(scene.gridFont, '0', '9');
    EXPECT_TRUE(buildGridFont(scene.gridFont, 0xFF00FF));
    setFontRange(scene.proportionalFont, 'A', 'D');
    EXPECT_TRUE(buildProportionalFont(scene.proportionalFont));
    return scene;
}

// `draw` gives all positions and sizes in units and never looks at the scale, so the same function
// can run on a scene of any scale.
struct Operation {
    std::string name;
    std::function<void(Scene&)> draw;
};

// Rectangles are left, top, right, bottom, with the right and bottom edges outside: {3, 2, 4, 9}
// is one unit wide and seven high. An operation may alter its scene, so each run needs a new one.
std::vector<Operation> operations() {
    std::vector<Operation> list = {
        {"plain copy",
         [](Scene& s) {
             blit(s.screen, 3, 2, s.picture, {0, 0, 6, 5}, 0);
         }},
        {"keyed copy of a region",
         [](Scene& s) {
             blit(s.screen, 5, 6, s.picture, {1, 1, 5, 5}, kDrawColorKey);
         }},
        {"keyed, tinted copy clipped top left",
         [](Scene& s) {
             blit(s.screen, -2, -1, s.picture, {0, 0, 6, 5}, kDrawColorKey | kDrawTint, 0x3080C0);
         }},
        {"copy clipped bottom right, region beyond the picture",
         [](Scene& s) {
             // The region sticks out of the 6 x 5 picture on every side and the target out of the
             // 16 x 12 screen, so both kinds of clipping must agree at once.
             blit(s.screen, 13, 9, s.picture, {-1, -1, 9, 9}, kDrawColorKey);
         }},
        {"alpha blend",
         [](Scene& s) {
             blitAlpha(s.screen, 2, 3, s.blend, {0, 0, 4, 3});
         }},
        {"alpha blend at opacity 100, clipped",
         [](Scene& s) {
             // Starting at column -1 and row 10, a 4 x 3 picture loses its first column and its
             // last row.
             blitAlpha(s.screen, -1, 10, s.blend, {0, 0, 4, 3}, 100);
         }},
        {"opaque fill",
         [](Scene& s) {
             fillRect(s.screen, {4, 3, 9, 7}, 0x00AA55);
         }},
        {"veil over the whole screen and beyond",
         [](Scene& s) {
             fillRect(s.screen, {-5, -5, 40, 40}, 0xFFFFFF, 77);
         }},
        {"inverted fill draws nothing",
         [](Scene& s) {
             // Right and bottom lie before left and top, so the rectangle is empty and must not be
             // turned round.
             fillRect(s.screen, {9, 7, 4, 3}, 0x00AA55);
         }},
        {"outline",
         [](Scene& s) {
             drawRect(s.screen, {1, 1, 15, 11}, 0x0000FF);
         }},
        {"outline one unit wide",
         [](Scene& s) {
             drawRect(s.screen, {3, 2, 4, 9}, 0xFF0000);
         }},
        {"grid text, tinted and centred",
         [](Scene& s) {
             drawText(s.screen, 8, 4, s.gridFont, "0123\n9", kDrawTint | kDrawCenterX, 0x40FF40);
         }},
        {"grid text in its own colours",
         [](Scene& s) { drawText(s.screen, -1, 0, s.gridFont, "43210", kDrawOpaque); }},
        {"proportional text at opacity 200",
         [](Scene& s) { drawTextAlpha(s.screen, 2, 1, s.proportionalFont, "ABCA\nBA", 0, 200); }},
        {"proportional text centred",
         [](Scene& s) { drawTextAlpha(s.screen, 8, 8, s.proportionalFont, "DAB", kDrawCenterX); }},
        {"keyed copy after a key read from a unit",
         [](Scene& s) {
             // The key is a single colour, so the magenta pixels that were holes until now are
             // drawn.
             setColorKeyFromPixel(s.picture, 0, 0);  // 'a' becomes transparent
             blit(s.screen, 4, 4, s.picture, {0, 0, 6, 5}, kDrawColorKey);
         }},
    };
    // The entry zoom's scales, halving and doubling, at the centre and across every edge.
    const int32_t scales[] = {65536, 65536 + 160 * 40, 65536 + 160 * 128, 65536 + 160 * 256, 32768,
                              98304, 131072,           65536 * 3 + 1234};
    // The middle of the 16 x 12 screen, then points at or near its corners, so that the copies get
    // cut off at each side. With eight scales this makes 32 operations.
    const int32_t centres[][2] = {{8, 6}, {1, 1}, {15, 11}, {0, 11}};
    for (int32_t scale : scales)
        for (const auto& centre : centres) {
            const int32_t x = centre[0], y = centre[1];
            list.push_back({"scaled copy at " + std::to_string(scale) + " about " +
                                std::to_string(x) + "," + std::to_string(y),
                            [=](Scene& s) {
                                // The lambda runs long after this loop has ended, so it holds
                                // copies of x, y and scale. Capturing them by reference would
                                // leave it with dead variables.
                                blitScaled(s.screen, x, y, s.picture, {0, 0, 6, 5}, scale,
                                           kDrawColorKey | kDrawTint, 0xFFC080);
                            }});
        }
    list.push_back({"scaled copy of a region, unkeyed", [](Scene& s) {
                        // No flags are given, so the magenta pixels inside this 4 x 4 region are
                        // drawn like any others.
                        blitScaled(s.screen, 7, 5, s.picture, {1, 0, 5, 4}, 65536 + 160 * 200, 0);
                    }});
    return list;
}

// Returns an empty string when the pictures match, else the first difference in reading order,
// which is easier to read than two dumped pixel lists. It works in pixels, not units, and compares
// the sizes first so that pixelAt stays inside both pictures.
std::string mismatch(const Surface& got, const Surface& want) {
    if (got.width != want.width || got.height != want.height) return "sizes differ";
    for (int32_t y = 0; y < got.height; ++y)
        for (int32_t x = 0; x < got.width; ++x)
            if (pixelAt(got, x, y) != pixelAt(want, x, y))
                return "first difference at pixel " + std::to_string(x) + "," + std::to_string(y);
    return "";
}

}  // namespace

TEST(ScaledDrawing, EveryOperationAtTwoAndThreeIsTheOperationAtOneEnlarged) {
    for (int32_t k : {2, 3}) {
        for (const Operation& operation : operations()) {
            SCOPED_TRACE("scale " + std::to_string(k) + ": " + operation.name);
            // One path draws and then enlarges, the other enlarges and then draws, and both must
            // end in the same pixels. At scale 3 the plain copy at unit (3, 2) therefore has to
            // begin at pixel (9, 6).
            Scene one = sceneAt(1);
            operation.draw(one);
            ASSERT_TRUE(enlargeSurface(one.screen, k));
            Scene scaled = sceneAt(k);
            operation.draw(scaled);
            EXPECT_EQ(mismatch(scaled.screen, one.screen), "");
        }
    }
}

TEST(ScaledDrawing, FontsCutTheSameGlyphTablesInUnitsAtEveryScale) {
    const Scene one = sceneAt(1);
    for (int32_t k = 2; k <= kMaxSurfaceScale; ++k) {
        SCOPED_TRACE("scale " + std::to_string(k));
        const Scene scaled = sceneAt(k);
        for (const auto& [a, b] :
             {std::make_pair(&one.gridFont.font, &scaled.gridFont.font),
              std::make_pair(&one.proportionalFont.font, &scaled.proportionalFont.font)}) {
            // Stops the test when the counts differ, because the loop below uses one index for
            // both tables.
            ASSERT_EQ(a->glyphs.size(), b->glyphs.size());
            EXPECT_EQ(a->lineHeight, b->lineHeight);
            for (std::size_t i = 0; i < a->glyphs.size(); ++i) {
                // Glyph edges are kept in units, so they are compared directly, without
                // multiplying by k.
                EXPECT_EQ(a->glyphs[i].left, b->glyphs[i].left) << i;
                EXPECT_EQ(a->glyphs[i].top, b->glyphs[i].top) << i;
                EXPECT_EQ(a->glyphs[i].right, b->glyphs[i].right) << i;
                EXPECT_EQ(a->glyphs[i].bottom, b->glyphs[i].bottom) << i;
            }
            // Neither font's range covers the whole text: one has digits, the other A to D.
            // Characters outside the range must therefore count the same at both scales too.
            EXPECT_EQ(lineWidth(*a, "ABCD0123"), lineWidth(*b, "ABCD0123"));
        }
    }
}

TEST(ScaledDrawing, FinerArtIsCopiedPixelForPixel) {
    // 2 x 2 units at scale 3, every pixel its own colour.
    Surface fine;
    ASSERT_TRUE(createSurface(fine, 2, 2, 3));
    // The 36 pixels get 0x010101 to 0x242424, all different and none 0, so a pixel that was not
    // drawn cannot pass for a copied one.
    for (std::size_t i = 0; i < fine.pixels.size(); ++i) fine.pixels[i] = 0x010101u * (i + 1);
    Surface screen;
    ASSERT_TRUE(createSurface(screen, 4, 4, 3));
    blit(screen, 1, 1, fine, getSurfaceRect(fine), kDrawOpaque);
    // blitScaled takes the centre, not the corner. Two units centred on 3 cover units 2 and 3, so
    // this copy starts at pixel 6 and hides the last unit of the first copy.
    blitScaled(screen, 3, 3, fine, getSurfaceRect(fine), 65536, kDrawOpaque);  // over (2, 2)
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            EXPECT_EQ(pixelAt(screen, 6 + x, 6 + y), pixelAt(fine, x, y)) << x << "," << y;
            // The first copy starts at pixel 3, and its first unit ends before pixel 6, where the
            // second copy begins. That unit must still be there.
            if (x < 3 && y < 3) {
                EXPECT_EQ(pixelAt(screen, 3 + x, 3 + y), pixelAt(fine, x, y));
            }
        }
    EXPECT_EQ(pixelAt(screen, 2, 2), 0u) << "nothing left of unit 1";

    // Enlarged by 1.5, every drawn pixel still comes from the source unit the rule at 1 picks.
    Surface zoomed;
    ASSERT_TRUE(createSurface(zoomed, 4, 4, 3));
    // Two units at 1.5 become three, and centred on 2 they start at unit 1, which is pixel 3.
    blitScaled(zoomed, 2, 2, fine, getSurfaceRect(fine), 98304, kDrawOpaque);  // 3 x 3 units
    for (int32_t y = 0; y < 9; ++y)
        for (int32_t x = 0; x < 9; ++x) {
            // Takes the middle of each drawn unit back to the source: units 0, 1, 2 give 2 / 6, 6
            // / 6 and 10 / 6, so source units 0, 1 and 1.
            const int32_t unitX = (2 * (x / 3) + 1) * 2 / 6, unitY = (2 * (y / 3) + 1) * 2 / 6;
            const Color shown = pixelAt(zoomed, 3 + x, 3 + y);
            bool fromThatUnit = false;
            // Accepts any of the unit's nine pixels, since the test does not fix which one is
            // sampled. As all colours differ, a match proves the unit.
            for (int32_t sy = 0; sy < 3; ++sy)
                for (int32_t sx = 0; sx < 3; ++sx)
                    fromThatUnit |= pixelAt(fine, 3 * unitX + sx, 3 * unitY + sy) == shown;
            EXPECT_TRUE(fromThatUnit) << x << "," << y;
        }
}

TEST(ScaledDrawing, PicturesOfTwoScalesDoNotMix) {
    Surface screen, picture;
    ASSERT_TRUE(createSurface(screen, 4, 4, 2));
    ASSERT_TRUE(createSurface(picture, 4, 4, 1));
    // White on a screen of zeros, so even one pixel drawn across the scales would show.
    clearSurface(picture, 0xFFFFFF);
    // fromArt sets only the size and pixels, so this picture keeps the default scale and does not
    // match the screen's 2.
    AlphaSurface blend = fromArt<AlphaSurface>({"##", "##"}, kAlphaColors);
    blit(screen, 0, 0, picture, getSurfaceRect(picture), kDrawOpaque);
    blitAlpha(screen, 0, 0, blend, getSurfaceRect(blend));
    blitScaled(screen, 2, 2, picture, getSurfaceRect(picture), 65536, kDrawOpaque);
    for (uint32_t pixel : screen.pixels) ASSERT_EQ(pixel, 0u);
}

TEST(ScaledSurface, CreatedMeasuredAndKeyedInUnits) {
    Surface surface;
    ASSERT_TRUE(createSurface(surface, 50, 40, 3));
    EXPECT_EQ(surface.width, 150);
    EXPECT_EQ(surface.height, 120);
    EXPECT_EQ(surface.scale, 3);
    EXPECT_EQ(surface.pixels.size(), 150u * 120u);
    EXPECT_EQ(getSurfaceRect(surface).right, 50);
    EXPECT_EQ(getSurfaceRect(surface).bottom, 40);
    EXPECT_TRUE(fitsItsScale(surface));

    // Unit (5, 7) starts at pixel column 15 of row 21, in rows of 150 pixels.
    surface.pixels[3 * 150 * 7 + 3 * 5] = 0x123456;  // the first pixel of unit (5, 7)
    EXPECT_TRUE(setColorKeyFromPixel(surface, 5, 7));
    EXPECT_EQ(surface.colorKey, 0x123456u);
    EXPECT_FALSE(setColorKeyFromPixel(surface, 50, 0))
        << "pixel 50 lies in the picture, unit 50 not";

    struct Refused {
        int32_t width, height, scale;
    };
    // Covers a scale below and one above the allowed range, sides that are too long only once
    // multiplied (3073 units at 2 are 6146 pixels), and a width of 0.
    for (const Refused& c :
         {Refused{1, 1, 0}, Refused{1, 1, kMaxSurfaceScale + 1}, Refused{1025, 1, kMaxSurfaceScale},
          Refused{1, 3073, 2}, Refused{0, 4, 2}}) {
        Surface refused;
        EXPECT_FALSE(createSurface(refused, c.width, c.height, c.scale))
            << c.width << " x " << c.height << " at " << c.scale;
        EXPECT_TRUE(refused.pixels.empty());
    }
    EXPECT_TRUE(createSurface(surface, 1024, 1024, 4)) << "the largest there is";
}

TEST(ScaledSurface, EnlargingRepeatsEachPixelAndRefusesWhatItCannotDo) {
    Surface picture = fromArt<Surface>({"ab", "cd"}, kColors);
    picture.hasColorKey = true;
    // The key is the colour of 'a', and enlarging must carry it over along with the pixels.
    picture.colorKey = 0x0000FF;
    ASSERT_TRUE(enlargeSurface(picture, 2));
    EXPECT_EQ(toArt(picture, kColors), (Art{"aabb", "aabb", "ccdd", "ccdd"}));
    EXPECT_EQ(picture.scale, 2);
    EXPECT_TRUE(picture.hasColorKey);
    // Enlarging starts from scale 1 only, so a second call is refused even when it asks for the
    // scale the picture already has.
    EXPECT_FALSE(enlargeSurface(picture, 2)) << "already at 2";

    Surface same = fromArt<Surface>({"ab"}, kColors);
    // A factor of 1 counts as success and leaves the width at 2, which lets sceneAt use the same
    // calls for every scale.
    EXPECT_TRUE(enlargeSurface(same, 1));
    EXPECT_EQ(same.width, 2);
    EXPECT_FALSE(enlargeSurface(same, kMaxSurfaceScale + 1));
    EXPECT_FALSE(enlargeSurface(same, 0));
    Surface wide;
    ASSERT_TRUE(createSurface(wide, 2000, 1));
    EXPECT_FALSE(enlargeSurface(wide, 4)) << "8000 pixels a side";
    EXPECT_EQ(wide.width, 2000) << "unchanged";
}

TEST(ScaledSurface, DecodedAtAScaleThatDividesItsSidesOnly) {
    Surface picture;
    ASSERT_TRUE(createSurface(picture, 6, 4));
    clearSurface(picture, 0x00C080);
    std::vector<uint8_t> png;
    ASSERT_TRUE(encodePng(picture, png));

    Surface loaded;
    // Scale 2 divides both 6 and 4, so the picture is read as 3 x 2 units with its pixels
    // unchanged in number.
    ASSERT_TRUE(loadSurface(loaded, png.data(), png.size(), 2));
    EXPECT_EQ(loaded.scale, 2);
    EXPECT_EQ(getSurfaceRect(loaded).right, 3);
    AlphaSurface alpha;
    ASSERT_TRUE(loadAlphaSurface(alpha, png.data(), png.size(), 2));
    EXPECT_EQ(getSurfaceRect(alpha).bottom, 2);

    // 3 divides the width but not the height, 4 the height but not the width, and 5 neither. 0
    // must be caught before anything is divided by it.
    for (int32_t scale : {3, 4, 0, 5}) {
        // Starts from a picture at scale 2, so a refused load that had already stored the new
        // scale would be noticed.
        Surface kept = loaded;
        EXPECT_FALSE(loadSurface(kept, png.data(), png.size(), scale)) << scale;
        EXPECT_EQ(kept.scale, 2) << "unchanged";
        EXPECT_FALSE(loadAlphaSurface(alpha, png.data(), png.size(), scale)) << scale;
    }
}
