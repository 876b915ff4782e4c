// SPDX-License-Identifier: MIT
// The rasteriser: blend and tint rounding, colour key, clipping at every edge, scaled copies at
// the entry-animation scales, filled and outlined rectangles; exact pixels throughout.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/draw.h"
#include "platform/surface.h"
#include "raster_fixtures.h"

using namespace platform;
using namespace raster_fixtures;

namespace {

// Each channel of the exact rational value, rounded to nearest.
Color referenceBlend(Color under, Color over, int alpha) {
    // Works in floating point as an independent check on blendColor. Only the three colour
    // channels are visited, so the top byte stays 0. With 1 under 4 at alpha 128 a channel is (4 *
    // 128 + 1 * 127) / 255 = 2.51, so 3. Exact halves cannot occur because 255 is odd, so the
    // direction of rounding for ties does not matter.
    Color result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double u = (under >> shift) & 255, o = (over >> shift) & 255;
        result |= static_cast<Color>(std::lround((o * alpha + u * (255 - alpha)) / 255.0)) << shift;
    }
    return result;
}

Color referenceTint(Color pixel, Color color) {
    // The largest channel alone decides the brightness, wherever it sits. A pixel of 0x000080
    // gives 128, which turns the colour 0x00FF00 into 0x008000.
    const double brightness = std::max({pixel & 255, (pixel >> 8) & 255, (pixel >> 16) & 255});
    Color result = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        result |= static_cast<Color>(std::lround(((color >> shift) & 255) * brightness / 255.0))
                  << shift;
    return result;
}

// Each letter needs a colour of its own. toArt looks letters up by colour, so two letters sharing
// one would hide a wrong pixel behind the right name.
const Palette kColors = {
    {'.', 0x000000}, {'K', 0xFF00FF}, {'a', 0x0000FF}, {'b', 0x00FF00}, {'c', 0xFF0000},
    {'d', 0xFFFFFF}, {'e', 0x808080}, {'f', 0x123456}, {'g', 0x654321}, {'h', 0x00FFFF},
    {'i', 0xFFFF00}, {'j', 0x7F7F7F}, {'k', 0x000080}, {'l', 0x008000},
};

// A 4 x 3 source whose every pixel differs, with one key pixel.
Surface sampleSource() {
    Surface src = fromArt<Surface>({"abcd", "eKfg", "hijk"}, kColors);
    src.hasColorKey = true;
    src.colorKey = 0xFF00FF;
    return src;
}

// A new surface is all black, which the pictures show as '.'.
Surface blankTarget(int32_t width, int32_t height) {
    Surface dst;
    createSurface(dst, width, height);
    return dst;
}

// The obviously correct copy: every region pixel inside the source lands on (x, y) + offset
// when that lies inside the destination.
Surface referenceBlit(Surface dst, int32_t x, int32_t y, const Surface& src, const Rect& region,
                      bool keyed) {
    // Pixels outside the source are skipped anyway; bounding the loops keeps huge regions quick.
    for (int64_t sy = std::max(region.top, -1); sy < std::min(region.bottom, src.height + 1); ++sy)
        for (int64_t sx = std::max(region.left, -1); sx < std::min(region.right, src.width + 1);
             ++sx) {
            // Computed in 64 bits because the clipping cases use the limits of int32_t. With
            // region.left at INT_MIN, source column 0 is already 2,147,483,648 columns into the
            // region.
            const int64_t dx = x + (sx - region.left), dy = y + (sy - region.top);
            if (sx < 0 || sy < 0 || sx >= src.width || sy >= src.height) continue;
            if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
            const Color pixel = pixelAt(src, sx, sy);
            // The key is compared with the source pixel. A skipped pixel leaves what the
            // destination held before.
            if (!keyed || pixel != src.colorKey) dst.pixels[dy * dst.width + dx] = pixel;
        }
    return dst;
}

}  // namespace

TEST(Blend, MatchesTheExactValueRoundedToNearestForEveryAlpha) {
    const Color pairs[][2] = {{0x000000, 0xFFFFFF},
                              {0xFFFFFF, 0x000000},
                              {0x102030, 0xF0E0D0},
                              {0x996633, 0x00FFFF},
                              {0x010203, 0x040506}};
    // Goes through all 256 alphas for each pair. ASSERT stops at the first difference, since one
    // wrong rounding step would otherwise be reported hundreds of times.
    for (const auto& pair : pairs)
        for (int alpha = 0; alpha <= 255; ++alpha)
            ASSERT_EQ(blendColor(pair[0], pair[1], alpha), referenceBlend(pair[0], pair[1], alpha))
                << std::hex << pair[0] << " under " << pair[1] << " at " << std::dec << alpha;
}

