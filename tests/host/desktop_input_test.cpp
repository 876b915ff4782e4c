// SPDX-License-Identifier: MIT
// The desktop's input tables: which keyboard key is which of the game's keys or characters,
// the window's fit and draw scale, and where a mouse position lands on the 240 x 320 screen,
// bars included.
#include <gtest/gtest.h>

#include "host/sdl/key_map.h"
#include "host/sdl/viewport.h"
#include "platform/key_names.h"

namespace {

using desktop::KeyAction;
using Kind = KeyAction::Kind;

// Each row gives a key with its modifiers and the action expected; kinds that carry no code or
// character expect the value 0.
TEST(DesktopKeyMap, KeysGiveTheGamesButtonsCharactersAndFullScreen) {
    struct Case {
        SDL_Keycode key;
        uint16_t modifiers;
        Kind kind;
        int32_t value;
    };
    // The codes are looked up by name, so the rows below hold whatever numbers the platform gives
    // its buttons.
    const int32_t up = platform::keyCodeOf("up"), down = platform::keyCodeOf("down");
    const int32_t left = platform::keyCodeOf("left"), right = platform::keyCodeOf("right");
    const int32_t select = platform::keyCodeOf("select"), back = platform::keyCodeOf("back");
    const int32_t app1 = platform::keyCodeOf("app1"), app2 = platform::keyCodeOf("app2");
    // Modifiers decide several rows. Z, Y, V and C act here with either Ctrl key, and Return
    // selects alone but switches full screen with Alt. A keypad digit is a character only while
    // Num Lock is off; with it on, the text input delivers the digit, and an action here as well
    // would enter it twice.
    const Case cases[] = {
        {SDLK_UP, KMOD_NONE, Kind::Button, up},
        {SDLK_DOWN, KMOD_NONE, Kind::Button, down},
        {SDLK_LEFT, KMOD_NONE, Kind::Button, left},
        {SDLK_RIGHT, KMOD_SHIFT, Kind::Button, right},
        {SDLK_RETURN, KMOD_NONE, Kind::Button, select},
        {SDLK_KP_ENTER, KMOD_NUM, Kind::Button, select},
        {SDLK_SPACE, KMOD_NONE, Kind::Button, select},
        {SDLK_ESCAPE, KMOD_NONE, Kind::Button, back},
        {SDLK_BACKSPACE, KMOD_NONE, Kind::Button, back},
        {SDLK_F1, KMOD_NONE, Kind::Button, app1},
        {SDLK_F2, KMOD_NONE, Kind::Button, app2},
        {SDLK_z, KMOD_LCTRL, Kind::Character, '*'},
        {SDLK_y, KMOD_RCTRL, Kind::Character, '#'},
        {SDLK_z, KMOD_NONE, Kind::None, 0},
        {SDLK_v, KMOD_LCTRL, Kind::Paste, 0},
        {SDLK_c, KMOD_RCTRL, Kind::Copy, 0},
        {SDLK_v, KMOD_NONE, Kind::None, 0},
        {SDLK_KP_7, KMOD_NONE, Kind::Character, '7'},  // Num Lock off: no text comes
        {SDLK_KP_0, KMOD_NONE, Kind::Character, '0'},
        {SDLK_KP_7, KMOD_NUM, Kind::None, 0},  // Num Lock on: the text brings it
        {SDLK_5, KMOD_NONE, Kind::None, 0},    // digits come as text
        {SDLK_F11, KMOD_NONE, Kind::ToggleFullScreen, 0},
        {SDLK_RETURN, KMOD_LALT, Kind::ToggleFullScreen, 0},
        {SDLK_KP_ENTER, KMOD_RALT, Kind::ToggleFullScreen, 0},
        {SDLK_a, KMOD_NONE, Kind::None, 0},
        {SDLK_F3, KMOD_NONE, Kind::Button, platform::kKeySameDigits},
        {SDLK_F4, KMOD_NONE, Kind::Button, platform::kKeyConflicts},
        {SDLK_p, KMOD_NONE, Kind::Button, platform::kKeyPause},
        {SDLK_PAUSE, KMOD_NONE, Kind::Button, platform::kKeyPause},
        {SDLK_F5, KMOD_NONE, Kind::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key) + std::string(" mod ") + std::to_string(c.modifiers));
        KeyAction action = desktop::keyAction(c.key, c.modifiers);
        EXPECT_EQ(action.kind, c.kind);
        EXPECT_EQ(action.value, c.value);
    }
}

// Letters are typed for the best-time dialog's name; the board ignores them.
TEST(DesktopKeyMap, OnlyDigitsLettersStarAndHashAreTypedCharacters) {
    // The loop starts at 1 because for NUL the character's own code and the refusal would both be
    // 0, and the check could not tell them apart.
    for (int c = 1; c < 128; ++c) {
        bool typed = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                     c == '*' || c == '#';
        EXPECT_EQ(desktop::typedCharacter(static_cast<char>(c)), typed ? c : 0) << c;
    }
    // Where char is signed this byte is negative, so it also covers a value below the whole ASCII
    // range.
    EXPECT_EQ(desktop::typedCharacter(static_cast<char>(0xC3)), 0) << "a UTF-8 lead byte";
}

