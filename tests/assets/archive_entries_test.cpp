// Every picture and font the game loads is in its archive and decodes to at least the size the
// screens draw of it.
#include <gtest/gtest.h>

#include <string>

#include "game_folder.h"

namespace {

constexpr const char* kFonts = "resource/fonts.epk";
constexpr const char* kImages = "resource/images.epk";

struct Entry {
    const char* archive;
    const char* name;
    bool alpha;  // loaded as an AlphaSurface
    int width;   // the least size the screens draw
    int height;
};

void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

const Entry kEntries[] = {
    {kFonts, "1font.bmp", false, 10, 1},      {kFonts, "2font.bmp", false, 10, 1},
    {kFonts, "3font.bmp", false, 10, 1},      {kFonts, "4font.bmp", false, 10, 1},
    {kFonts, "5font.bmp", false, 10, 1},      {kFonts, "6font.bmp", false, 10, 1},
    {kFonts, "7font.bmp", false, 10, 1},      {kFonts, "8font.bmp", false, 10, 1},
    {kFonts, "9font.bmp", false, 10, 1},      {kFonts, "pixel_font.bmp", false, 10, 1},
    {kFonts, "sys_font1.png", true, 1, 3},    {kFonts, "sys_font2.png", true, 1, 3},
    {kFonts, "time_font.png", true, 1, 3},    {kFonts, "dialog_font.png", true, 1, 13},
    {kImages, "logo.png", false, 240, 320},   {kImages, "1back.png", false, 240, 320},
    {kImages, "2back.png", false, 240, 320},  {kImages, "3back.png", false, 240, 320},
    {kImages, "4back.png", false, 240, 320},  {kImages, "5back.png", false, 240, 320},
    {kImages, "6back.png", false, 240, 320},  {kImages, "7back.png", false, 240, 320},
    {kImages, "8back.png", false, 240, 320},  {kImages, "9back.png", false, 240, 320},
    // The best-time dialog draws the largest part of the panel.
    {kImages, "dialog_back.png", false, 207, 195},
    {kImages, "button_up.png", true, 32, 14}, {kImages, "check.png", true, 6, 5},
    {kImages, "wrong.png", true, 24, 24},     {kImages, "undo_up.png", false, 22, 15},
    {kImages, "undo_down.png", false, 22, 15}, {kImages, "redo_up.png", false, 22, 15},
    {kImages, "redo_down.png", false, 22, 15}, {kImages, "menu_up.png", false, 50, 20},
    {kImages, "menu_down.png", false, 50, 20}, {kImages, "menu_main.png", false, 72, 142},
    {kImages, "mainmenu_mask.png", false, 72, 140},
    // The list bar is 200 x 11, the options submenu's 89 x 20.
    {kImages, "menu_mask.png", false, 200, 20},
    {kImages, "menu_back.png", false, 88, 136}, {kImages, "menu_line.png", false, 68, 1},
    // Nine 20 x 20 buttons at a pitch of 22.
    {kImages, "num_up.png", false, 196, 20},  {kImages, "num_none.png", false, 196, 20},
    {kImages, "pencil_up.png", false, 26, 20}, {kImages, "pencil_none.png", false, 26, 20},
    {kImages, "keyboard.png", false, 200, 110}, {kImages, "left_arrow.png", true, 7, 14},
    {kImages, "right_arrow.png", true, 7, 14},
};

class ArchiveEntry : public testing::TestWithParam<Entry> {};

TEST_P(ArchiveEntry, DecodesToAtLeastTheDrawnSize) {
    const Entry& e = GetParam();
    int width = 0;
    int height = 0;
    if (e.alpha) {
        platform::AlphaSurface surface;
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
                             std::string name = test.param.name;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(ArchiveEntries, EachArchiveHoldsOnlyItsOwnKind) {
    EXPECT_TRUE(assets::readEntry(kImages, "1font.bmp").empty());
    EXPECT_TRUE(assets::readEntry(kFonts, "1back.png").empty());
}

// Backgrounds and the logo are drawn opaque: a key-coloured pixel would show as a magenta dot.
TEST(ArchiveEntries, OpaquePicturesHoldNoKeyColour) {
    for (const char* name : {"logo.png", "1back.png", "2back.png", "3back.png", "4back.png",
                             "5back.png", "6back.png", "7back.png", "8back.png", "9back.png",
                             "dialog_back.png"}) {
        platform::Surface surface;
        ASSERT_TRUE(assets::loadEntry(kImages, name, surface)) << name;
        int keyed = 0;
        for (uint32_t p : surface.pixels) keyed += (p & 0xFFFFFF) == 0xFF00FF;
        EXPECT_EQ(keyed, 0) << name;
    }
}

}  // namespace