TEST(Blend, LiteralCasesAndClampedAlpha) {
    struct Case {
        Color under, over;
        int alpha;
        Color expected;
    };
    const Case cases[] = {
        {0x000000, 0xFFFFFF, 128, 0x808080},  // 255 * 128 / 255 = 128
        {0x000000, 0xFFFFFF, 127, 0x7F7F7F}, {0x000000, 0xFFFFFF, 60, 0x3C3C3C},
        {0x102030, 0xF0E0D0, 100, 0x686B6F},  // 111.2, 107.8, 104.3 per channel
        {0x123456, 0xABCDEF, 0, 0x123456},   {0x123456, 0xABCDEF, 255, 0xABCDEF},
        {0x123456, 0xABCDEF, 300, 0xABCDEF},  // clamped to opaque
        {0x123456, 0xABCDEF, -5, 0x123456},   // clamped to invisible
    };
    for (const Case& c : cases)
        EXPECT_EQ(blendColor(c.under, c.over, c.alpha), c.expected) << std::hex << c.expected;
}

TEST(Tint, ScalesTheColourByThePixelsBrightestChannel) {
    struct Case {
        Color pixel, color, expected;
    };
    const Case cases[] = {
        {0xFFFFFF, 0x47963A, 0x47963A},  // white takes the colour exactly
        {0x000000, 0x47963A, 0x000000}, {0x808080, 0xFFFFFF, 0x808080},
        {0x000080, 0x00FF00, 0x008000},  // only the largest channel counts, not its place
        {0x800000, 0x0000FF, 0x000080}, {0x010000, 0xFFFFFF, 0x010101},
        {0x204060, 0x1E140A, 0x0B0804},  // brightness 96: red 3.76, green 7.53, blue 11.29
        {0xFF00FF, 0x123456, 0x123456},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tintColor(c.pixel, c.color), c.expected) << std::hex << c.pixel << " " << c.color;
    // Compares tintColor with the floating-point reference for 25 combinations, including very
    // dark pixels and colours, where rounding changes the result most.
    for (Color pixel : {0x000001u, 0x7F0000u, 0x00C800u, 0x336699u, 0xFEFEFEu})
        for (Color color : {0x0000FFu, 0x47963Au, 0x020000u, 0x00FFFFu, 0xABCDEFu})
            EXPECT_EQ(tintColor(pixel, color), referenceTint(pixel, color));
}

TEST(Blit, OpaqueCopiesEveryPixelAndColourKeyedSkipsTheKey) {
    const Surface src = sampleSource();
    // The target is two pixels larger each way than the 4 x 3 source, so a copy reaching one pixel
    // too far would show in the black border.
    Surface opaque = blankTarget(6, 5);
    blit(opaque, 1, 1, src, getSurfaceRect(src), kDrawOpaque);
    EXPECT_EQ(toArt(opaque, kColors), (Art{"......", ".abcd.", ".eKfg.", ".hijk.", "......"}));

    Surface keyed = fromArt<Surface>({"dddddd", "dddddd", "dddddd", "dddddd"}, kColors);
    // The region starts at source column 1, so 'b' and not 'a' lands at x = 2. The key pixel at
    // (1, 1) leaves the white below it, which gives the third 'd' in the second row.
    blit(keyed, 2, 0, src, Rect{1, 0, 4, 3}, kDrawColorKey);
    EXPECT_EQ(toArt(keyed, kColors), (Art{"ddbcdd", "dddfgd", "ddijkd", "dddddd"}));

    // A source without a key is copied whole even when keying is asked for.
    Surface unkeyedSource = src;
    // The key colour is still stored in the copy and only the flag is off, so the flag alone must
    // decide whether 'K' is skipped.
    unkeyedSource.hasColorKey = false;
    Surface plain = blankTarget(4, 3);
    blit(plain, 0, 0, unkeyedSource, getSurfaceRect(src), kDrawColorKey);
    EXPECT_EQ(toArt(plain, kColors), (Art{"abcd", "eKfg", "hijk"}));
}