// The screen keeps its 3:4 shape, so one side of the window limits the fit and the rest is split
// into two bars. The draw scale is the fit's height over 320, rounded up and held to at most 6.
TEST(DesktopViewport, TheScreenFillsTheLargestFitOfItsShapeAtTheSmallestScaleThatCoversIt) {
    struct Case {
        int width, height;
        desktop::Viewport expected;  // left, top, width, height, draw scale
    };
    // At 700 x 500 the height limits: 500 * 3 / 4 = 375 columns, (700 - 375) / 2 = 162 to the
    // left, and 500 / 320 = 1.56 is drawn at 2. A single leftover pixel is filled instead of left
    // as a bar: 481 x 641 would give 480 columns but takes all 481, while 482 keeps one pixel on
    // each side.
    const Case cases[] = {
        {240, 320, {0, 0, 240, 320, 1}},
        {480, 640, {0, 0, 480, 640, 2}},
        {720, 960, {0, 0, 720, 960, 3}},
        {500, 640, {10, 0, 480, 640, 2}},
        {480, 700, {0, 30, 480, 640, 2}},
        {481, 641, {0, 0, 481, 641, 3}},  // a pixel more than 2x: drawn at 3 and filtered
        {482, 641, {1, 0, 480, 641, 3}},  // two pixels of bars stay bars
        {688, 918, {0, 0, 688, 918, 3}},  // the default window on 1080p: no bar of one row
        {689, 918, {0, 0, 689, 918, 3}},
        {700, 500, {162, 0, 375, 500, 2}},  // not a whole factor: the fit is filled anyway
        {1000, 1000, {125, 0, 750, 1000, 4}},
        {1920, 1080, {555, 0, 810, 1080, 4}},
        {3840, 2160, {1110, 0, 1620, 2160, 6}},  // drawn at 6, filtered down
        {1377, 1836, {0, 0, 1377, 1836, 6}},     // the default window on a 4K screen
        {4000, 4000, {500, 0, 3000, 4000, 6}},   // past the finest scale: filtered up from 6
        {200, 100, {62, 0, 75, 100, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        desktop::Viewport view = desktop::fitViewport(c.width, c.height);
        EXPECT_EQ(view.left, c.expected.left);
        EXPECT_EQ(view.top, c.expected.top);
        EXPECT_EQ(view.width, c.expected.width);
        EXPECT_EQ(view.height, c.expected.height);
        EXPECT_EQ(view.drawScale, c.expected.drawScale);
    }
}

TEST(DesktopViewport, TheFirstWindowFits85PercentOfTheUsableHeightOrTakesTheGivenScale) {
    // A scale of 0 sizes the window from the usable area; any other row multiplies 240 x 320 by
    // its scale and ignores that area, even one of 0 x 0.
    struct Case {
        int scale, usableWidth, usableHeight;
        desktop::WindowSize expected;
    };
    // With 1080 usable rows, 85 percent is 918, and 918 * 3 / 4 gives 688 columns after rounding
    // down. In 500 x 2000 the 1700 rows would need 1275 columns, so the width limits instead: 500
    // x 666. In 800 x 300 the 255 rows fall below the game's own size, so the window stays at 240
    // x 320 although that is taller than the area.
    const Case cases[] = {
        {0, 1920, 1080, {688, 918}},   {0, 1920, 1040, {663, 884}}, {0, 1024, 768, {489, 652}},
        {0, 3840, 2160, {1377, 1836}}, {0, 500, 2000, {500, 666}},  {0, 800, 300, {240, 320}},
        {2, 1920, 1080, {480, 640}},   {3, 0, 0, {720, 960}},       {8, 1, 1, {1920, 2560}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + " on " + std::to_string(c.usableWidth) + " x " +
                     std::to_string(c.usableHeight));
        desktop::WindowSize size = desktop::startWindowSize(c.scale, c.usableWidth, c.usableHeight);
        EXPECT_EQ(size.width, c.expected.width);
        EXPECT_EQ(size.height, c.expected.height);
    }
    // A 4K screen's largest fit, full screen or the default window, is enlarged at most 1.15
    // times from the finest scale.
    for (desktop::WindowSize window :
         {desktop::WindowSize{3840, 2160}, desktop::startWindowSize(0, 3840, 2160)}) {
        const desktop::Viewport view = desktop::fitViewport(window.width, window.height);
        // In whole numbers, scale 6 allows 320 * 6 * 115 / 100 = 2208 rows, which covers the 2160
        // of the full screen.
        EXPECT_LE(view.height, 320 * view.drawScale * 115 / 100) << window.height;
    }
    // Even the smallest height here gives 850 rows, more than the 640 that scale 2 covers, so the
    // draw scale has to be at least 3.
    for (int usableHeight : {1000, 1040, 1050, 1080}) {
        desktop::WindowSize size = desktop::startWindowSize(0, 1920, usableHeight);
        EXPECT_GE(desktop::fitViewport(size.width, size.height).drawScale, 3)
            << "a 1080p screen's default window is drawn at 3 or 4, usable height " << usableHeight;
    }
}

TEST(DesktopViewport, MouseCornersLandOnTheScreensCornersAndTheBarsOnNothingAtEveryFactor) {
    for (int scale = desktop::kMinScale; scale <= desktop::kMaxScale; ++scale) {
        for (bool sideBars : {true, false}) {
            SCOPED_TRACE("scale " + std::to_string(scale) +
                         (sideBars ? ", bars beside" : ", bars above"));
            // The extra pixels go to one direction at a time, so the other side limits the fit and
            // the picture is exactly the chosen multiple. At scale 2 with side bars the window is
            // 508 x 640 and the picture starts at column 14.
            const int barX = sideBars ? 7 * scale : 0, barY = sideBars ? 0 : 3;
            desktop::Viewport view =
                desktop::fitViewport(240 * scale + 2 * barX, 320 * scale + 2 * barY);
            // The points below are computed from the scale, not from the view, so they mean
            // nothing unless the fit is the expected one; the test stops here if it is not.
            ASSERT_EQ(view.width, 240 * scale);
            ASSERT_EQ(view.left, barX);
            ASSERT_EQ(view.top, barY);
            // These are the last pixels inside the picture, so one more is already outside it.
            const int right = barX + 240 * scale - 1, bottom = barY + 320 * scale - 1;
            struct Case {
                int x, y;
                bool onScreen;
                int screenX, screenY;
            };
            // A screen pixel covers a square of scale by scale window pixels. At scale 3, an
            // offset of 3 columns is column 1, while an offset of 2 rows is still row 0. On a side
            // without a bar, the points just outside the picture are outside the window too.
            const Case cases[] = {
                {barX, barY, true, 0, 0},
                {right, barY, true, 239, 0},
                {barX, bottom, true, 0, 319},
                {right, bottom, true, 239, 319},
                {barX + scale, barY + scale - 1, true, 1, 0},
                {barX + 120 * scale + scale / 2, barY + 160 * scale, true, 120, 160},
                {barX - 1, barY, false, 0, 0},
                {right + 1, barY, false, 0, 0},
                {barX, barY - 1, false, 0, 0},
                {barX, bottom + 1, false, 0, 0},
                {-5, -5, false, 0, 0},
            };
            for (const Case& c : cases) {
                int x = -1, y = -1;
                EXPECT_EQ(desktop::windowToScreen(view, c.x, c.y, x, y), c.onScreen)
                    << c.x << "," << c.y;
                // For a miss only the returned false is checked; what the outputs hold then is
                // left open.
                if (c.onScreen) {
                    EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.screenX, c.screenY));
                }
            }
            int x = -1, y = -1;
            // Each coordinate is held to the screen on its own: a point below the picture keeps
            // its column and gets row 319, and one beyond the top right corner gets both limits.
            desktop::windowToScreenClamped(view, 0, bottom + 50, x, y);
            EXPECT_EQ(std::make_pair(x, y), std::make_pair(0, 319))
                << "a drag onto the bars stays on the edge";
            desktop::windowToScreenClamped(view, right + 50, -40, x, y);
            EXPECT_EQ(std::make_pair(x, y), std::make_pair(239, 0));
        }
    }
}

