// SPDX-License-Identifier: MIT
// The themes: the table as the Themes submenu lists it, Metal at start, and applyTheme, which
// swaps the two pictures and the colours and leaves a picture empty when its file is missing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/app_state.h"
#include "app/themes.h"
#include "game_folder.h"

namespace {

// A colour written as its red, green and blue.
constexpr platform::Color rgb(uint32_t red, uint32_t green, uint32_t blue) {
    // Red goes in the low byte: rgb(58, 150, 71) gives 0x47963A. Shifts bind tighter than |, so
    // the expression needs no parentheses.
    return red | green << 8 | blue << 16;
}

struct ThemeColors {
    const char* name;
    platform::Color mark, markHighlight, given, player, cursor;
};

// Stated apart from ui::themeTable, so that a wrong value there cannot simply agree with itself.
// The order matters, because row i is compared with themeTable[i].
const ThemeColors kThemeColors[] = {
    {"Gray", rgb(127, 127, 127), rgb(195, 195, 195), rgb(127, 127, 127), rgb(111, 161, 207),
     rgb(190, 220, 152)},
    {"Colorful", rgb(2, 0, 0), rgb(255, 255, 255), rgb(2, 0, 0), rgb(0, 100, 255),
     rgb(162, 255, 149)},
    {"Blue", rgb(2, 0, 0), rgb(180, 180, 180), rgb(2, 0, 0), rgb(0, 155, 219), rgb(162, 255, 149)},
    {"Green", rgb(255, 255, 255), rgb(127, 127, 127), rgb(255, 255, 255), rgb(255, 255, 0),
     rgb(255, 127, 127)},
    {"Grille", rgb(100, 100, 100), rgb(200, 200, 200), rgb(100, 100, 100), rgb(2, 0, 0),
     rgb(94, 184, 91)},
    {"Drape", rgb(2, 0, 0), rgb(200, 200, 200), rgb(2, 0, 0), rgb(255, 255, 255),
     rgb(254, 213, 66)},
    {"Olympic", rgb(255, 255, 255), rgb(150, 150, 150), rgb(255, 255, 255), rgb(255, 255, 0),
     rgb(128, 193, 88)},
    {"Christmas", rgb(2, 0, 0), rgb(150, 150, 150), rgb(2, 0, 0), rgb(100, 100, 0),
     rgb(255, 255, 255)},
    {"Metal", rgb(2, 0, 0), rgb(255, 255, 255), rgb(2, 0, 0), rgb(58, 150, 71), rgb(255, 255, 0)},
};

// The reference to an array keeps the length in the type, so sizeof text is 32 and not the size of
// a pointer. The text must have its terminator within those 32 bytes, or strlen would run past
// them.
bool zeroPadded(const char (&text)[32]) {
    // Starts at the terminator and goes on to the end of the field: for "Gray" that is bytes 4 to
    // 31.
    for (size_t i = std::strlen(text); i < sizeof text; ++i)
        if (text[i] != 0) return false;
    return true;
}

// Compares every byte, including those behind the end of each text. Two themes that read the same
// would differ here if their tails did, which is why the table test also checks that the tails are
// zero.
bool sameTheme(const ui::Theme& a, const ui::Theme& b) {
    return std::memcmp(&a, &b, sizeof(ui::Theme)) == 0;
}

TEST(ThemeTable, HoldsTheNineThemesWithTheirFilesAndColours) {
    for (int i = 0; i < 9; ++i) {
        const ui::Theme& theme = ui::themeTable[i];
        const ThemeColors& want = kThemeColors[i];
        SCOPED_TRACE(want.name);
        // File numbers start at 1 and indexes at 0, so index 8 uses 9back.png and 9font.bmp.
        std::string number = std::to_string(i + 1);
        EXPECT_STREQ(theme.name, want.name);
        EXPECT_STREQ(theme.backgroundFile, (number + "back.png").c_str());
        EXPECT_STREQ(theme.digitFontFile, (number + "font.bmp").c_str());
        EXPECT_TRUE(zeroPadded(theme.name) && zeroPadded(theme.backgroundFile) &&
                    zeroPadded(theme.digitFontFile));
        EXPECT_EQ(theme.markColor, want.mark);
        EXPECT_EQ(theme.markHighlightColor, want.markHighlight);
        EXPECT_EQ(theme.givenColor, want.given);
        EXPECT_EQ(theme.playerColor, want.player);
        EXPECT_EQ(theme.cursorColor, want.cursor);
    }
    // Pins the byte order as well: with red in the top byte the same colour would be 0x020000.
    EXPECT_EQ(ui::themeTable[8].givenColor, 0x000002u) << "the near-black is red 2, not 0";
}

TEST(ThemeTable, TheProgramStartsWithMetal) {
    app::AppState atStart;
    // The starting index and the starting theme are defaults of two separate structs. They have to
    // name the same theme, so a change to one needs the same change in the other.
    EXPECT_EQ(play::SharedState{}.themeIndex, 8);
    EXPECT_TRUE(sameTheme(atStart.currentTheme, ui::themeTable[8]));
    EXPECT_STREQ(atStart.currentTheme.backgroundFile, "9back.png");
    EXPECT_STREQ(atStart.currentTheme.digitFontFile, "9font.bmp");
}

// Each picture in the archives below has a colour of its own, so a pixel left over from another
// theme cannot pass for the right one.
constexpr platform::Color kGrayBack = 0x404040;
constexpr platform::Color kGrayDigits = 0xE0E0E0;
constexpr platform::Color kMetalBack = 0x806040;
constexpr platform::Color kMetalDigits = 0xF0F0F0;
constexpr platform::Color kBlueBack = 0x802000;
constexpr platform::Color kGreenDigits = 0xD0FFD0;

// Gray and Metal have both pictures, Colorful neither, Blue only its background and Green only
// its digits.
class ApplyThemeTest : public ::testing::Test {
protected:
    ApplyThemeTest() {
        // The widths are multiples of ten because the picture is cut into ten equal cells: 150
        // gives cells of 15, and 100 gives cells of 10. As they also differ from theme to theme,
        // the width identifies the font too.
        folder.writeArchive("fonts.epk", {{"1font.bmp", GameFolder::png(100, 12, kGrayDigits)},
                                          {"9font.bmp", GameFolder::png(150, 20, kMetalDigits)},
                                          {"4font.bmp", GameFolder::png(110, 14, kGreenDigits)}});
        folder.writeArchive("images.epk", {{"1back.png", GameFolder::png(240, 320, kGrayBack)},
                                           {"9back.png", GameFolder::png(240, 320, kMetalBack)},
                                           {"3back.png", GameFolder::png(240, 320, kBlueBack)}});
    }