TEST(Blit, TintedKeyedCopyColoursTheGlyphAndLeavesTheKey) {
    const Palette palette = {{'.', 0x000000}, {'K', 0xFF00FF}, {'W', 0xFFFFFF}, {'g', 0x808080},
                             {'R', 0x0000FF}, {'r', 0x000080}, {'x', 0x00FF00}};
    Surface glyph = fromArt<Surface>({"KWK", "gWg"}, palette);
    glyph.hasColorKey = true;
    glyph.colorKey = 0xFF00FF;
    Surface dst = fromArt<Surface>({"xxx", "xxx"}, palette);
    // The key test has to come before the tint. 0xFF00FF has brightness 255, so a tinted key pixel
    // would come out as full red and no longer look like the key. White becomes 0x0000FF and grey
    // 128 becomes 0x000080.
    blit(dst, 0, 0, glyph, getSurfaceRect(glyph), kDrawColorKey | kDrawTint, 0x0000FF);
    EXPECT_EQ(toArt(dst, palette), (Art{"xRx", "rRr"}));
}

TEST(Blit, ClipsAtEveryEdgeOfTargetSourceAndRegion) {
    const Surface src = sampleSource();
    struct Case {
        int32_t x, y;
        Rect region;
    };
    // Cutting the left or top of a region must move the landing point along with it. For the
    // region from (-2, -1) drawn at (0, 0), source pixel (0, 0) lands on (2, 1). The table also
    // holds inverted and empty regions, regions wholly outside the source, and positions at the
    // limits of int32_t.
    const Case cases[] = {
        {0, 0, {0, 0, 4, 3}},
        {-2, 0, {0, 0, 4, 3}},
        {0, -2, {0, 0, 4, 3}},
        {3, 0, {0, 0, 4, 3}},
        {0, 3, {0, 0, 4, 3}},
        {-2, -1, {0, 0, 4, 3}},
        {4, 3, {0, 0, 4, 3}},
        {-4, 0, {0, 0, 4, 3}},
        {5, 0, {0, 0, 4, 3}},
        {0, 0, {-2, -1, 4, 3}},
        {1, 1, {-1, -1, 9, 9}},
        {0, 0, {2, 1, 40, 30}},
        {1, 0, {3, 2, 1, 1}},
        {1, 1, {2, 2, 2, 3}},
        {0, 0, {5, 0, 9, 3}},
        {-3, -3, {-3, -3, 2, 2}},
        {2, 1, {-10, -10, -5, -5}},
        {INT_MAX, 0, {0, 0, 4, 3}},
        {INT_MIN, INT_MIN, {0, 0, 4, 3}},
        {0, 0, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
        {-1, -1, {INT_MIN, 0, 2, 2}},
    };
    for (const Case& c : cases)
        for (uint32_t flags : {kDrawOpaque, kDrawColorKey}) {
            Surface dst = fromArt<Surface>({"ddddd", "ddddd", "ddddd", "ddddd"}, kColors);
            // `flags != 0` stands for keyed, which works because kDrawOpaque is the flag value 0.
            // The reference takes its target by value, so `dst` is still unchanged for the real
            // blit.
            const Surface expected = referenceBlit(dst, c.x, c.y, src, c.region, flags != 0);
            blit(dst, c.x, c.y, src, c.region, flags);
            // Comparing letters makes a failure readable, and a colour that belongs to no letter
            // shows as '?'.
            EXPECT_EQ(toArt(dst, kColors), toArt(expected, kColors))
                << "at (" << c.x << ", " << c.y << ") region (" << c.region.left << ", "
                << c.region.top << ", " << c.region.right << ", " << c.region.bottom << ")";
        }
}

TEST(Blit, EmptySurfacesDrawNothing) {
    Surface empty;
    Surface dst = fromArt<Surface>({"dd", "dd"}, kColors);
    blit(dst, 0, 0, empty, Rect{0, 0, 2, 2}, kDrawOpaque);
    // Scales are 16.16 fixed point, so 65536 means the original size.
    blitScaled(dst, 1, 1, empty, Rect{0, 0, 2, 2}, 65536, kDrawOpaque);
    AlphaSurface emptyAlpha;
    blitAlpha(dst, 0, 0, emptyAlpha, Rect{0, 0, 2, 2});
    EXPECT_EQ(toArt(dst, kColors), (Art{"dd", "dd"}));

    // Drawing onto an empty target is equally harmless.
    blit(empty, 0, 0, sampleSource(), Rect{0, 0, 4, 3}, kDrawOpaque);
    fillRect(empty, Rect{0, 0, 5, 5}, 0xFFFFFF);
    drawRect(empty, Rect{0, 0, 5, 5}, 0xFFFFFF);
    EXPECT_TRUE(empty.pixels.empty());
}

// A blended fill lays the colour over every pixel exactly as blendColor does, whatever lies under.
TEST(FillRect, BlendedFillAgreesWithBlendColorOverAnyPixel) {
    Surface dst = blankTarget(16, 16);
    // Multiplying by an odd number gives each of the 256 pixels a different 24-bit colour, spread
    // over all channels and the same in every run.
    for (size_t i = 0; i < dst.pixels.size(); ++i)
        dst.pixels[i] = static_cast<Color>((i * 2654435761u) & 0xFFFFFFu);
    for (int opacity : {1, 10, 127, 128, 200, 254}) {
        for (Color color : {Color{0xFFFFFF}, Color{0x95FFA2}, Color{0x000002}}) {
            Surface filled = dst;
            fillRect(filled, Rect{0, 0, 16, 16}, color, opacity);
            for (size_t i = 0; i < dst.pixels.size(); ++i)
                ASSERT_EQ(filled.pixels[i], blendColor(dst.pixels[i], color, opacity))
                    << "pixel " << i << " opacity " << opacity;
        }
    }
}

TEST(BlitAlpha, BlendsByPixelAlphaTimesOpacity) {
    AlphaSurface src;
    src.width = 4;
    src.height = 1;
    // The alphas are 0, 128, 255 and 60, each with a colour that makes its share easy to read in
    // the result.
    src.pixels = {0x00FFFFFF, 0x80FFFFFF, 0xFF0000FF, 0x3C00FF00};
    struct Case {
        int opacity;
        Color expected[4];
    };
    // The opacity scales the pixel's own alpha before the blend. In the middle row the last pixel
    // has alpha 60 * 60 / 255 = 14.1, so 14, and its green of 255 over black leaves 0x0E.
    const Case cases[] = {
        {255, {0x000000, 0x808080, 0x0000FF, 0x003C00}},
        {60, {0x000000, 0x1E1E1E, 0x00003C, 0x000E00}},  // alpha 128 * 60 / 255 = 30.1 -> 30
        {0, {0x000000, 0x000000, 0x000000, 0x000000}},
    };
    for (const Case& c : cases) {
        // One black pixel is left free on each side of the four, and both are checked for
        // spilling.
        Surface dst = blankTarget(6, 1);
        blitAlpha(dst, 1, 0, src, Rect{0, 0, 4, 1}, c.opacity);
        EXPECT_EQ(pixelAt(dst, 0, 0), 0u);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(pixelAt(dst, i + 1, 0), c.expected[i])
                << "pixel " << i << " opacity " << c.opacity;
        EXPECT_EQ(pixelAt(dst, 5, 0), 0u);
    }
    // Clipped on the left: the region's third pixel lands first.
    Surface dst = blankTarget(2, 1);
    // No opacity is given, so the default must be full strength: the opaque red arrives unchanged.
    blitAlpha(dst, -2, 0, src, Rect{0, 0, 4, 1});
    EXPECT_EQ(pixelAt(dst, 0, 0), 0x0000FFu);
    EXPECT_EQ(pixelAt(dst, 1, 0), 0x003C00u);
}

// The digit-entry effect draws the 50 x 50 scratch surface at (65536 + 160 * entryAnim) / 65536.
TEST(BlitScaled, EntryAnimationScalesGiveTheseSizesAboutTheCentre) {
    struct Case {
        int entryAnim;
        int32_t size;
    };
    // The size is 50 times the scale, rounded to nearest. 256 gives a factor of 1.625 and 81.25,
    // so 81; -44 gives about 0.893 and 44.6, so 45.
    const Case cases[] = {{256, 81}, {196, 74}, {136, 67}, {76, 59}, {16, 52}, {-44, 45}, {0, 50}};
    Surface scratch;
    createSurface(scratch, 50, 50);
    clearSurface(scratch, 0xFFFFFF);
    for (const Case& c : cases) {
        Surface dst = blankTarget(240, 320);
        blitScaled(dst, 100, 120, scratch, Rect{0, 0, 50, 50}, 65536 + 160 * c.entryAnim,
                   kDrawOpaque);
        // Collects the box around all drawn pixels, with right and bottom one past the last, so
        // that right - left is the width. The starting values are the wrong way round so that the
        // first pixel found sets all four.
        int32_t left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN, count = 0;
        for (int32_t y = 0; y < dst.height; ++y)
            for (int32_t x = 0; x < dst.width; ++x)
                if (pixelAt(dst, x, y) != 0) {
                    left = std::min(left, x), top = std::min(top, y);
                    right = std::max(right, x + 1), bottom = std::max(bottom, y + 1), ++count;
                }
        // The half size is rounded down, so an odd size has its spare pixel to the right and
        // below: 81 starts at 100 - 40 = 60 and ends at 140.
        EXPECT_EQ(left, 100 - c.size / 2) << c.entryAnim;
        EXPECT_EQ(top, 120 - c.size / 2) << c.entryAnim;
        EXPECT_EQ(right - left, c.size) << c.entryAnim;
        EXPECT_EQ(bottom - top, c.size) << c.entryAnim;
        // The box alone would miss gaps. If the count equals the full square, no pixel inside it
        // was left out.
        EXPECT_EQ(count, c.size * c.size) << c.entryAnim;
    }
}

TEST(BlitScaled, SamplesNearestSourcePixelsAndKeepsTheKeyTransparent) {
    const Palette palette = {{'.', 0x000000}, {'W', 0xFFFFFF}, {'g', 0x808080},
                             {'x', 0x00FF00}, {'R', 0x0000FF}, {'r', 0x000080}};
    // The scratch surface: black is its key, as the board view sets it.
    Surface scratch = fromArt<Surface>({"W.", ".g"}, palette);
    // The pixel at (1, 0) is black, so both black corners of the 2 x 2 source become transparent
    // and the green target shows through them.
    setColorKeyFromPixel(scratch, 1, 0);
    struct Case {
        int32_t scale;
        int32_t centerX, centerY;
        Art expected;
    };
    // The drawn square starts at the centre minus half its size. Doubled about (0, 0) it begins at
    // (-2, -2), so only its lower right quarter shows, which is the grey pixel, 'r' once tinted.
    // About (5, 5) only the upper left quarter is left, the white one.
    const Case cases[] = {
        {65536, 2, 2, {"xxxxx", "xRxxx", "xxrxx", "xxxxx", "xxxxx"}},      // plain copy at (1, 1)
        {65536 * 2, 2, 2, {"RRxxx", "RRxxx", "xxrrx", "xxrrx", "xxxxx"}},  // 4 x 4 from (0, 0)
        // 3 x 3 from (1, 1): drawn pixels 0, 1, 2 show source 1/6, 3/6, 5/6 of the way: 0, 1, 1.
        {65536 * 3 / 2, 2, 2, {"xxxxx", "xRxxx", "xxrrx", "xxrrx", "xxxxx"}},
        // 1 x 1: its centre falls on source position 1.0, so it shows pixel (1, 1).
        {65536 / 2, 2, 2, {"xxxxx", "xxxxx", "xxrxx", "xxxxx", "xxxxx"}},
        {65536 * 2, 0, 0, {"rrxxx", "rrxxx", "xxxxx", "xxxxx", "xxxxx"}},  // clipped top left
        {65536 * 2, 5, 5, {"xxxxx", "xxxxx", "xxxxx", "xxxRR", "xxxRR"}},  // clipped bottom right
        {0, 2, 2, {"xxxxx", "xxxxx", "xxxxx", "xxxxx", "xxxxx"}},
        {-65536, 2, 2, {"xxxxx", "xxxxx", "xxxxx", "xxxxx", "xxxxx"}},
        {65536 / 8, 2, 2, {"xxxxx", "xxxxx", "xxxxx", "xxxxx", "xxxxx"}},  // rounds to 0 x 0
    };
    for (const Case& c : cases) {
        Surface dst = fromArt<Surface>({"xxxxx", "xxxxx", "xxxxx", "xxxxx", "xxxxx"}, palette);
        blitScaled(dst, c.centerX, c.centerY, scratch, Rect{0, 0, 2, 2}, c.scale,
                   kDrawColorKey | kDrawTint, 0x0000FF);
        EXPECT_EQ(toArt(dst, palette), c.expected) << "scale " << c.scale;
    }
}

TEST(BlitScaled, ExtremeArgumentsAreSafe) {
    Surface src;
    // Wide and low on purpose: at the largest scale, about 32768, three columns make 98,304 pixels
    // and still get drawn, while fifty would make about 1.6 million.
    createSurface(src, 50, 3);
    clearSurface(src, 0xFFFFFF);
    struct Case {
        int32_t centerX, centerY;
        Rect region;
        int32_t scale;
        Art expected;
    };
    const Case cases[] = {
        // Cut to the source's first three columns, then enlarged far beyond the target.
        {2, 2, {INT_MIN, INT_MIN, 3, INT_MAX}, INT_MAX, {"dddd", "dddd", "dddd", "dddd"}},
        // 50 columns at that scale would be wider than 2^20 pixels: nothing is drawn.
        {2, 2, {0, 0, 50, 3}, INT_MAX, {"....", "....", "....", "...."}},
        {INT_MAX, INT_MIN, {0, 0, 3, 3}, 65536 * 100, {"....", "....", "....", "...."}},
        {INT_MIN, INT_MAX, {0, 0, 3, 3}, 65536 * 100, {"....", "....", "....", "...."}},
        {2, 2, {2, 2, 1, 1}, 65536, {"....", "....", "....", "...."}},
        // A region reaching beyond the source is cut to it first: here 3 x 3 about (2, 2).
        {2, 2, {-5, -5, 3, 50}, 65536, {"....", ".ddd", ".ddd", ".ddd"}},
    };
    for (const Case& c : cases) {
        Surface dst = blankTarget(4, 4);
        blitScaled(dst, c.centerX, c.centerY, src, c.region, c.scale, kDrawOpaque);
        EXPECT_EQ(toArt(dst, kColors), c.expected) << c.centerX << ", " << c.centerY;
    }
}

TEST(FillRect, OpaqueAndBlendedFillsClipToTheTarget) {
    struct Case {
        Rect rect;
        int opacity;
        Art expected;
    };
    const Palette palette = {{'.', 0x000000}, {'W', 0xFFFFFF}, {'h', 0x808080}, {'t', 0x0A0A0A}};
    // White over black shows the opacity directly: 128 gives 0x808080 and 10 gives 0x0A0A0A. The
    // last rectangle is wider than an int32_t can express, so its width must not be computed
    // before it is cut to the target.
    const Case cases[] = {
        {{1, 1, 3, 3}, 255, {"....", ".WW.", ".WW.", "...."}},
        {{-5, -5, 2, 1}, 255, {"WW..", "....", "....", "...."}},
        {{2, 2, 10, 10}, 128, {"....", "....", "..hh", "..hh"}},
        {{0, 3, 4, 4}, 10, {"....", "....", "....", "tttt"}},  // the cursor's second fade step
        {{0, 0, 4, 4}, 0, {"....", "....", "....", "...."}},
        {{3, 3, 1, 1}, 255, {"....", "....", "....", "...."}},
        {{4, 0, 9, 4}, 255, {"....", "....", "....", "...."}},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 255, {"WWWW", "WWWW", "WWWW", "WWWW"}},
    };
    for (const Case& c : cases) {
        Surface dst = blankTarget(4, 4);
        fillRect(dst, c.rect, 0xFFFFFF, c.opacity);
        EXPECT_EQ(toArt(dst, palette), c.expected) << "opacity " << c.opacity;
    }
}

