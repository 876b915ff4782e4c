// SPDX-License-Identifier: MIT
// The board view on a real game: the cursor fade, the colours of digits and marks, the entry
// zoom, the intro variants, the wrong-cell marker and the bottom bar, judged by the game's
// state and by the pixels at the places the screen's layout names.
#include <algorithm>

#include "engine/sudoku.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "play/operations.h"
#include "screen_fixture.h"
#include "ui/intro_variants.h"
#include "ui/screen_layout.h"
#include "ui/view_step.h"

namespace {

using platform::Color;
using platform::Rect;
using ui::layout::cellLeft;
using ui::layout::cellTop;

Color surfacePixel(const platform::Surface& surface, int x, int y) {
    return surface.pixels[size_t(y) * size_t(surface.width) + size_t(x)];
}

Rect cellArea(int x, int y) { return {cellLeft(x), cellTop(y), cellLeft(x) + 24, cellTop(y) + 24}; }

class BoardTest : public ScreenTest {
protected:
    // Whether the pixel is the colour as the tint gives it to a glyph pixel of brightness 128
    // or more: the digit fonts shade their glyphs, so not every pixel takes the colour itself.
    static bool isShadeOf(Color pixel, Color color) {
        for (int b = 128; b < 256; ++b)
            if (platform::tintColor(b * 0x010101u, color) == pixel) return true;
        return false;
    }
    int countShades(const Rect& r, Color color) {
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) count += isShadeOf(pixel(x, y), color);
        return count;
    }

    const ui::Theme& theme() { return gameApp().screen.theme; }
    ui::GameImages& images() { return gameApp().images; }

    // The first cell in index order that is empty (or filled) on the board.
    int findCell(bool empty) {
        for (int c = 0; c < 81; ++c)
            if ((game().engine.board[c] == ' ') == empty) return c;
        return -1;
    }

    // Whether the screen shows `region` of the colour-keyed image at (left, top).
    bool shows(const platform::Surface& image, const Rect& region, int left, int top) {
        for (int y = region.top; y < region.bottom; ++y)
            for (int x = region.left; x < region.right; ++x) {
                const Color p = surfacePixel(image, x, y);
                if (image.hasColorKey && p == image.colorKey) continue;
                if (pixel(left + x - region.left, top + y - region.top) != p) return false;
            }
        return true;
    }

    // The smallest rectangle holding every pixel of the colour inside `within`; empty if none.
    Rect boundingBox(const Rect& within, Color color) {
        Rect box{within.right, within.bottom, within.left, within.top};
        for (int y = within.top; y < within.bottom; ++y)
            for (int x = within.left; x < within.right; ++x)
                if (isShadeOf(pixel(x, y), color)) {
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                           std::max(box.bottom, y + 1)};
                }
        return box;
    }

    std::vector<Color> copyRegion(const Rect& r) {
        std::vector<Color> copy;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) copy.push_back(pixel(x, y));
        return copy;
    }
};

TEST_F(BoardTest, TheCursorHighlightFadesInOver26FramesAfterATapOnAnotherCell) {
    startGame();
    tap(cellLeft(2) + 12, cellTop(2) + 12);
    ASSERT_EQ(game().cursorX, 2);
    ASSERT_EQ(view().cursorFade, 0);
    const Color under = surfacePixel(images().backgroundImage, cellLeft(2), cellTop(2));
    for (int opacity : {0, 10, 20, 100, 240, 250, 255, 255}) {
        SCOPED_TRACE(opacity);
        while (view().cursorFade < opacity) frames();
        ASSERT_EQ(view().cursorFade, opacity);
        frames();
        EXPECT_EQ(pixel(cellLeft(2), cellTop(2)),
                  platform::blendColor(under, theme().cursorColor, opacity));
        EXPECT_EQ(view().cursorFade, std::min(opacity + 10, 255));
    }
}

