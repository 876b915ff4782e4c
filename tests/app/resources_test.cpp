// SPDX-License-Identifier: MIT
// Loading every resource in the Loading phase: each font with its range, the pictures, the
// sound slots and the scratch surface; and a missing archive, entry or sound that leaves its
// object empty while the game runs on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game_app.h"
#include "app/sound_slots.h"
#include "game_folder.h"
#include "platform/audio.h"
#include "ui/screen_layout.h"

namespace {

// GameApp with its loading step reachable on its own.
class LoadingGameApp : public app::GameApp {
public:
    using app::GameApp::loadResources;
};

// Googletest builds a new fixture for each test, so the folder, the recorder and the game start
// over every time. A test has to write the files it wants before it calls loadResources or
// onAppInit, as those calls do the reading.
class ResourcesTest : public ::testing::Test {
protected:
    // Attached in the constructor, ahead of any loading, because loading opens the output and
    // hands it the sound files. Attached later, the recorder would have seen neither.
    ResourcesTest() { game.modules.audio.output = &sound; }

    // Plays the part of the host: one onFrame, which must return 0, then the end of the audio
    // frame. A failed ASSERT returns from this helper alone, so the test that called it carries on
    // with its next statement.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(game.onFrame(game.modules.backBuffer, 33), 0);
            platform::endAudioFrame(game.modules.audio);
        }
    }

    // Every sound file, slot s holding 100 + s bytes, except the slot `missing`.
    void writeSounds(int missing = -1) {
        // The default of -1 equals no slot, so writeSounds() writes every file, while
        // writeSounds(6) leaves out soundFiles[6] alone.
        for (int slot = 0; slot < platform::kSoundSlots; ++slot)
            if (slot != missing) folder.writeFile(app::soundFiles[slot], soundBytes(slot));
    }
    // A length of its own for each slot makes a mix-up visible by size alone: slot 0 has 100
    // bytes, slot 7 has 107.
    static std::vector<uint8_t> soundBytes(int slot) {
        // Parentheses choose the constructor that takes a count and a value; braces would be read
        // as a list of two elements.
        std::vector<uint8_t> bytes(100 + slot, 0);
        bytes[0] = 'R';
        return bytes;
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlasts both the
    // recorder and the game.
    GameFolder folder;
    platform::RecordingSoundOutput sound;  // outlives the game's Audio, which points at it
    LoadingGameApp game;
};

// A template, because it needs no more than a font member with first, last and glyphs, whatever
// the surface type. The range includes both ends: '0' to '9' makes 57 - 48 + 1 = 10 glyphs, and 32
// to 122 makes 91.
template <typename Font>
void expectRange(const Font& font, int first, int last) {
    EXPECT_EQ(font.font.first, first);
    EXPECT_EQ(font.font.last, last);
    EXPECT_EQ(font.font.glyphs.size(), size_t(last - first + 1));
    // Has to stop here when the table is empty, since the next check reads glyphs[0].
    ASSERT_FALSE(font.font.glyphs.empty());
    // A table of the right size that was never filled from a picture would pass the count above; a
    // right edge still at 0 gives it away.
    EXPECT_GT(font.font.glyphs[0].right, 0) << "cut from its picture";
}

TEST_F(ResourcesTest, EachFontGetsItsRangeAndLayout) {
    // Each picture has a different width (100, 50, then 40 to 43), so the width checks below tell
    // which file ended up in which object.
    folder.writeArchive("fonts.epk", {{"9font.bmp", GameFolder::png(100, 16, 0xFFFFFF)},
                                      {"pixel_font.bmp", GameFolder::png(50, 7, 0xFFFFFF)},
                                      {"sys_font1.png", GameFolder::png(40, 12, 0xFFFFFF)},
                                      {"sys_font2.png", GameFolder::png(41, 12, 0xFFFFFF)},
                                      {"time_font.png", GameFolder::png(42, 12, 0xFFFFFF)},
                                      {"dialog_font.png", GameFolder::png(43, 13, 0xFFFFFF)}});
    game.loadResources();
    const ui::GameImages& images = game.images;
    expectRange(images.digitFont, '0', '9');
    expectRange(images.markFont, '0', '9');
    expectRange(images.introFont, 32, 122);
    expectRange(images.captionFont, 33, 127);
    // 48 to 58 is '0' to '9' and one more, the ':' that follows '9' in ASCII, which makes eleven
    // glyphs.
    expectRange(images.clockFont, 48, 58);
    expectRange(images.dialogFont, 32, 127);
    EXPECT_EQ(images.digitFont.width, 100) << "the digit font of Metal, the current theme";
    EXPECT_EQ(images.markFont.width, 50);
    EXPECT_EQ(images.introFont.width, 40);
    EXPECT_EQ(images.captionFont.width, 41);
    EXPECT_EQ(images.clockFont.width, 42);
    EXPECT_EQ(images.dialogFont.width, 43);
    // Magenta reads the same whether red or blue sits in the low byte, so this value does not
    // depend on the channel order.
    EXPECT_EQ(images.markFont.colorKey, 0xFF00FFu);
    // The picture is 13 rows high, and taking off the two marker rows leaves 11 for the text.
    EXPECT_EQ(images.dialogFont.font.lineHeight, 11) << "below the two marker rows";
}