// Here a screen pixel is 500 / 320 = 1.5625 window pixels wide, so positions divide and round
// down: column 350 is 188 into the picture, and 188 / 1.5625 = 120.3 gives 120.
TEST(DesktopViewport, AFitOfNoWholeFactorStillReachesEveryEdgeOfTheScreen) {
    const desktop::Viewport view = desktop::fitViewport(700, 500);  // 375 x 500 from x = 162
    struct Case {
        int x, y;
        bool onScreen;
        int screenX, screenY;
    };
    // The last column, 536, is 374 into the picture and gives 239. Offset 1 still falls in pixel
    // 0, and 537 and 500 are the first positions past the right and bottom edges.
    const Case cases[] = {
        {162, 0, true, 0, 0},    {536, 499, true, 239, 319}, {350, 250, true, 120, 160},
        {163, 1, true, 0, 0},    {161, 0, false, 0, 0},      {537, 0, false, 0, 0},
        {162, 500, false, 0, 0},
    };
    for (const Case& c : cases) {
        int x = -1, y = -1;
        EXPECT_EQ(desktop::windowToScreen(view, c.x, c.y, x, y), c.onScreen) << c.x << "," << c.y;
        if (c.onScreen) {
            EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.screenX, c.screenY));
        }
    }
}

}  // namespace