TEST_F(BoardTest, DigitsAndMarksTakeTheThemeColourOfTheirCell) {
    startGame();
    emptyBoard();
    game().cursorX = game().cursorY = 0;
    struct Case {
        const char* name;
        int x, y;
        uint8_t editable, ownGiven;
        Color color;
    };
    const Case cases[] = {
        {"player digit", 3, 3, 1, 0, theme().playerColor},
        {"given", 5, 3, 0, 0, theme().givenColor},
        {"typed for an own puzzle", 7, 3, 1, 1, theme().givenColor},
    };
    for (const Case& c : cases) {
        game().engine.board[c.x * 9 + c.y] = '8';
        game().editable[c.x * 9 + c.y] = c.editable;
        game().ownGiven[c.x * 9 + c.y] = c.ownGiven;
    }
    // Cell (3, 5): mark 2 plain, mark 6 highlighted.
    game().marks[(3 * 9 + 5) * 9 + 1] = 1;
    game().marks[(3 * 9 + 5) * 9 + 5] = 1;
    game().markHighlight[(3 * 9 + 5) * 9 + 5] = 1;
    frames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Color other =
            c.color == theme().playerColor ? theme().givenColor : theme().playerColor;
        EXPECT_GT(countShades(cellArea(c.x, c.y), c.color), 20);
        EXPECT_EQ(countShades(cellArea(c.x, c.y), other), 0);
    }
    const Rect mark2{cellLeft(3) + 9, cellTop(5) + 1, cellLeft(3) + 15, cellTop(5) + 7};
    const Rect mark6{cellLeft(3) + 17, cellTop(5) + 9, cellLeft(3) + 23, cellTop(5) + 15};
    EXPECT_GT(countPixels(mark2, theme().markColor), 5);
    EXPECT_EQ(countPixels(mark2, theme().markHighlightColor), 0);
    EXPECT_GT(countPixels(mark6, theme().markHighlightColor), 5);
    EXPECT_EQ(countPixels(mark6, theme().markColor), 0);
}

TEST_F(BoardTest, TheShownSolutionFillsEveryCellAndHidesTheMarks) {
    startGame();
    const int empty = findCell(true), given = findCell(false);
    ASSERT_GE(empty, 0);
    ASSERT_GT(std::count(game().marks + empty * 9, game().marks + empty * 9 + 9, 1), 0);
    game().cursorX = given / 9, game().cursorY = given % 9;
    game().solutionShown = 1;
    frames();
    const Rect emptyCell = cellArea(empty / 9, empty % 9);
    EXPECT_GT(countShades(emptyCell, theme().playerColor), 20);
    EXPECT_EQ(countShades(emptyCell, theme().markColor), 0);
    EXPECT_EQ(countShades(cellArea(given / 9, given % 9), theme().playerColor), 0);
}

// A digit entered at (4, 4): drawn at 1.625 times its size on the next frame, shrinking on six
// frames about a centre that keeps it over its cell, normal from the seventh.
TEST_F(BoardTest, AnEnteredDigitZoomsOntoItsCellOverSixFrames) {
    startGame();
    emptyBoard();
    type('5');
    ASSERT_EQ(game().engine.board[40], '5');
    game().cursorX = game().cursorY = 0;  // keep the highlight off the digit
    const Rect around{cellLeft(4) - 25, cellTop(4) - 25, cellLeft(4) + 50, cellTop(4) + 50};
    std::vector<int> widths;
    Rect largest{};
    for (int anim : {256, 196, 136, 76, 16, -44, 0}) {
        SCOPED_TRACE(anim);
        ASSERT_EQ(view().entryAnim[40], anim);
        frames();
        const Rect box = boundingBox(around, theme().playerColor);
        widths.push_back(box.right - box.left);
        if (anim == 256) largest = box;
    }
    EXPECT_EQ(view().entryAnim[40], 0);
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.begin() + 6, std::greater<int>()));
    EXPECT_GT(widths[0], widths[1]);
    EXPECT_GT(widths[4], widths[5]);
    const int normal = widths[6];
    EXPECT_GE(normal, widths[5]);
    EXPECT_LE(normal, widths[4]);
    EXPECT_NEAR(widths[0], normal * 1.625, 2.0);
    // The enlarged digit reaches up and to the left of its cell; the settled one lies inside it.
    EXPECT_LT(largest.left, cellLeft(4));
    EXPECT_LT(largest.top, cellTop(4));
    const Rect settled = boundingBox(around, theme().playerColor);
    EXPECT_GE(settled.left, cellLeft(4));
    EXPECT_GE(settled.top, cellTop(4));
    EXPECT_LE(settled.right, cellLeft(4) + 24);
    EXPECT_LE(settled.bottom, cellTop(4) + 24);
}