TEST(DrawRect, OutlinesLeftToRightMinusOneAndTopToBottomMinusOne) {
    struct Case {
        Rect rect;
        Art expected;
    };
    // Right and bottom are exclusive, so {1, 1, 5, 4} covers columns 1 to 4 and rows 1 to 3. An
    // edge outside the target is left out and not moved to the border: for {-1, -1, 3, 3} only the
    // right and bottom lines show.
    const Case cases[] = {
        {{1, 1, 5, 4}, {"......", ".####.", ".#..#.", ".####.", "......"}},
        {{0, 0, 6, 5}, {"######", "#....#", "#....#", "#....#", "######"}},
        {{-1, -1, 3, 3}, {"..#...", "..#...", "###...", "......", "......"}},
        {{2, 1, 3, 4}, {"......", "..#...", "..#...", "..#...", "......"}},  // 1 wide: a line
        {{1, 2, 5, 3}, {"......", "......", ".####.", "......", "......"}},  // 1 high: a line
        {{2, 2, 4, 4}, {"......", "......", "..##..", "..##..", "......"}},
        {{3, 3, 3, 5}, {"......", "......", "......", "......", "......"}},  // empty
        {{5, 4, 1, 1}, {"......", "......", "......", "......", "......"}},  // inverted
        {{4, 3, 9, 9}, {"......", "......", "......", "....##", "....#."}},
    };
    const Palette palette = {{'.', 0x000000}, {'#', 0x0000FF}};
    for (const Case& c : cases) {
        Surface dst = blankTarget(6, 5);
        drawRect(dst, c.rect, 0x0000FF);
        EXPECT_EQ(toArt(dst, palette), c.expected)
            << c.rect.left << ", " << c.rect.top << ", " << c.rect.right << ", " << c.rect.bottom;
    }
}