    // The digit font as a grid font '0'..'9' of one colour, magenta transparent.
    static void expectDigitFont(const platform::Surface& font, int width, platform::Color color) {
        // Fatal, because the next check reads pixels[0] and an empty surface has none.
        ASSERT_EQ(font.width, width);
        EXPECT_EQ(font.pixels[0], color);
        EXPECT_EQ(font.font.first, '0');
        EXPECT_EQ(font.font.last, '9');
        // Guards the access to glyphs[9], the last of the ten cells. At a width of 150 it starts
        // at 150 / 10 * 9 = 135.
        ASSERT_EQ(font.font.glyphs.size(), 10u);
        EXPECT_EQ(font.font.glyphs[9].left, width / 10 * 9);
        EXPECT_TRUE(font.hasColorKey);
        EXPECT_EQ(font.colorKey, 0xFF00FFu);
    }
    static void expectBackground(const platform::Surface& picture, platform::Color color) {
        ASSERT_EQ(picture.width, 240);
        ASSERT_EQ(picture.height, 320);
        // Row 120, column 60 of rows 240 wide, which is index 28860. The fatal size checks above
        // keep it within the vector.
        EXPECT_EQ(picture.pixels[120 * 240 + 60], color);
    }

    // What applyTheme changes.
    void apply(int index) { app::applyTheme(images, currentTheme, themeIndex, index); }

    GameFolder folder;
    ui::GameImages images;
    // Takes the program's own defaults without building a GameApp, which works because applyTheme
    // is handed the images, the theme and the index separately.
    ui::Theme currentTheme = app::AppState{}.currentTheme;
    int16_t themeIndex = play::SharedState{}.themeIndex;
};

TEST_F(ApplyThemeTest, SwapsThePicturesAndTheColours) {
    // Metal is already the current theme, but its pictures are not loaded yet. Applying it first
    // gives the change to Gray something to replace.
    apply(8);
    expectBackground(images.backgroundImage, kMetalBack);
    expectDigitFont(images.digitFont, 150, kMetalDigits);

    apply(0);
    EXPECT_EQ(themeIndex, 0);
    EXPECT_TRUE(sameTheme(currentTheme, ui::themeTable[0]));
    // A raw number checks the byte order without the rgb helper: 207 is 0xCF on top, 161 is 0xA1
    // and 111 is 0x6F at the bottom.
    EXPECT_EQ(currentTheme.playerColor, 0xCFA16Fu);
    expectBackground(images.backgroundImage, kGrayBack);
    // Glyph 9 now has to start at 90. A glyph table kept from Metal would still say 135.
    expectDigitFont(images.digitFont, 100, kGrayDigits);
}

TEST_F(ApplyThemeTest, AMissingPictureLeavesItsObjectEmptyUntilAThemeWithItIsChosen) {
    struct Case {
        int index;
        bool background;
        bool digits;
    };
    // Colorful has neither picture, Blue has 3back.png only and Green has 4font.bmp only, so each
    // picture is missing once alone and once with the other.
    const Case cases[] = {{1, false, false}, {2, true, false}, {3, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ui::themeTable[c.index].name);
        // Goes back to Metal before every case, so that both objects are full when the file turns
        // out to be missing. Otherwise an empty object might just have been empty all along.
        apply(8);
        apply(c.index);
        EXPECT_EQ(themeIndex, c.index) << "the theme changes all the same";
        EXPECT_TRUE(sameTheme(currentTheme, ui::themeTable[c.index]));
        EXPECT_EQ(images.backgroundImage.width > 0, c.background);
        EXPECT_EQ(images.digitFont.width > 0, c.digits);
        EXPECT_EQ(images.digitFont.font.glyphs.empty(), !c.digits)
            << "no glyphs are cut from the previous theme's picture";
    }
    // The last case left the background empty; choosing a theme that has both files must fill it
    // again.
    apply(8);
    expectBackground(images.backgroundImage, kMetalBack);
    expectDigitFont(images.digitFont, 150, kMetalDigits);
}

TEST_F(ApplyThemeTest, ChoosingTheCurrentThemeReloadsItsPictures) {
    apply(8);
    // Painting over the picture makes the reload visible. If applyTheme returned early because the
    // index is unchanged, this colour would still be there.
    platform::clearSurface(images.backgroundImage, 0x123456);
    apply(8);
    expectBackground(images.backgroundImage, kMetalBack);
    EXPECT_EQ(themeIndex, 8);
}

}  // namespace