TEST_F(ResourcesTest, TheScratchSurfaceIsFiftySquareAndBlackIsItsTransparentColour) {
    game.loadResources();
    const platform::Surface& scratch = game.images.scratchSurface;
    // The size checks are fatal because back() on an empty pixel vector is undefined.
    ASSERT_EQ(scratch.width, ui::layout::kScratchSize);
    ASSERT_EQ(scratch.height, ui::layout::kScratchSize);
    EXPECT_EQ(scratch.pixels.back(), 0u);
    EXPECT_TRUE(scratch.hasColorKey);
    EXPECT_EQ(scratch.colorKey, 0u);
}

TEST_F(ResourcesTest, WithoutTheFontsArchiveTheGameRunsWithNoTextAndNoDigits) {
    // One run covers both kinds of absence: fonts.epk does not exist at all, while images.epk
    // exists but holds just three of its entries.
    folder.writeArchive("images.epk", {{"9back.png", GameFolder::png(240, 320, 0x604020)},
                                       {"dialog_back.png", GameFolder::png(200, 175, 0x808080)},
                                       {"check.png", GameFolder::png(6, 5, 0xFFFFFF)}});
    // Drives the real start instead of loadResources alone, to show that the phases still reach
    // Running with no fonts.
    ASSERT_EQ(game.onAppInit({}, game.modules.backBuffer), 0);
    frames(3);
    EXPECT_EQ(game.state.AppPhase, app::Phase::Running);

    const ui::GameImages& images = game.images;
    // The braced list copies the widths, so a single loop can check all six fonts even if their
    // surface types differ.
    for (int32_t width :
         {images.digitFont.width, images.markFont.width, images.introFont.width,
          images.captionFont.width, images.clockFont.width, images.dialogFont.width})
        EXPECT_EQ(width, 0);
    // The glyph table must be empty along with the picture: glyph rectangles without pixels behind
    // them would point at nothing.
    EXPECT_TRUE(images.digitFont.font.glyphs.empty());
    EXPECT_TRUE(images.dialogFont.font.glyphs.empty());
    EXPECT_EQ(images.backgroundImage.width, 240) << "the images archive still loads";
    EXPECT_EQ(images.dialogBackImage.width, 200);
    EXPECT_EQ(images.tickImage.width, 6);
    EXPECT_EQ(images.menuUpImage.width, 0) << "an entry the archive lacks stays empty";
    EXPECT_EQ(images.keyboardImage.width, 0);
    EXPECT_EQ(images.scratchSurface.width, 50) << "loading went on to the end";

    // Two more frames, now in the Running phase with the fonts still empty, show that the game
    // neither leaves that phase nor asks to quit.
    frames(2);
    EXPECT_EQ(game.state.AppPhase, app::Phase::Running);
    EXPECT_FALSE(game.isQuitRequested());
}

TEST_F(ResourcesTest, TheSoundsGoIntoTheirSlotsAndAMissingFileLeavesItsSlotEmpty) {
    writeSounds(6);  // no "sounds/7.wav"
    game.loadResources();
    EXPECT_TRUE(sound.opened);
    EXPECT_EQ(sound.rate, 44100);
    EXPECT_EQ(sound.bits, 16);
    for (int slot = 0; slot < platform::kSoundSlots; ++slot) {
        SCOPED_TRACE(slot);
        // The size the output received and the bytes kept in Audio are two records of one load, so
        // both are compared. The gap at slot 6 must not shift the later slots: slot 7 still has
        // its 107 bytes.
        EXPECT_EQ(sound.loadedSize[slot], slot == 6 ? 0u : soundBytes(slot).size());
        EXPECT_EQ(game.modules.audio.samples[slot],
                  slot == 6 ? std::vector<uint8_t>{} : soundBytes(slot));
    }
    // Slots count from 0 and the numbered files from 1, so slot 9 is 10.wav and slot 6 is 7.wav.
    // Slot 13 has a word for its name and is the one whose starts other tests count.
    EXPECT_STREQ(app::soundFiles[13], "sounds/start.wav");
    EXPECT_STREQ(app::soundFiles[9], "sounds/10.wav");

    // Both sounds are started within the same frame, so a count of 1 shows that the empty slot was
    // dropped, and a 7 in slots[0] that it left no gap in the list.
    platform::playSound(game.modules.audio, 6);
    platform::playSound(game.modules.audio, 7);
    platform::endAudioFrame(game.modules.audio);
    ASSERT_EQ(sound.lastFrame.count, 1) << "the empty slot plays nothing";
    EXPECT_EQ(sound.lastFrame.slots[0], 7);
}

