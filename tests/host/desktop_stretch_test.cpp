// SPDX-License-Identifier: MIT
// The back buffer filtered into the window's pixels: an exact fit is a plain copy in the
// window's colour layout, a flat picture stays flat at every size, an edge between two colours
// is blended only where it falls, and nothing is written outside the fit or the window.
#include <gtest/gtest.h>

#include "host/sdl/stretch.h"

namespace {

using desktop::FrameStretch;

// Fills every Target before a draw, so a pixel that still holds it was not written. Its top byte
// is not zero, while the colours expected on an XRGB8888 target have a zero there.
constexpr uint32_t kUnwritten = 0x5A5A5A5A;

// Owns a 32-bit surface in memory, filled with kUnwritten and freed at the end of the scope, so
// the drawing can be checked without a window.
struct Target {
    explicit Target(int width, int height, Uint32 format = SDL_PIXELFORMAT_XRGB8888)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)) {
        SDL_FillRect(surface, nullptr, kUnwritten);
    }
    ~Target() { SDL_FreeSurface(surface); }
    // The pitch is in bytes, so it is divided by the four bytes of a pixel. With a pitch of 1040,
    // pixel (10, 5) is at 5 * 1040 / 4 + 10 = 1310. The position is not checked against the
    // surface.
    uint32_t at(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
    SDL_Surface* surface;
};

// The pixel buffer grows with the scale: 240 x 320 at scale 3 is 720 x 960 pixels, row after row.
platform::BackBuffer frameOf(int32_t scale) {
    platform::BackBuffer frame;
    platform::createSurface(frame, 240, 320, scale);
    return frame;
}

TEST(DesktopStretch, AnExactFitIsACopyInTheWindowsColourLayout) {
    platform::BackBuffer frame = frameOf(1);
    // The multiplier is odd, so the low 24 bits differ for each of the 76800 indices. No two
    // pixels share a colour, and a copy shifted by a single pixel fails.
    for (std::size_t i = 0; i < frame.pixels.size(); ++i)
        frame.pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFFu;
    for (Uint32 format :
         {SDL_PIXELFORMAT_XRGB8888, SDL_PIXELFORMAT_XBGR8888, SDL_PIXELFORMAT_ARGB8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        Target target(260, 330, format);
        FrameStretch stretch;
        ASSERT_TRUE(stretch.draw(frame, target.surface, SDL_Rect{10, 5, 240, 320}));
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 240; ++x) {
                const uint32_t pixel = frame.pixels[size_t(y) * 240 + x];
                Uint8 r, g, b;
                // SDL_GetRGB undoes the surface's own layout, so one comparison serves all three
                // formats. The back buffer keeps red in its low byte and blue in its high one,
                // hence the order in which the parts are put together.
                SDL_GetRGB(target.at(10 + x, 5 + y), target.surface->format, &r, &g, &b);
                ASSERT_EQ((b << 16) | (g << 8) | r, pixel) << x << "," << y;
            }
        // These three lie just outside the fit, which covers columns 10 to 249 and rows 5 to 324:
        // left of the first pixel, right of the last one and above the first.
        EXPECT_EQ(target.at(9, 5), kUnwritten);
        EXPECT_EQ(target.at(250, 324), kUnwritten);
        EXPECT_EQ(target.at(10, 4), kUnwritten);
    }
}

TEST(DesktopStretch, AFlatPictureStaysFlatAtEverySizeAndAnEdgeBlendsWhereItFalls) {
    platform::BackBuffer frame = frameOf(3);  // 720 x 960: left half red, right half blue
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 720; ++x)
            frame.pixels[size_t(y) * 720 + x] = x < 360 ? 0xFFu : 0xFF0000u;
    // Two sizes smaller than the 720 x 960 frame and one larger.
    for (const SDL_Rect area :
         {SDL_Rect{0, 0, 663, 884}, SDL_Rect{0, 0, 375, 500}, SDL_Rect{0, 0, 1000, 1333}}) {
        SCOPED_TRACE(std::to_string(area.w) + " x " + std::to_string(area.h));
        Target target(area.w, area.h);
        FrameStretch stretch;
        ASSERT_TRUE(stretch.draw(frame, target.surface, area));
        int blended = 0;
        for (int x = 0; x < area.w; ++x) {
            const uint32_t pixel = target.at(x, area.h / 2);
            ASSERT_EQ(pixel, target.at(x, 0)) << "every row alike, column " << x;
            // Red and blue change places on the way: 0xFF in the frame is 0xFF0000 on an XRGB8888
            // surface.
            const bool red = pixel == 0xFF0000u, blue = pixel == 0x0000FFu;
            if (!red && !blue) ++blended;
            // For a width of 663 the edge falls at 331.5: columns 0 to 329 must be pure red and
            // 332 onwards pure blue, which leaves only 330 and 331 free to blend.
            if (x < area.w / 2 - 1) {
                EXPECT_TRUE(red) << x;
            }
            if (x > area.w / 2) {
                EXPECT_TRUE(blue) << x;
            }
        }
        EXPECT_LE(blended, 2) << "only at the edge";
    }
}

