// Loading one archive entry into a picture: found by name in the right archive, replacing
// what the target held, and leaving the target untouched whenever anything is wrong.
#include <gtest/gtest.h>

#include "app/resource_loader.h"
#include "game_folder.h"

namespace {

constexpr platform::Color kOld = 0x010203;
constexpr platform::Color kNew = 0x00C080;

platform::Surface oldPicture() {
    platform::Surface picture;
    platform::createSurface(picture, 3, 3);
    platform::clearSurface(picture, kOld);
    return picture;
}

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
    EXPECT_EQ(alpha.pixels[0], 0xFF000000u | kNew);
    app::loadFromFontArchive(surface, "b.png");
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
    EXPECT_EQ(target.pixels[240 * 320 - 1], kNew);
}

TEST_F(ResourceLoaderTest, AnythingWrongLeavesTheTargetAsItWas) {
    struct Case {
        const char* what;
        bool writeArchive;
        uint32_t key;
        std::vector<uint8_t> entry;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"no archive", false, archiveKey, {}, "logo.png"},
        {"another game's archive", true, archiveKey + 1, GameFolder::png(4, 4, kNew), "logo.png"},
        {"no such entry", true, archiveKey, GameFolder::png(4, 4, kNew), "other.png"},
        {"an entry that is no picture", true, archiveKey, {'n', 'o', 'p', 'e'}, "logo.png"},
        {"the entry is in the other archive", false, archiveKey, {}, "logo.png"},
    };
    folder.writeArchive("fonts.epk", {{"logo.png", GameFolder::png(4, 4, kNew)}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(folder.root / "game" / "resource" / "images.epk");
        if (c.writeArchive) folder.writeArchive("images.epk", {{"logo.png", c.entry}}, c.key);
        platform::Surface target = oldPicture();
        app::loadFromImageArchive(target, c.name);
        ASSERT_EQ(target.width, 3);
        EXPECT_EQ(target.pixels[4], kOld);
    }
}

}  // namespace