TEST(IntroVariant, IsTheSignedRemainderOfTheSeedWithNegativeOnesUncovering) {
    const struct {
        uint32_t seed;
        int variant;
    } cases[] = {{0, 0},           {5, 1},           {6, 2},           {7, 3},
                 {0x80000000u, 0}, {0x80000001u, 3}, {0xFFFFFFFEu, 3}, {0xFFFFFFFCu, 0}};
    for (const auto& c : cases) EXPECT_EQ(ui::introVariant(c.seed), c.variant) << c.seed;
}

// Variant 3: the covers open row by row, left to right; the last cell's opens at l = 253.
TEST_F(BoardTest, TheCoverOfTheLastCellOpensOnTheLastStepOfTheFade) {
    startGame();
    game().puzzleSeed = 3;
    view().introFade = 0;
    game().engine.board[80] = static_cast<char>('0' + game().engine.solution[80]);
    game().editable[80] = 0;
    const Rect cover{cellLeft(8) + 4, cellTop(8) + 4, cellLeft(8) + 21, cellTop(8) + 21};
    while (view().introFade < 256) {
        const int l = view().introFade;
        SCOPED_TRACE(l);
        frames();
        const Color veiled = platform::blendColor(theme().givenColor, 0xFFFFFF, 255 - l);
        EXPECT_EQ(isFilled(cover, veiled), l < 253);
    }
}

// Variant 2 greys every digit and mark by the game's own generator: the same generator state
// draws the same frame, another state another one.
TEST_F(BoardTest, TheFlickerDrawsFromTheGamesGenerator) {
    startGame();
    game().puzzleSeed = 2;
    const Rect board{11, 11, 235, 235};
    auto flickerFrame = [&](uint32_t seed) {
        view().introFade = 242;  // the veil nearly gone, so the greys show
        game().engine.srand(seed);
        frames();
        return copyRegion(board);
    };
    const std::vector<Color> first = flickerFrame(7);
    EXPECT_EQ(flickerFrame(7), first);
    EXPECT_NE(flickerFrame(8), first);
}

TEST_F(BoardTest, HintsMarkTheWrongCellFor80FramesAndCostExactly20Seconds) {
    startGame();
    const int c = findCell(true);
    ASSERT_GE(c, 0);
    game().engine.board[c] = static_cast<char>('1' + game().engine.solution[c] % 9);
    play::showFirstWrong(game());
    ui::takeReports(view(), game());  // as the input step's end does
    ASSERT_EQ(view().wrongFlash, 80);
    game().ownPuzzle = 1;  // stops the clock's own running, not the marker
    const int start = game().elapsedSeconds;
    const int x = c / 9, y = c % 9;
    const Rect marker{cellLeft(x) - 1, cellTop(y) - 1, cellLeft(x) + 23, cellTop(y) + 23};
    std::vector<Color> marked;
    for (int frame = 1; frame <= 80; ++frame) {
        frames();
        ASSERT_EQ(view().wrongFlash, 80 - frame);
        ASSERT_EQ(game().elapsedSeconds, start + frame / 4) << frame;
        if (frame == 80) marked = copyRegion(marker);
    }
    frames();
    EXPECT_EQ(game().elapsedSeconds, start + 20);
    EXPECT_NE(copyRegion(marker), marked);
    const std::vector<Color> unmarked = copyRegion(marker);
    frames();
    EXPECT_EQ(copyRegion(marker), unmarked);
}