TEST_F(ResourcesTest, WhenTheSoundOutputDoesNotOpenNoFileIsLoadedAndTheGameIsSilent) {
    writeSounds();
    // Set before the start, because the output is opened while the game loads. All the sound files
    // exist here, so empty samples can only come from the refusal.
    sound.refuseOpen = true;
    ASSERT_EQ(game.onAppInit({}, game.modules.backBuffer), 0);
    frames(3);
    EXPECT_EQ(game.state.AppPhase, app::Phase::Running);
    EXPECT_FALSE(game.modules.audio.open);
    for (const std::vector<uint8_t>& sample : game.modules.audio.samples)
        EXPECT_TRUE(sample.empty());
    EXPECT_EQ(sound.totalStarts[13], 0);
    // soundOn is the player's choice and goes into the saved configuration. If a failed open
    // cleared it, one run without a sound device would silence the later ones too.
    EXPECT_EQ(game.game.soundOn, 1) << "the option stays as it was";
}

#ifdef MORVANE_GAME_DIR
// The built game folder: every object the game names is found and decodes, and every slot is
// filled from its own file.
TEST_F(ResourcesTest, TheBuiltGameFolderFillsEveryObjectAndEverySlot) {
    // The first folder is now the built game; the second stays the fixture's own data folder, so
    // that saves do not land among the built files.
    platform::setFolders(MORVANE_GAME_DIR, (folder.root / "data").string());
    ASSERT_EQ(game.onAppInit({}, game.modules.backBuffer), 0);
    // Looked at before any frame runs, since the logo is released after its own frame and the
    // check further down expects a width of 0.
    EXPECT_EQ(game.images.logoImage.width, 240);
    frames(2);

    const ui::GameImages& i = game.images;
    // Pairing each width with its name lets a failure say which object is empty. The widths are
    // copied here, so the list has to be built after loading has finished.
    const std::pair<const char*, int32_t> widths[] = {
        {"backgroundImage", i.backgroundImage.width},
        {"digitFont", i.digitFont.width},
        {"markFont", i.markFont.width},
        {"introFont", i.introFont.width},
        {"captionFont", i.captionFont.width},
        {"clockFont", i.clockFont.width},
        {"dialogFont", i.dialogFont.width},
        {"dialogBackImage", i.dialogBackImage.width},
        {"buttonUpImage", i.buttonUpImage.width},
        {"tickImage", i.tickImage.width},
        {"wrongImage", i.wrongImage.width},
        {"undoUpImage", i.undoUpImage.width},
        {"undoDownImage", i.undoDownImage.width},
        {"redoUpImage", i.redoUpImage.width},
        {"redoDownImage", i.redoDownImage.width},
        {"menuUpImage", i.menuUpImage.width},
        {"menuDownImage", i.menuDownImage.width},
        {"mainMenuImage", i.mainMenuImage.width},
        {"mainMenuMaskImage", i.mainMenuMaskImage.width},
        {"menuMaskImage", i.menuMaskImage.width},
        {"menuBackImage", i.menuBackImage.width},
        {"menuLineImage", i.menuLineImage.width},
        {"numUpImage", i.numUpImage.width},
        {"numNoneImage", i.numNoneImage.width},
        {"pencilUpImage", i.pencilUpImage.width},
        {"pencilNoneImage", i.pencilNoneImage.width},
        {"scratchSurface", i.scratchSurface.width},
        {"keyboardImage", i.keyboardImage.width},
        {"leftArrowImage", i.leftArrowImage.width},
        {"rightArrowImage", i.rightArrowImage.width}};
    for (const auto& [name, width] : widths) EXPECT_GT(width, 0) << name;
    EXPECT_EQ(i.logoImage.width, 0) << "released after its frame";
    EXPECT_EQ(i.backgroundImage.width, 240);
    EXPECT_EQ(i.tickImage.width, 6);
    EXPECT_EQ(i.menuLineImage.height, 1);
    expectRange(i.digitFont, '0', '9');
    expectRange(i.dialogFont, 32, 127);

    for (int slot = 0; slot < platform::kSoundSlots; ++slot) {
        // The expected size comes from the disk, so replacing a sound file needs no change here.
        // file_size throws when the file is missing, so an absent sound fails the test instead of
        // comparing 0 with 0.
        auto size = std::filesystem::file_size(std::filesystem::path(MORVANE_GAME_DIR) /
                                               app::soundFiles[slot]);
        EXPECT_EQ(sound.loadedSize[slot], size) << app::soundFiles[slot];
    }
}
#endif

}  // namespace