TEST(DrawRect, TheSettledSelectionFrameOfDigitFive) {
    Surface screen = blankTarget(kBackBufferWidth, kBackBufferHeight);
    // A square of 22 pixels, covering 97 to 118 across and 271 to 292 down. The checks below look
    // at its four corners, then at pixels just beyond it and just inside.
    drawRect(screen, Rect{97, 271, 119, 293}, 0x0000FF);
    EXPECT_EQ(pixelAt(screen, 97, 271), 0x0000FFu);
    EXPECT_EQ(pixelAt(screen, 118, 271), 0x0000FFu);
    EXPECT_EQ(pixelAt(screen, 97, 292), 0x0000FFu);
    EXPECT_EQ(pixelAt(screen, 118, 292), 0x0000FFu);
    EXPECT_EQ(pixelAt(screen, 119, 271), 0u);
    EXPECT_EQ(pixelAt(screen, 97, 293), 0u);
    EXPECT_EQ(pixelAt(screen, 98, 272), 0u);
    int outline = 0;
    for (uint32_t pixel : screen.pixels) outline += pixel != 0;
    // The top and bottom lines have 22 pixels each. The sides add 20 each, because their ends
    // already belong to those lines: 84 in all.
    EXPECT_EQ(outline, 2 * 22 + 2 * 20);
}

