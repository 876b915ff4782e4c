// SPDX-License-Identifier: MIT
// What the menu draws, pixel by pixel: the button, the highlighted row of the main column, the
// submenu outlines, highlight strips and ticks, faded "Hints", and the white of "Create!Own".
#include <initializer_list>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "engine/sudoku.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "screen_fixture.h"

namespace {

using namespace platform;

constexpr Color kOutline = 0x996633;

class MenuDrawTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        startGame();
        frames();  // the frame that reached 256 still laid the veil's last trace
    }

    // The menu open in this state, drawn by the next frame.
    void drawOpen(int openSubmenu, int menuItem, int submenuItem) {
        ui::ViewState& view = this->view();
        view.menuOpen = 1;
        view.openSubmenu = openSubmenu;
        view.menuItem = menuItem;
        view.submenuItem = submenuItem;
        frames();
    }

    const ui::GameImages& images() { return gameApp().images; }

    // Whether `region` of the picture stands with its top left corner at (x, y): every pixel
    // the colour key leaves in.
    bool shows(const Surface& picture, const Rect& region, int x, int y) {
        for (int py = region.top; py < region.bottom; ++py)
            for (int px = region.left; px < region.right; ++px) {
                const Color c = picture.pixels[size_t(py) * picture.width + px];
                if (picture.hasColorKey && c == picture.colorKey) continue;
                if (pixel(x + px - region.left, y + py - region.top) != c) return false;
            }
        return true;
    }

    // The tick laid with its alpha at (84, y) over the submenu background whose top left
    // corner is (81, backTop).
    bool showsTick(int y, int backTop) {
        const AlphaSurface& tick = images().tickImage;
        const Surface& back = images().menuBackImage;
        for (int ty = 0; ty < 5; ++ty)
            for (int tx = 0; tx < 6; ++tx) {
                const uint32_t over = tick.pixels[size_t(ty) * tick.width + tx];
                const size_t at = size_t(y + ty - backTop) * back.width + 84 + tx - 81;
                const Color under = back.pixels[at];
                if (pixel(84 + tx, y + ty) != blendColor(under, over & 0xFFFFFF, int(over >> 24)))
                    return false;
            }
        return true;
    }
};

TEST_F(MenuDrawTest, TheButtonShowsWhetherTheMenuIsOpen) {
    const Rect button{0, 0, 50, 20};
    EXPECT_TRUE(shows(images().menuUpImage, button, 9, 295));
    drawOpen(0, 0, 0);
    EXPECT_TRUE(shows(images().menuDownImage, button, 9, 295));
    EXPECT_TRUE(shows(images().mainMenuImage, {0, 0, 72, 142}, 9, 154)) << "no row highlighted";
}

TEST_F(MenuDrawTest, TheHighlightedRowShowsItsStripOfTheMaskAndNoOtherRowDoes) {
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE("row " + std::to_string(k));
        drawOpen(0, k, 0);
        for (int row = 1; row <= 10; ++row) {
            const Rect strip{0, 14 * row - 14, 72, 14 * row};
            const bool highlighted = row == k;
            EXPECT_EQ(shows(images().mainMenuMaskImage, strip, 9, 140 + 14 * row), highlighted)
                << "row " << row;
            EXPECT_EQ(shows(images().mainMenuImage, strip, 9, 140 + 14 * row), !highlighted)
                << "row " << row;
        }
    }
}

struct SubmenuCase {
    int submenu, lastEntry;
    Rect outline;
};
constexpr SubmenuCase kSubmenus[] = {
    {1, 6, {80, 130, 160, 232}},
    {4, 6, {80, 150, 160, 247}},
    {5, 4, {80, 200, 170, 267}},
    {6, 9, {80, 150, 160, 288}},
};

