// SPDX-License-Identifier: MIT
// The fonts cut into the glyph tables the game expects, and what the screens write with them
// fits the places they are written to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contrast.h"
#include "game_folder.h"
#include "platform/font.h"
#include "ui/screen_layout.h"

namespace {

constexpr const char* kFonts = "resource/fonts.epk";
constexpr uint32_t kKey = 0xFF00FF;

using namespace ui::layout;

struct GridFont {
    const char* name;
    int maxCellWidth;  // so the glyph stays inside its cell, the last mark's too
    int maxCellHeight;
};

// A digit is drawn kDigitOffset into its cell; the marks stand at kMarkPitch steps from
// kMarkOffset, so the third of a row has the least room.
constexpr int kDigitRoom = kCellSize - kDigitOffset;
constexpr int kMarkRoom = kCellSize - kMarkOffset - 2 * kMarkPitch;
const GridFont kGridFonts[] = {
    {"1font.bmp", kDigitRoom, kDigitRoom}, {"2font.bmp", kDigitRoom, kDigitRoom},
    {"3font.bmp", kDigitRoom, kDigitRoom}, {"4font.bmp", kDigitRoom, kDigitRoom},
    {"5font.bmp", kDigitRoom, kDigitRoom}, {"6font.bmp", kDigitRoom, kDigitRoom},
    {"7font.bmp", kDigitRoom, kDigitRoom}, {"8font.bmp", kDigitRoom, kDigitRoom},
    {"9font.bmp", kDigitRoom, kDigitRoom}, {"pixel_font.bmp", kMarkRoom, kMarkRoom},
};

TEST(GridFonts, TenCellsOfGreyGlyphsOnTheKey) {
    for (const GridFont& f : kGridFonts) {
        SCOPED_TRACE(f.name);
        platform::Surface font;
        ASSERT_TRUE(assets::loadEntry(kFonts, f.name, font));
        ASSERT_TRUE(platform::setFontRange(font, 48, 57));
        ASSERT_TRUE(platform::buildGridFont(font, kKey));
        EXPECT_EQ(font.width % 10, 0);
        EXPECT_LE(font.width / 10, f.maxCellWidth);
        EXPECT_LE(font.height, f.maxCellHeight);
        // The tint takes a pixel's brightness; a tinted pixel must not lean toward any hue.
        for (uint32_t p : font.pixels) {
            if ((p & 0xFFFFFF) == kKey) continue;
            const uint32_t r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
            ASSERT_TRUE(r == g && g == b) << std::hex << p;
        }
        // Digits 1 to 9 each have ink in their own cell, edged in black (the tint keeps black
        // black), and the black lies beside the ink, never apart from it.
        for (int digit = 1; digit <= 9; ++digit) {
            const platform::Rect cell = font.font.glyphs[digit];
            auto at = [&](int x, int y) {
                const bool inside =
                    x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom;
                return inside ? font.pixels[y * font.width + x] & 0xFFFFFF : kKey;
            };
            auto isInk = [&](int x, int y) { return at(x, y) != kKey && at(x, y) != 0; };
            int ink = 0, edge = 0;
            for (int y = cell.top; y < cell.bottom; ++y) {
                for (int x = cell.left; x < cell.right; ++x) {
                    ink += isInk(x, y);
                    if (at(x, y) != 0) continue;
                    ++edge;
                    bool touches = false;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) touches = touches || isInk(x + dx, y + dy);
                    EXPECT_TRUE(touches) << "digit " << digit << ", edge pixel (" << x << ", " << y
                                         << ") away from the ink";
                }
            }
            EXPECT_GT(ink, 0) << "digit " << digit;
            EXPECT_GT(edge, ink / 3) << "digit " << digit << " has little dark edge";
        }
    }
}

// The key pixels of one glyph cell: those reached from the border (outside) and the holes left
// inside (counters), counted as connected pieces.
struct CellKey {
    std::vector<bool> outside;
    int holes = 0;
};

