// SPDX-License-Identifier: MIT
// A part of the window's pixels sent without SDL's update: afterwards the X window holds, pixel
// for pixel, what the surface holds, inside the part and around it, at any size and any part.
// Run by under_xvfb.sh on an X server of its own, and apart on SDL's dummy driver.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "host/sdl/part_sender.h"

namespace {

// Different everywhere and in every channel, so that a part sent from or to the wrong place,
// or in the wrong byte order, shows.
uint32_t pattern(int x, int y, uint32_t seed) {
    return (static_cast<uint32_t>(x * 7919 + y * 104729) * 2654435761u + seed) & 0xFFFFFFu;
}

void paint(SDL_Surface* surface, const SDL_Rect& part, uint32_t seed) {
    for (int y = part.y; y < part.y + part.h; ++y)
        for (int x = part.x; x < part.x + part.w; ++x) {
            const uint32_t rgb = pattern(x, y, seed);
            static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] =
                SDL_MapRGB(surface->format, rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
        }
}

// SDL's window on the x11 driver, shown, with its first whole picture.
struct ShownWindow {
    // At `left`, so that windows shown together do not hide each other's pixels.
    ShownWindow(int width, int height, int left = 0) {
        window = SDL_CreateWindow("part", left, 0, width, height, SDL_WINDOW_HIDDEN);
        surface = window ? SDL_GetWindowSurface(window) : nullptr;
        if (!surface) return;
        SDL_ShowWindow(window);
        // The window's pixels are kept by the server only once it is mapped. A minute of
        // tries is a bound only a hang reaches.
        for (int i = 0; i < 12000 && !mapped(); ++i) SDL_Delay(5);
        SDL_PumpEvents();
        paint(surface, SDL_Rect{0, 0, surface->w, surface->h}, 1);
        SDL_UpdateWindowSurface(window);
    }
    ~ShownWindow() {
        if (window) SDL_DestroyWindow(window);
    }
    bool mapped() const {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info)) return false;
        XWindowAttributes attributes;
        return XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) &&
               attributes.map_state == IsViewable;
    }
    // Every pixel the X window holds that is not the surface's; -1 when it cannot be read.
    long differences() const {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info)) return -1;
        Display* display = info.info.x11.display;
        XSync(display, False);
        XImage* image =
            XGetImage(display, info.info.x11.window, 0, 0, static_cast<unsigned>(surface->w),
                      static_cast<unsigned>(surface->h), AllPlanes, ZPixmap);
        if (!image) return -1;
        long differing = 0;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                const uint32_t held =
                    static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
                if ((XGetPixel(image, x, y) & 0xFFFFFF) != (held & 0xFFFFFF)) ++differing;
            }
        XDestroyImage(image);
        return differing;
    }
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
};

// Up once for the whole run: SDL's end unloads the X libraries it loaded, and with them what
// Xlib keeps of a closed display, which would show as leaks of an unknown module.
class PartSenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const int opened = SDL_VideoInit("x11");
        if (opened != 0) GTEST_SKIP() << "no X display: " << SDL_GetError();
    }
};

TEST_F(PartSenderTest, TheWindowHoldsTheSurfaceAfterAnyPartIsSent) {
    struct Case {
        int width, height;
        SDL_Rect part;
    };
    const Case cases[] = {
        {240, 320, {183, 301, 51, 13}},  // the clock's corner at scale 1
        {731, 917, {1, 2, 3, 4}},        // an odd size, a part near the corner
        {731, 917, {700, 890, 31, 27}},  // a part that ends at the window's edges
        {731, 917, {0, 0, 731, 917}},    // the whole window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " part " << c.part.x
                                          << "," << c.part.y << " " << c.part.w << "x" << c.part.h);
        ShownWindow shown(c.width, c.height);
        ASSERT_NE(shown.surface, nullptr) << SDL_GetError();
        ASSERT_EQ(shown.differences(), 0) << "SDL's own whole update";
        desktop::PartSender sender;
        for (uint32_t seed : {2u, 3u}) {
            paint(shown.surface, c.part, seed);
            ASSERT_TRUE(sender.send(shown.window, shown.surface, c.part));
            EXPECT_EQ(shown.differences(), 0) << "after sending the part painted with " << seed;
        }
        sender.forget();
    }
}

TEST_F(PartSenderTest, AnotherWindowIsAttachedAnew) {
    ShownWindow first(240, 320), second(300, 200, 400);
    ASSERT_NE(first.surface, nullptr);
    ASSERT_NE(second.surface, nullptr);
    desktop::PartSender sender;
    const SDL_Rect part{10, 10, 50, 40};
    for (ShownWindow* shown : {&first, &second, &first}) {
        paint(shown->surface, part, 9);
        ASSERT_TRUE(sender.send(shown->window, shown->surface, part));
        EXPECT_EQ(shown->differences(), 0);
    }
}

TEST(PartSender, AWindowNotOfX11IsLeftToSdl) {
    // SDL offers its dummy driver only to those who name it in this hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_VideoInit("dummy"), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("part", 0, 0, 240, 320, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr);
    desktop::PartSender sender;
    EXPECT_FALSE(sender.send(window, surface, SDL_Rect{0, 0, 10, 10}));
    EXPECT_FALSE(sender.send(window, surface, SDL_Rect{0, 0, 10, 10}));
    sender.forget();
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
}

}  // namespace