TEST(DesktopStretch, ClipsToTheWindowAndRefusesWhatItCannotDraw) {
    platform::BackBuffer frame = frameOf(1);
    std::fill(frame.pixels.begin(), frame.pixels.end(), 0x00FF00u);
    Target small(100, 100);
    FrameStretch stretch;
    // The area runs from -50 to 250 across and from -20 to 380 down, past the window on all four
    // sides, so both corners checked below must be covered.
    ASSERT_TRUE(stretch.draw(frame, small.surface, SDL_Rect{-50, -20, 300, 400}));
    EXPECT_EQ(small.at(0, 0), 0x00FF00u);
    EXPECT_EQ(small.at(99, 99), 0x00FF00u);

    SDL_Surface* narrow = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 16, SDL_PIXELFORMAT_RGB565);
    EXPECT_FALSE(stretch.draw(frame, narrow, SDL_Rect{0, 0, 10, 10})) << "16 bits a pixel";
    SDL_FreeSurface(narrow);
    // A back buffer that was never given a size and an area of zero width are refused with false
    // as well.
    EXPECT_FALSE(stretch.draw(platform::BackBuffer{}, small.surface, SDL_Rect{0, 0, 10, 10}));
    EXPECT_FALSE(stretch.draw(frame, small.surface, SDL_Rect{0, 0, 0, 10}));
}

}  // namespace

namespace {

// A changed part drawn alone leaves the window as a whole draw of the new frame would, at
// sizes above and below the frame's, and writes only inside the rectangle it names.
TEST(DesktopStretch, AChangedPartDrawnAloneGivesTheWholeNewPicture) {
    struct Case {
        int32_t scale;
        SDL_Rect area;
    };
    // In turn: enlarged, slightly shrunk and off the origin, shrunk to about half, and an exact
    // fit that starts 7 pixels left of the window.
    const Case cases[] = {{1, {0, 0, 688, 918}},
                          {3, {5, 3, 688, 918}},
                          {3, {0, 0, 375, 500}},
                          {2, {-7, 0, 480, 640}}};
    // In the coordinates of the 240 x 320 screen, right and bottom exclusive. At scale 3 it covers
    // columns 510 to 719 and rows 894 to 959 of the frame.
    const platform::Rect corner{170, 298, 240, 320};
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scale) + ", width " + std::to_string(c.area.w));
        platform::BackBuffer frame = frameOf(c.scale);
        for (std::size_t i = 0; i < frame.pixels.size(); ++i)
            frame.pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFFu;
        Target window(700, 930), expected(700, 930);
        FrameStretch stretch;
        // The whole old frame has to be in the window first, because drawChanged renews only a
        // part of it.
        ASSERT_TRUE(stretch.draw(frame, window.surface, c.area));
        const int k = c.scale;
        // Flipping every bit of the green byte changes each pixel of the corner, whatever its
        // colour was.
        for (int y = corner.top * k; y < corner.bottom * k; ++y)
            for (int x = corner.left * k; x < corner.right * k; ++x)
                frame.pixels[std::size_t(y) * frame.width + x] ^= 0x00FF00u;
        Target before(700, 930);
        SDL_BlitSurface(window.surface, nullptr, before.surface, nullptr);
        SDL_Rect drawn;
        ASSERT_TRUE(stretch.drawChanged(frame, window.surface, c.area, corner, drawn));
        ASSERT_GT(drawn.w, 0);
        // A new FrameStretch draws the expected picture, so nothing kept from the earlier draws
        // can affect it.
        ASSERT_TRUE(FrameStretch().draw(frame, expected.surface, c.area));
        for (int y = 0; y < 930; ++y)
            for (int x = 0; x < 700; ++x) {
                const bool inDrawn =
                    x >= drawn.x && x < drawn.x + drawn.w && y >= drawn.y && y < drawn.y + drawn.h;
                ASSERT_EQ(window.at(x, y), expected.at(x, y)) << x << "," << y;
                if (!inDrawn) {
                    ASSERT_EQ(window.at(x, y), before.at(x, y)) << x << "," << y;
                }
            }
    }
}

}  // namespace