CellKey findKey(const platform::Surface& font, const platform::Rect& cell) {
    const int w = cell.right - cell.left, h = cell.bottom - cell.top;
    auto key = [&](int x, int y) {
        return (font.pixels[(cell.top + y) * font.width + cell.left + x] & 0xFFFFFF) == kKey;
    };
    CellKey result;
    result.outside.assign(w * h, false);
    std::vector<bool> seen(w * h, false);
    auto flood = [&](int start, bool outside) {
        std::vector<int> todo{start};
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            const int x = at % w, y = at / w;
            if (seen[at] || !key(x, y)) continue;
            seen[at] = true;
            result.outside[at] = outside;
            if (x > 0) todo.push_back(at - 1);
            if (x < w - 1) todo.push_back(at + 1);
            if (y > 0) todo.push_back(at - w);
            if (y < h - 1) todo.push_back(at + w);
        }
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) flood(y * w + x, true);
    for (int at = 0; at < w * h; ++at) {
        if (seen[at] || !key(at % w, at / w)) continue;
        ++result.holes;
        flood(at, false);
    }
    return result;
}

// At finer scales every digit has a black outline all round: no pixel outside it lies within
// half a unit (a round pen of k / 2 pixels) of its coloured ink. And the digits with holes keep
// them open. (The marks have a halo of their own instead, held by the mark font's tests.)
TEST(GridFonts, FinerGlyphsAreOutlinedAllRoundAndKeepTheirCounters) {
    for (int scale = 2; scale <= contrast::kScales; ++scale) {
        const std::string archive = "resource/fonts@" + std::to_string(scale) + "x.epk";
        const int pen = scale / 2;
        for (const GridFont& f : kGridFonts) {
            if (std::string(f.name) == "pixel_font.bmp") continue;
            SCOPED_TRACE(std::string(f.name) + " at scale " + std::to_string(scale));
            platform::Surface font;
            ASSERT_TRUE(assets::loadEntry(archive.c_str(), f.name, font));
            ASSERT_TRUE(platform::setFontRange(font, 48, 57));
            ASSERT_TRUE(platform::buildGridFont(font, kKey));
            for (int digit = 0; digit <= 9; ++digit) {
                const platform::Rect cell = font.font.glyphs[digit];
                const int w = cell.right - cell.left, h = cell.bottom - cell.top;
                const CellKey key = findKey(font, cell);
                int bare = 0;
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        if (!key.outside[y * w + x]) continue;
                        for (int dy = -pen; dy <= pen; ++dy) {
                            for (int dx = -pen; dx <= pen; ++dx) {
                                const int nx = x + dx, ny = y + dy;
                                const bool inPen = dx * dx + dy * dy <= pen * pen;
                                if (!inPen || nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                                const uint32_t p =
                                    font.pixels[(cell.top + ny) * font.width + cell.left + nx] &
                                    0xFFFFFF;
                                bare += p != kKey && p != 0;
                            }
                        }
                    }
                }
                EXPECT_EQ(bare, 0) << "digit " << digit << " touches the outside";
                const int holes = digit == 8 ? 2 : digit == 0 || digit == 6 || digit == 9 ? 1 : 0;
                EXPECT_GE(key.holes, holes) << "digit " << digit << " has lost a counter";
            }
        }
    }
}

struct ProportionalFont {
    const char* name;
    int first;
    int last;
};

const ProportionalFont kProportionalFonts[] = {
    {"sys_font1.png", 32, 122},
    {"sys_font2.png", 33, 127},
    {"time_font.png", 48, 58},
    {"dialog_font.png", 32, 127},
};

platform::AlphaSurface loadProportional(const char* name, int first, int last) {
    platform::AlphaSurface font;
    EXPECT_TRUE(assets::loadEntry(kFonts, name, font)) << name;
    EXPECT_TRUE(platform::setFontRange(font, first, last)) << name;
    EXPECT_TRUE(platform::buildProportionalFont(font)) << name;
    return font;
}

TEST(ProportionalFonts, OneGlyphPerCodeOfTheRange) {
    for (const ProportionalFont& f : kProportionalFonts) {
        SCOPED_TRACE(f.name);
        const platform::AlphaSurface font = loadProportional(f.name, f.first, f.last);
        ASSERT_EQ(static_cast<int>(font.font.glyphs.size()), f.last - f.first + 1);
        for (size_t i = 0; i < font.font.glyphs.size(); ++i) {
            const platform::Rect& g = font.font.glyphs[i];
            EXPECT_GT(g.right - g.left, 0) << "code " << f.first + i;
        }
        // No spare marker run after the last glyph: runs and codes match one for one.
        for (int x = font.font.glyphs.back().right; x < font.width; ++x)
            EXPECT_LT(font.pixels[x] >> 24, 128u) << "marker at column " << x;
    }
}