// With the first entry highlighted the strip covers the outline's top row, so the whole
// outline is judged with the last entry highlighted.
TEST_F(MenuDrawTest, SubmenusStandInTheirOutlines) {
    for (const SubmenuCase& c : kSubmenus) {
        SCOPED_TRACE("submenu " + std::to_string(c.submenu));
        drawOpen(c.submenu, c.submenu, c.lastEntry);
        EXPECT_TRUE(isOutlined(c.outline, kOutline));
        // The main menu's own edge in the same colour runs down column 80.
        EXPECT_EQ(
            countPixels({c.outline.left + 1, c.outline.top - 1, c.outline.right + 1, c.outline.top},
                        kOutline),
            0)
            << "nothing above the outline";
    }
}

struct HighlightCase {
    int submenu, entry, top;
    Rect region;  // of menuMaskImage
};
constexpr HighlightCase kHighlights[] = {
    {1, 2, 145, {0, 0, 79, 18}}, {1, 5, 190, {0, 0, 79, 18}}, {1, 6, 211, {0, 0, 79, 18}},
    {4, 1, 150, {0, 0, 79, 18}}, {4, 6, 225, {0, 0, 79, 18}}, {5, 1, 200, {0, 0, 89, 20}},
    {5, 2, 215, {0, 0, 89, 20}}, {6, 3, 180, {0, 0, 79, 16}}, {6, 9, 270, {0, 0, 79, 16}},
};

// Texts and ticks stand on the strip from x 84 on; its first four columns are its own.
TEST_F(MenuDrawTest, TheHighlightedEntryShowsItsStrip) {
    for (const HighlightCase& c : kHighlights) {
        SCOPED_TRACE("submenu " + std::to_string(c.submenu) + " entry " + std::to_string(c.entry));
        drawOpen(c.submenu, c.submenu, c.entry);
        const Rect left{0, 0, 4, c.region.bottom};
        EXPECT_TRUE(shows(images().menuMaskImage, left, 80, c.top));
        EXPECT_FALSE(shows(images().menuMaskImage, left, 80, c.top + 15)) << "one entry lower";
    }
}

TEST_F(MenuDrawTest, TheLevelSubmenuDrawsItsLineAboveCreateOwn) {
    drawOpen(1, 1, 1);
    EXPECT_TRUE(shows(images().menuLineImage, {0, 0, 68, 1}, 81, 210));
}

struct TickCase {
    const char* name;
    int submenu;
    void (*set)(play::GameState&);
    std::initializer_list<int> ticked;
};
const TickCase kTicks[] = {
    {"level Easy", 1, [](play::GameState& g) { g.level = 0, g.ownPuzzle = 0; }, {136}},
    {"level Extreme", 1, [](play::GameState& g) { g.level = 3, g.ownPuzzle = 0; }, {181}},
    {"own puzzle", 1, [](play::GameState& g) { g.level = 2, g.ownPuzzle = 1; }, {217}},
    {"no edit ticks", 4, [](play::GameState& g) { g.pencilMode = 0, g.solutionShown = 0; }, {}},
    {"pencil mode", 4, [](play::GameState& g) { g.pencilMode = 1, g.solutionShown = 0; }, {187}},
    {"solution shown", 4, [](play::GameState& g) { g.pencilMode = 0, g.solutionShown = 1; }, {217}},
    {"both", 4, [](play::GameState& g) { g.pencilMode = 1, g.solutionShown = 1; }, {187, 217}},
    {"both options", 5, [](play::GameState& g) { g.autoMarks = 1, g.soundOn = 1; }, {207, 222}},
    {"sound only", 5, [](play::GameState& g) { g.autoMarks = 0, g.soundOn = 1; }, {222}},
    {"auto marks only", 5, [](play::GameState& g) { g.autoMarks = 1, g.soundOn = 0; }, {207}},
    {"no options", 5, [](play::GameState& g) { g.autoMarks = 0, g.soundOn = 0; }, {}},
    {"theme Metal", 6, [](play::GameState& g) { g.shared.themeIndex = 8; }, {275}},
    {"theme Gray", 6, [](play::GameState& g) { g.shared.themeIndex = 0; }, {155}},
};