TEST(SurfaceOps, CreateClearKeyAndFree) {
    Surface surface;
    ASSERT_TRUE(createSurface(surface, 50, 50));
    EXPECT_EQ(getSurfaceRect(surface).right, 50);
    EXPECT_EQ(getSurfaceRect(surface).bottom, 50);
    for (uint32_t pixel : surface.pixels) ASSERT_EQ(pixel, 0u);
    EXPECT_FALSE(surface.hasColorKey);
    EXPECT_TRUE(setColorKeyFromPixel(surface, 0, 0));
    EXPECT_TRUE(surface.hasColorKey);
    EXPECT_EQ(surface.colorKey, 0u);

    clearSurface(surface, 0xFF123456);  // the top byte is not a colour
    EXPECT_EQ(pixelAt(surface, 49, 49), 0x123456u);
    EXPECT_TRUE(setColorKeyFromPixel(surface, 49, 49));
    EXPECT_EQ(surface.colorKey, 0x123456u);
    // Both positions are just outside the surface, one past the right edge and one above the top.
    // A refusal must keep the key that was set before.
    EXPECT_FALSE(setColorKeyFromPixel(surface, 50, 0));
    EXPECT_FALSE(setColorKeyFromPixel(surface, 0, -1));
    EXPECT_EQ(surface.colorKey, 0x123456u);

    freeSurface(surface);
    EXPECT_EQ(surface.width, 0);
    EXPECT_TRUE(surface.pixels.empty());
    EXPECT_FALSE(surface.hasColorKey);

    // A refused size must leave the surface without pixels. The last pair is one more than the
    // longest side allowed.
    for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-1, 5}, {kMaxSurfaceSide + 1, 1}}) {
        EXPECT_FALSE(createSurface(surface, w, h));
        EXPECT_TRUE(surface.pixels.empty());
    }
}