bool blank(const platform::AlphaSurface& font, const platform::Rect& g) {
    for (int y = g.top; y < g.bottom; ++y)
        for (int x = g.left; x < g.right; ++x)
            if ((font.pixels[y * font.width + x] >> 24) != 0) return false;
    return true;
}

TEST(ProportionalFonts, WordGapsAreBlank) {
    const platform::AlphaSurface caption = loadProportional("sys_font2.png", 33, 127);
    EXPECT_TRUE(blank(caption, caption.font.glyphs['!' - 33]));
    EXPECT_FALSE(blank(caption, caption.font.glyphs['O' - 33]));
    const platform::AlphaSurface dialog = loadProportional("dialog_font.png", 32, 127);
    EXPECT_TRUE(blank(dialog, dialog.font.glyphs[0]));
    EXPECT_FALSE(blank(dialog, dialog.font.glyphs['!' - 32]));
}

TEST(ProportionalFonts, DialogLinesMatchTheListBar) {
    const platform::AlphaSurface dialog = loadProportional("dialog_font.png", 32, 127);
    EXPECT_EQ(dialog.font.lineHeight, kBoxLineHeight);
}

struct Fit {
    const char* font;
    int first;
    int last;
    const char* text;
    int room;  // pixels from where the text starts to where its box ends
};

// The right edge of a box is its outline's last column; labels start kButtonLabelInset in.
constexpr int kButtonRoom = kButtonWidth - kButtonLabelInset;
constexpr int submenuRoom(const SubmenuFrame& frame) {
    return frame.outline.right - 1 - kSubmenuTextLeft;
}
constexpr int kClockWellRight = 235;  // the background's darker well round the clock

const Fit kFits[] = {
    {"sys_font2.png", 33, 127, "Close", kButtonRoom},
    {"sys_font2.png", 33, 127, "Yes", kButtonRoom},
    {"sys_font2.png", 33, 127, "Name:", kNameFieldOutline.left - kBoxTextLeft},
    {"sys_font2.png", 33, 127, "Sound!effects", submenuRoom(kOptionsSubmenu)},
    {"sys_font2.png", 33, 127, "Same!digits", submenuRoom(kOptionsSubmenu)},
    {"sys_font2.png", 33, 127, "Statistics", submenuRoom(kEditSubmenu)},
    {"sys_font2.png", 33, 127, "Christmas", submenuRoom(kThemesSubmenu)},
    {"sys_font2.png", 33, 127, "Impossible", submenuRoom(kLevelSubmenu)},
    // Centred on kStatsLevelCentre between the two arrows.
    {"sys_font2.png", 33, 127, "Extreme",
     kStatsRightArrowLeft - (kStatsLeftArrowLeft + kArrowWidth)},
    {"time_font.png", 48, 58, "00:00:00", kClockWellRight - kClockLeft},
    {"time_font.png", 48, 58, "100:00:00", platform::kBackBufferWidth - kClockLeft},
    {"dialog_font.png", 32, 127, "Congratulation! A new BestTime created!",
     kBestTimeOutline.right - 1 - kBoxTextLeft},
    {"dialog_font.png", 32, 127,
     "for more help infomation, please visit:", kBoxOutline.right - 1 - kBoxTextLeft},
    {"dialog_font.png", 32, 127, "10 gamestate10.sav 12-31 23:59:59",
     kBoxOutline.right - 1 - kBoxTextLeft},
    {"sys_font1.png", 32, 122, "Resuming Last Sudoku . . .",
     platform::kBackBufferWidth - kIntroTextLeft},
};

TEST(ProportionalFonts, TextsFitWhereTheScreensWriteThem) {
    for (const Fit& fit : kFits) {
        const platform::AlphaSurface font = loadProportional(fit.font, fit.first, fit.last);
        EXPECT_LE(platform::lineWidth(font.font, fit.text), fit.room)
            << fit.font << ": \"" << fit.text << "\"";
    }
}

}  // namespace
