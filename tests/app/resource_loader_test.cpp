// SPDX-License-Identifier: MIT
// Loading one archive entry into a picture: found by name in the right archive, replacing
// what the target held, and leaving the target untouched whenever anything is wrong; at a
// scale, from that scale's archive, else the picture of scale 1 enlarged.
#include <gtest/gtest.h>

#include "app/resource_loader.h"
#include "game_folder.h"

namespace {

// The two colours differ in every channel, so one pixel tells whether the target holds its old
// picture or a loaded one.
constexpr platform::Color kOld = 0x010203;
constexpr platform::Color kNew = 0x00C080;

// No archive picture in these tests is 3 pixels wide, so the width alone also shows whether the
// target was replaced.
platform::Surface oldPicture() {
    platform::Surface picture;
    platform::createSurface(picture, 3, 3);
    platform::clearSurface(picture, kOld);
    return picture;
}

// An archive that cannot give the entry: missing, another game's, without the entry, or with
// an entry that does not load.
struct BadArchive {
    const char* what;
    // When false, no archive is written for the case, and key and entry go unused.
    bool writeArchive;
    uint32_t key;
    std::vector<uint8_t> entry;
    // The two tests use this differently. AnythingWrongLeavesTheTargetAsItWas stores the entry as
    // logo.png and asks for this name; the enlarging test stores the entry under this name and
    // asks for a.png.
    const char* name;
};

class ResourceLoaderTest : public ::testing::Test {
protected:
    GameFolder folder;
};

TEST_F(ResourceLoaderTest, EachVariantReadsItsOwnArchive) {
    folder.writeArchive("images.epk", {{"a.png", GameFolder::png(7, 5, kNew)}});
    folder.writeArchive("fonts.epk", {{"b.png", GameFolder::png(11, 4, kNew)}});

    platform::Surface surface;
    platform::AlphaSurface alpha;
    app::loadFromImageArchive(surface, "a.png");
    EXPECT_EQ(surface.width, 7);
    EXPECT_EQ(surface.pixels[0], kNew);
    app::loadAlphaFromImageArchive(alpha, "a.png");
    EXPECT_EQ(alpha.width, 7);
    // The alpha surface keeps its opacity in the top byte, so an opaque pixel of 0x00C080 is read
    // as 0xFF00C080.
    EXPECT_EQ(alpha.pixels[0], 0xFF000000u | kNew);
    app::loadFromFontArchive(surface, "b.png");
    // The surface still held the picture 7 wide from the images archive, so 11 can only come from
    // the fonts archive.
    EXPECT_EQ(surface.width, 11);
    app::loadAlphaFromFontArchive(alpha, "b.png");
    EXPECT_EQ(alpha.height, 4);
}

TEST_F(ResourceLoaderTest, ALoadReplacesThePictureTheTargetHeld) {
    folder.writeArchive("images.epk", {{"logo.png", GameFolder::png(240, 320, kNew)}});
    platform::Surface target = oldPicture();
    app::loadFromImageArchive(target, "logo.png");
    EXPECT_EQ(target.width, 240);
    EXPECT_EQ(target.height, 320);
    // This is pixel 76799, the last one, so the new picture was copied to its end.
    EXPECT_EQ(target.pixels[240 * 320 - 1], kNew);
}

TEST_F(ResourceLoaderTest, AnythingWrongLeavesTheTargetAsItWas) {
    const std::vector<BadArchive> cases = {
        {"no archive", false, archiveKey, {}, "logo.png"},
        {"another game's archive", true, archiveKey + 1, GameFolder::png(4, 4, kNew), "logo.png"},
        {"no such entry", true, archiveKey, GameFolder::png(4, 4, kNew), "other.png"},
        {"an entry that is no picture", true, archiveKey, {'n', 'o', 'p', 'e'}, "logo.png"},
        {"the entry is in the other archive", false, archiveKey, {}, "logo.png"},
    };
    // A good logo.png lies in the fonts archive during every case. A loader that looked there as
    // well would give a width of 4 instead of 3.
    folder.writeArchive("fonts.epk", {{"logo.png", GameFolder::png(4, 4, kNew)}});
    for (const BadArchive& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's archive must go, or a case that writes none would still find it.
        // Removing a file that does not exist only returns false.
        std::filesystem::remove(folder.root / "game" / "resource" / "images.epk");
        if (c.writeArchive) folder.writeArchive("images.epk", {{"logo.png", c.entry}}, c.key);
        platform::Surface target = oldPicture();
        app::loadFromImageArchive(target, c.name);
        ASSERT_EQ(target.width, 3);
        // Index 4 is the centre of the 3 x 3 picture: row 1, column 1.
        EXPECT_EQ(target.pixels[4], kOld);
    }
}

// Scale 1 has the plain names; the other scales put @ and the scale before the extension.
TEST(ResourceArchives, EachScaleHasItsPairOfArchives) {
    EXPECT_EQ(app::archiveAtScale(app::kFontArchive, 1), "resource/fonts.epk");
    EXPECT_EQ(app::archiveAtScale(app::kImageArchive, 1), "resource/images.epk");
    EXPECT_EQ(app::archiveAtScale(app::kFontArchive, 2), "resource/fonts@2x.epk");
    EXPECT_EQ(app::archiveAtScale(app::kImageArchive, 3), "resource/images@3x.epk");
    EXPECT_EQ(app::archiveAtScale(app::kImageArchive, 4), "resource/images@4x.epk");
}

TEST_F(ResourceLoaderTest, AScaleReadsItsOwnArchive) {
    // The picture of scale 1 enlarged three times would also be 21 x 15, so only this colour
    // proves that the scale's own archive was read.
    constexpr platform::Color kFine = 0x4080C0;
    folder.writeArchive("images.epk", {{"a.png", GameFolder::png(7, 5, kNew)}});
    folder.writeArchive("images@3x.epk", {{"a.png", GameFolder::png(21, 15, kFine)}});
    folder.writeArchive("fonts@2x.epk", {{"b.png", GameFolder::png(22, 8, kFine)}});

    platform::Surface surface;
    app::loadFromImageArchive(surface, "a.png", 3);
    EXPECT_EQ(surface.width, 21);
    EXPECT_EQ(surface.scale, 3);
    EXPECT_EQ(surface.pixels[0], kFine);
    platform::AlphaSurface alpha;
    app::loadAlphaFromFontArchive(alpha, "b.png", 2);
    EXPECT_EQ(alpha.height, 8);
    EXPECT_EQ(alpha.scale, 2);
    // The rectangle is in units and not in pixels: 22 pixels at scale 2 are 11 units.
    EXPECT_EQ(platform::getSurfaceRect(alpha).right, 11);
}

// The default for a scale without its art, or with damaged art: the picture of scale 1, each
// pixel k x k.
TEST_F(ResourceLoaderTest, WithoutGoodArtOfItsScaleThePictureOfScaleOneIsEnlarged) {
    // The pictures of 14 x 10 have the right size for scale 2 but the old colour, so a wrongly
    // accepted one would fail on its colour. The one 13 wide is refused because 13 does not divide
    // by 2.
    const std::vector<BadArchive> cases = {
        {"no archive of the scale", false, archiveKey, {}, "a.png"},
        {"another game's archive", true, archiveKey + 1, GameFolder::png(14, 10, kOld), "a.png"},
        {"no such entry", true, archiveKey, GameFolder::png(14, 10, kOld), "other.png"},
        {"an entry that is no picture", true, archiveKey, {'n', 'o'}, "a.png"},
        {"a picture of no whole number of units", true, archiveKey, GameFolder::png(13, 10, kOld),
         "a.png"},
    };
    folder.writeArchive("images.epk", {{"a.png", GameFolder::png(7, 5, kNew)}});
    for (const BadArchive& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(folder.root / "game" / "resource" / "images@2x.epk");
        if (c.writeArchive) folder.writeArchive("images@2x.epk", {{c.name, c.entry}}, c.key);
        platform::Surface target = oldPicture();
        app::loadFromImageArchive(target, "a.png", 2);
        ASSERT_EQ(target.width, 14);
        EXPECT_EQ(target.height, 10);
        EXPECT_EQ(target.scale, 2);
        // Pixel 139 is the last of 14 x 10. The new colour occurs only in the picture of scale 1,
        // so it proves that the 7 x 5 picture was enlarged.
        EXPECT_EQ(target.pixels[14 * 10 - 1], kNew);
        EXPECT_TRUE(target.hasColorKey) << "as every loaded picture";
    }

    platform::Surface target = oldPicture();
    // The archive of scale 2 from the last case is still there with its picture 13 wide, so this
    // also shows that bad art is not taken when nothing else is left.
    std::filesystem::remove(folder.root / "game" / "resource" / "images.epk");
    app::loadFromImageArchive(target, "a.png", 2);
    EXPECT_EQ(target.width, 3) << "without any art the target stays as it was";
    app::loadFromImageArchive(target, "a.png", 5);
    EXPECT_EQ(target.width, 3) << "no scale 5";
}

TEST_F(ResourceLoaderTest, FontsAtAScaleKeepTheirGlyphsInUnits) {
    // A grid font 20 x 3 units: ten cells of 2.
    folder.writeArchive("fonts.epk", {{"digits.png", GameFolder::png(20, 3, 0xFFFFFF)}});
    // Both surfaces come from the same picture of scale 1, as no archive for scale 4 is written;
    // the scaled one is enlarged to 20 * 4 = 80 pixels.
    platform::Surface plain, scaled;
    app::loadGridFont(plain, "digits.png", 1);
    app::loadGridFont(scaled, "digits.png", 4);
    ASSERT_EQ(scaled.font.glyphs.size(), 10u);
    EXPECT_EQ(scaled.width, 80);
    EXPECT_EQ(scaled.font.glyphs[9].left, plain.font.glyphs[9].left);
    // The last glyph covers units 18 to 20 at either scale. Measured in pixels it would end at 80,
    // and text laid out in units would be four times too wide.
    EXPECT_EQ(scaled.font.glyphs[9].right, 20);
    EXPECT_EQ(scaled.font.lineHeight, 3);
}

}  // namespace