TEST_F(BoardTest, TheSelectionFrameSlidesIntoPlaceOverEightFrames) {
    startGame();
    key(platform::kKeySelect);
    ASSERT_EQ(view().digitBarActive, 1);
    ASSERT_EQ(view().digitBarZoom, 8);
    view().digitChoice = 4;
    for (int z = 7; z >= 0; --z) {
        frames();
        ASSERT_EQ(view().digitBarZoom, z);
        EXPECT_TRUE(isOutlined({97 + z, 271 + z, 119 + z, 293 + z}, 0x0000FF)) << z;
    }
    frames();
    EXPECT_TRUE(isOutlined({97, 271, 119, 293}, 0x0000FF));
    key(platform::kKeyBack);
    frames();
    EXPECT_EQ(countPixels({95, 269, 130, 302}, 0x0000FF), 0);
}

TEST_F(BoardTest, TheDigitBarShowsWhichDigitsTheCursorCellTakes) {
    startGame();
    const int empty = findCell(true), filled = findCell(false);
    struct Case {
        const char* name;
        uint8_t manualMarks;
        int cell;
    };
    const Case cases[] = {
        {"manual marks, filled cell", 1, filled},
        {"automatic marks, filled cell", 0, filled},
        {"automatic marks, empty cell", 0, empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game().manualMarks = c.manualMarks;
        game().cursorX = c.cell / 9, game().cursorY = c.cell % 9;
        view().digitChoice = -1;
        frames();
        int firstAvailable = -1;
        for (int i = 0; i < 9; ++i) {
            const bool available =
                c.manualMarks == 1 || (c.cell == empty && game().marks[c.cell * 9 + i] == 1);
            if (available && firstAvailable < 0) firstAvailable = i;
            const Rect region{22 * i, 0, 22 * i + 20, 20};
            EXPECT_TRUE(shows(available ? images().numUpImage : images().numNoneImage, region,
                              22 * i + 10, 272))
                << i;
        }
        EXPECT_EQ(view().digitChoice, std::max(firstAvailable, 0));
    }
}

TEST_F(BoardTest, UndoAndRedoLookPressedForSixFrames) {
    startGame();
    const Rect undoPart{0, 0, 17, 15};  // clear of Redo, which is drawn over Undo's right end
    const Rect redo{0, 0, 22, 15};
    struct Case {
        char character;
        const platform::Surface& up;
        const platform::Surface& down;
        const Rect& region;
        int left, top;
    };
    const Case cases[] = {
        {'*', images().undoUpImage, images().undoDownImage, undoPart, 74, 301},
        {'#', images().redoUpImage, images().redoDownImage, redo, 91, 296},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        type(c.character);
        for (int frame = 1; frame <= 7; ++frame) {
            frames();
            EXPECT_TRUE(shows(frame <= 6 ? c.down : c.up, c.region, c.left, c.top)) << frame;
        }
    }
}

TEST_F(BoardTest, PencilButtonShowsPencilMode) {
    startGame();
    frames();  // startGame ends on the veil's last, faint frame
    const Rect region{0, 0, 26, 20};
    EXPECT_TRUE(shows(images().pencilNoneImage, region, 210, 272));
    key(platform::kKeyApp2);
    ASSERT_EQ(game().pencilMode, 1);
    frames();
    EXPECT_TRUE(shows(images().pencilUpImage, region, 210, 272));
}

// The clock is the only thing right of the Redo button below the digit bar.
TEST_F(BoardTest, TheClockShowsThePlayTimeInTheClockFont) {
    startGame();
    game().ownPuzzle = 1;  // holds the clock
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{3723, "01:02:03"}, {360000, "100:00:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        game().elapsedSeconds = c.seconds;
        frames();
        platform::Surface expected = images().backgroundImage;
        platform::drawTextAlpha(expected, 170, 298, images().clockFont, c.text,
                                platform::kDrawOpaque);
        for (int y = 294; y < 320; ++y)
            for (int x = 120; x < 240; ++x)
                ASSERT_EQ(pixel(x, y), surfacePixel(expected, x, y)) << x << "," << y;
    }
}

}  // namespace
