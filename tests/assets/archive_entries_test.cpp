// SPDX-License-Identifier: MIT
// Every picture and font the game loads is in its archive and decodes to at least the size the
// screens draw of it, by the screen layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "contrast.h"
#include "game_folder.h"
#include "ui/screen_layout.h"

namespace {

// Both paths end in an extension of four characters, dot included, which scaled() relies on when
// it inserts the scale.
constexpr const char* kFonts = "resource/fonts.epk";
constexpr const char* kImages = "resource/images.epk";

// One picture and the least size it may have. These are lower bounds, so larger art passes: 10 by
// 1 for a digit font asks for no more than one column per digit.
struct Entry {
    const char* archive;
    const char* name;
    bool alpha;  // loaded as an AlphaSurface
    int width;   // the least size the screens draw
    int height;
};

// Googletest finds this overload through the namespace of Entry and prints the file name in its
// messages instead of the bytes of the struct.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

using namespace ui::layout;
constexpr int kScreenW = platform::kBackBufferWidth;
constexpr int kScreenH = platform::kBackBufferHeight;

// Pictures that several screens crop from the top left must hold the largest of their regions.
constexpr SubmenuFrame kSubmenus[] = {kLevelSubmenu, kEditSubmenu, kOptionsSubmenu, kThemesSubmenu};
// The pointer to member lets one loop serve widths and heights alike. least is a floor for other
// users of the same picture: with 0 the result is simply the largest submenu, while with
// kListBarWidth it also covers the slot lists' bar.
constexpr int32_t largest(int32_t least, int32_t SubmenuFrame::*field) {
    for (const SubmenuFrame& frame : kSubmenus) least = std::max(least, frame.*field);
    return least;
}

const Entry kEntries[] = {
    {kFonts, "1font.bmp", false, 10, 1},
    {kFonts, "2font.bmp", false, 10, 1},
    {kFonts, "3font.bmp", false, 10, 1},
    {kFonts, "4font.bmp", false, 10, 1},
    {kFonts, "5font.bmp", false, 10, 1},
    {kFonts, "6font.bmp", false, 10, 1},
    {kFonts, "7font.bmp", false, 10, 1},
    {kFonts, "8font.bmp", false, 10, 1},
    {kFonts, "9font.bmp", false, 10, 1},
    {kFonts, "pixel_font.bmp", false, 10, 1},
    {kFonts, "mark_halo.bmp", false, 10, 1},
    {kFonts, "sys_font1.png", true, 1, 3},
    {kFonts, "sys_font2.png", true, 1, 3},
    {kFonts, "time_font.png", true, 1, 3},
    {kFonts, "dialog_font.png", true, 1, 13},
    {kImages, "logo.png", false, kScreenW, kScreenH},
    {kImages, "1back.png", false, kScreenW, kScreenH},
    {kImages, "2back.png", false, kScreenW, kScreenH},
    {kImages, "3back.png", false, kScreenW, kScreenH},
    {kImages, "4back.png", false, kScreenW, kScreenH},
    {kImages, "5back.png", false, kScreenW, kScreenH},
    {kImages, "6back.png", false, kScreenW, kScreenH},
    {kImages, "7back.png", false, kScreenW, kScreenH},
    {kImages, "8back.png", false, kScreenW, kScreenH},
    {kImages, "9back.png", false, kScreenW, kScreenH},
    {kImages, "dialog_back.png", false, std::max(kBoxBackWidth, kBestTimeBackWidth),
     std::max(kBoxBackHeight, kBestTimeBackHeight)},
    {kImages, "button_up.png", true, kButtonWidth, kButtonHeight},
    {kImages, "check.png", true, kTickWidth, kTickHeight},
    {kImages, "wrong.png", true, kWrongMarkerSize, kWrongMarkerSize},
    {kImages, "undo_up.png", false, kUndoRedoWidth, kUndoRedoHeight},
    {kImages, "undo_down.png", false, kUndoRedoWidth, kUndoRedoHeight},
    {kImages, "redo_up.png", false, kUndoRedoWidth, kUndoRedoHeight},
    {kImages, "redo_down.png", false, kUndoRedoWidth, kUndoRedoHeight},
    {kImages, "menu_up.png", false, kMenuButtonWidth, kMenuButtonHeight},
    {kImages, "menu_down.png", false, kMenuButtonWidth, kMenuButtonHeight},
    {kImages, "menu_main.png", false, kMainMenuWidth, kMainMenuHeight},
    {kImages, "mainmenu_mask.png", false, kMainMenuWidth, kMainMenuRowHeight* kMainMenuRows},
    // The slot lists' bar and every submenu's highlight strip.
    {kImages, "menu_mask.png", false, largest(kListBarWidth, &SubmenuFrame::highlightWidth),
     largest(kBoxLineHeight, &SubmenuFrame::highlightHeight)},
    {kImages, "menu_back.png", false, largest(0, &SubmenuFrame::backWidth),
     largest(0, &SubmenuFrame::backHeight)},
    {kImages, "menu_line.png", false, kMenuLineWidth, 1},
    // Nine buttons at their pitch.
    {kImages, "num_up.png", false, kDigitButtonPitch * 8 + kDigitButtonSize, kDigitButtonSize},
    {kImages, "num_none.png", false, kDigitButtonPitch * 8 + kDigitButtonSize, kDigitButtonSize},
    {kImages, "pencil_up.png", false, kPencilWidth, kPencilHeight},
    {kImages, "pencil_none.png", false, kPencilWidth, kPencilHeight},
    {kImages, "keyboard.png", false, kKeyboardWidth, kKeyboardHeight},
    {kImages, "left_arrow.png", true, kArrowWidth, kArrowHeight},
    {kImages, "right_arrow.png", true, kArrowWidth, kArrowHeight},
    {kImages, "mark_chip.png", false, kMarkChipSize, kMarkChipSize},
    {kImages, "cursor_frame.png", false, kCursorFrameSize, kCursorFrameSize},
};

// Holds no state, since the Entry parameter is all a test needs. Each row of the table becomes a
// separate test, so one missing picture does not hide the others.
class ArchiveEntry : public testing::TestWithParam<Entry> {};

TEST_P(ArchiveEntry, DecodesToAtLeastTheDrawnSize) {
    const Entry& e = GetParam();
    // Kept outside the branches because the two surface types differ and each surface lives only
    // within its own branch.
    int width = 0;
    int height = 0;
    if (e.alpha) {
        platform::AlphaSurface surface;
        // The type of the surface passed in decides how the picture is loaded, so each entry is
        // decoded in the form that its table row gives.
        ASSERT_TRUE(assets::loadEntry(e.archive, e.name, surface)) << e.archive;
        width = surface.width;
        height = surface.height;
    } else {
        platform::Surface surface;
        ASSERT_TRUE(assets::loadEntry(e.archive, e.name, surface)) << e.archive;
        width = surface.width;
        height = surface.height;
    }
    EXPECT_GE(width, e.width);
    EXPECT_GE(height, e.height);
}

INSTANTIATE_TEST_SUITE_P(Game, ArchiveEntry, testing::ValuesIn(kEntries),
                         [](const testing::TestParamInfo<Entry>& test) {
                             // Googletest accepts only letters, digits and underscores in these
                             // names, so "1font.bmp" becomes "1font_bmp". The results must also be
                             // unique, so two entries may not differ in punctuation alone.
                             std::string name = test.param.name;
                             // The cast is needed because isalnum is undefined for negative values
                             // other than EOF, which a plain char can hold.
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(ArchiveEntries, EachArchiveHoldsOnlyItsOwnKind) {
    // An empty result is how readEntry reports a name that the archive does not have.
    EXPECT_TRUE(assets::readEntry(kImages, "1font.bmp").empty());
    EXPECT_TRUE(assets::readEntry(kFonts, "1back.png").empty());
}

// Backgrounds and the logo are drawn opaque: a key-coloured pixel would show as a magenta dot.
TEST(ArchiveEntries, OpaquePicturesHoldNoKeyColour) {
    for (const char* name :
         {"logo.png", "1back.png", "2back.png", "3back.png", "4back.png", "5back.png", "6back.png",
          "7back.png", "8back.png", "9back.png", "dialog_back.png"}) {
        platform::Surface surface;
        ASSERT_TRUE(assets::loadEntry(kImages, name, surface)) << name;
        // Counting gives one message per picture with the number of bad pixels, instead of one
        // failure for each of up to 76800 pixels in a full screen.
        int keyed = 0;
        // The mask drops the top byte, so 0x00FF00FF and 0xFFFF00FF both count as the key colour.
        // The inner parentheses are required, as == binds tighter than &, and each match adds 1.
        for (uint32_t p : surface.pixels) keyed += (p & 0xFFFFFF) == 0xFF00FF;
        EXPECT_EQ(keyed, 0) << name;
    }
}

// The finer archives hold the same entries, each exactly k times as wide and as tall, so every
// region the game names covers k x k pixels per unit.
std::string scaled(const char* archive, int scale) {
    std::string path = archive;
    return path.insert(path.size() - 4, "@" + std::to_string(scale) + "x");
}

// The caller owns both surfaces and picks their type, which must be the same for the two. A failed
// ASSERT returns from this helper only, so the loop in the caller goes on to the next entry.
template <typename Picture>
void expectScaledTwin(const Entry& e, int scale, Picture& plain, Picture& fine) {
    ASSERT_TRUE(assets::loadEntry(e.archive, e.name, plain));
    // The temporary string lives until the call has finished, so the pointer from c_str() stays
    // valid for as long as loadEntry is running.
    ASSERT_TRUE(assets::loadEntry(scaled(e.archive, scale).c_str(), e.name, fine));
    // An exact match, unlike the lower bounds above: a picture 240 wide must be 480 at scale 2. A
    // single column more or less would put regions given in plain units out of step with the
    // pixels.
    EXPECT_EQ(fine.width, scale * plain.width);
    EXPECT_EQ(fine.height, scale * plain.height);
}

TEST(ArchiveEntries, EveryScaleHoldsEachEntryScaleTimesAsLarge) {
    for (int scale = 2; scale <= contrast::kScales; ++scale) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        for (const Entry& e : kEntries) {
            SCOPED_TRACE(e.name);
            if (e.alpha) {
                platform::AlphaSurface plain, fine;
                expectScaledTwin(e, scale, plain, fine);
            } else {
                platform::Surface plain, fine;
                expectScaledTwin(e, scale, plain, fine);
            }
        }
        EXPECT_TRUE(assets::readEntry(scaled(kImages, scale).c_str(), "1font.bmp").empty());
    }
}

// A proportional font's glyph columns are marked in its top rows: at scale k the top 2k rows,
// each run k times as long and starting k times as far in.
TEST(ArchiveEntries, FinerFontMarkersAreThePlainOnesScaled) {
    for (const char* name :
         {"sys_font1.png", "sys_font2.png", "time_font.png", "dialog_font.png"}) {
        platform::AlphaSurface plain;
        ASSERT_TRUE(assets::loadEntry(kFonts, name, plain)) << name;
        for (int scale = 2; scale <= contrast::kScales; ++scale) {
            platform::AlphaSurface fine;
            ASSERT_TRUE(assets::loadEntry(scaled(kFonts, scale).c_str(), name, fine)) << name;
            ASSERT_EQ(fine.width, scale * plain.width) << name;
            int wrong = 0;
            for (int y = 0; y < 2 * scale; ++y) {
                for (int x = 0; x < fine.width; ++x) {
                    const bool marked = (fine.pixels[y * fine.width + x] >> 24) >= 128;
                    const uint32_t p = plain.pixels[(y / scale) * plain.width + x / scale];
                    wrong += marked != ((p >> 24) >= 128);
                }
            }
            EXPECT_EQ(wrong, 0) << name << " at scale " << scale;
        }
    }
}

// The halo, the chip and the cursor frame are for finer scales: at scale 1 they hold the colour
// key alone, so the board drawn with them is what it was without. Above it they draw.
TEST(ArchiveEntries, BoardAidsAreEmptyAtScaleOneOnly) {
    const struct {
        const char* archive;
        const char* name;
    } aids[] = {
        {"fonts", "mark_halo.bmp"}, {"images", "mark_chip.png"}, {"images", "cursor_frame.png"}};
    for (const auto& aid : aids) {
        for (int scale = 1; scale <= contrast::kScales; ++scale) {
            const std::string archive = std::string("resource/") + aid.archive +
                                        (scale > 1 ? "@" + std::to_string(scale) + "x" : "") +
                                        ".epk";
            platform::Surface surface;
            ASSERT_TRUE(assets::loadEntry(archive.c_str(), aid.name, surface)) << archive;
            int drawn = 0;
            for (uint32_t p : surface.pixels) drawn += (p & 0xFFFFFF) != 0xFF00FF;
            if (scale == 1) EXPECT_EQ(drawn, 0) << aid.name;
            else EXPECT_GT(drawn, 0) << aid.name << " at scale " << scale;
        }
    }
}

}  // namespace