// A clip keeps every operation to its rectangle: inside it the picture is the one drawn without
// a clip, outside it the pixels stay as they were, at scale 1 and finer, and a clip beyond the
// surface or an empty one is safe.
TEST(Clip, EveryOperationChangesOnlyThePixelsInsideIt) {
    using Draw = void (*)(Surface & dst, const Surface& src, const AlphaSurface& alphaSrc);
    // Lambdas without captures convert to plain function pointers, so every operation fits one
    // table. Each gets both sources and uses only what it needs. A new drawing operation should
    // get a row here to have its clipping checked.
    const std::pair<const char*, Draw> operations[] = {
        {"blit",
         [](Surface& dst, const Surface& src, const AlphaSurface&) {
             blit(dst, 1, 1, src, Rect{0, 0, 4, 3}, kDrawOpaque);
         }},
        {"keyed tinted blit",
         [](Surface& dst, const Surface& src, const AlphaSurface&) {
             blit(dst, 3, 2, src, Rect{0, 0, 4, 3}, kDrawColorKey | kDrawTint, 0x20A0F0);
         }},
        {"blitAlpha",
         [](Surface& dst, const Surface&, const AlphaSurface& alphaSrc) {
             blitAlpha(dst, 2, 1, alphaSrc, Rect{0, 0, 4, 3}, 200);
         }},
        {"blitScaled",
         [](Surface& dst, const Surface& src, const AlphaSurface&) {
             // 150000 / 65536 is about 2.29, so the 4 x 3 source becomes 9 x 7. An uneven factor
             // would reveal sampling that starts from the clip's edge and not from the picture's
             // own.
             blitScaled(dst, 5, 4, src, Rect{0, 0, 4, 3}, 150000, kDrawColorKey);
         }},
        {"opaque fill",
         [](Surface& dst, const Surface&, const AlphaSurface&) {
             fillRect(dst, Rect{-2, 1, 7, 9}, 0x00FF00);
         }},
        {"blended fill",
         [](Surface& dst, const Surface&, const AlphaSurface&) {
             fillRect(dst, Rect{0, 0, 12, 10}, 0xFFFFFF, 100);
         }},
        {"outline",
         [](Surface& dst, const Surface&, const AlphaSurface&) {
             drawRect(dst, Rect{1, 1, 11, 9}, 0x0000FF);
         }},
        {"clear",
         [](Surface& dst, const Surface&, const AlphaSurface&) { clearSurface(dst, 0x445566); }},
    };
    // One clip lies inside the 12 x 10 target, one reaches past its left and bottom edges, and the
    // last two are empty, so nothing may change under them.
    const Rect clips[] = {{3, 2, 9, 7}, {-5, 4, 6, 50}, {4, 4, 4, 8}, {0, 0, 0, 0}};
    for (int32_t scale : {1, 3}) {
        Surface src = sampleSource();
        AlphaSurface alphaSrc;
        alphaSrc.width = 4, alphaSrc.height = 3;
        // Alpha runs from 0 to 253 in steps of 23. The colour part is at most 12 * 0x10C080 =
        // 0xC90600, so it never spills into the alpha byte.
        for (int i = 0; i < 12; ++i)
            alphaSrc.pixels.push_back((i * 23u) << 24 | 0x10C080u * (i + 1));
        ASSERT_TRUE(enlargeSurface(src, scale) && enlargeSurface(alphaSrc, scale));
        Surface start;
        // The size is given in units. At scale 3 the surface holds 36 x 30 real pixels, and the
        // drawing calls keep the same coordinates.
        ASSERT_TRUE(createSurface(start, 12, 10, scale));
        for (std::size_t i = 0; i < start.pixels.size(); ++i)
            start.pixels[i] = (i * 2654435761u) & 0xFFFFFFu;
        for (const auto& [name, draw] : operations)
            for (const Rect& clip : clips) {
                // Both copies start from the same noise, and `start` itself is never drawn on, so
                // it can serve as the expected picture outside the clip.
                Surface unclipped = start, clipped = start;
                draw(unclipped, src, alphaSrc);
                clipped.clip = clip;
                draw(clipped, src, alphaSrc);
                for (int32_t y = 0; y < clipped.height; ++y)
                    for (int32_t x = 0; x < clipped.width; ++x) {
                        // Clips are given in units too, so a real pixel is divided by the scale
                        // before the test. At scale 3, column 8 is unit 2 and lies outside a clip
                        // starting at 3, while column 9 is unit 3 and lies inside.
                        const int32_t ux = x / scale, uy = y / scale;
                        const bool inside = ux >= clip.left && ux < clip.right && uy >= clip.top &&
                                            uy < clip.bottom;
                        ASSERT_EQ(pixelAt(clipped, x, y), pixelAt(inside ? unclipped : start, x, y))
                            << name << " at scale " << scale << ", pixel " << x << "," << y
                            << (inside ? " inside" : " outside") << " the clip";
                    }
            }
    }
}