// Every place a tick may stand in each submenu, and the top of its background.
struct TickPlaces {
    int backTop;
    std::vector<int> places;
};
TickPlaces tickPlaces(int submenu) {
    switch (submenu) {
    case 1: return {131, {136, 151, 166, 181, 196, 217}};
    case 4: return {151, {157, 172, 187, 202, 217, 232}};
    case 5: return {201, {207, 222}};
    default: return {151, {155, 170, 185, 200, 215, 230, 245, 260, 275}};
    }
}

// No entry is highlighted, so each tick lies on the plain background.
TEST_F(MenuDrawTest, TicksStandAtTheirPlacesAndNowhereElse) {
    for (const TickCase& c : kTicks) {
        SCOPED_TRACE(c.name);
        c.set(game());
        drawOpen(c.submenu, c.submenu, 0);
        const TickPlaces places = tickPlaces(c.submenu);
        for (int y : places.places) {
            bool expected = false;
            for (int t : c.ticked) expected = expected || t == y;
            EXPECT_EQ(showsTick(y, places.backTop), expected) << "y " << y;
            if (!expected) {
                const Rect under{3, y - places.backTop, 9, y - places.backTop + 5};
                EXPECT_TRUE(shows(images().menuBackImage, under, 84, y)) << "bare at y " << y;
            }
        }
    }
}

TEST_F(MenuDrawTest, HintsIsFadedInOwnPuzzleMode) {
    const AlphaSurface& font = images().captionFont;
    const int width = lineWidth(font.font, "Hints");
    const Rect hints{92, 200, 92 + width, 200 + font.font.lineHeight};
    drawOpen(4, 4, 0);
    Surface expected = screen();
    game().ownPuzzle = 1;
    frames();
    // The same line over the same background, at opacity 60.
    blit(expected, hints.left, hints.top, images().menuBackImage,
         {hints.left - 81, hints.top - 151, hints.right - 81, hints.bottom - 151}, kDrawOpaque);
    drawTextAlpha(expected, 92, 200, font, "Hints", 0, 60);
    int differing = 0;
    for (int y = hints.top; y < hints.bottom; ++y)
        for (int x = hints.left; x < hints.right; ++x)
            differing += pixel(x, y) != expected.pixels[size_t(y) * 240 + x];
    EXPECT_EQ(differing, 0);
    EXPECT_LT(countPixels(hints, pixel(hints.left, hints.top)), width * font.font.lineHeight)
        << "the faded text is still there";
}

TEST_F(MenuDrawTest, CreateOwnWhitensTheWholeScreenAndTheNextFrameSetsUpAnEmptyGrid) {
    drawOpen(1, 1, 6);
    key(kKeySelect);
    EXPECT_TRUE(isFilled({0, 0, 240, 320}, 0xFFFFFF));
    frames();
    EXPECT_EQ(game().ownPuzzle, 1);
    EXPECT_EQ(game().gameReady, 1);
    for (int cell = 0; cell < play::kCellCount; ++cell) EXPECT_EQ(game().engine.board[cell], ' ');
}

// The frame that chooses a level ends on the notice alone, since the next one blocks while it
// generates; that next frame sets the game up and the notice goes.
TEST_F(MenuDrawTest, ALevelLeavesTheNewGameNoticeOnTheScreenUntilTheGameIsSetUp) {
    drawOpen(1, 1, 3);
    key(kKeySelect);
    Surface expected = screen();
    clearSurface(expected, 0xFFFFFF);
    drawTextAlpha(expected, 30, 60, images().introFont, "Creating New Sudoku . . .", 0);
    EXPECT_EQ(screen().pixels, expected.pixels);
    EXPECT_FALSE(isFilled({0, 0, 240, 320}, 0xFFFFFF)) << "the notice's line is missing";
    frames();
    EXPECT_EQ(game().gameReady, 1);
    EXPECT_EQ(game().level, 2);
    EXPECT_EQ(view().newGameNotice, 0);
}

}  // namespace
