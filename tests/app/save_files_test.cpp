// SPDX-License-Identifier: MIT
// The save files at the two ends of a run: the configuration before the saved game at start,
// the saved game's theme applied at once and kept by loading, and both files written at exit.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/game_app.h"
#include "game_folder.h"
#include "play/config.h"
#include "play/game_state.h"

namespace {

// The two themes differ in both pictures and the four values are all distinct, so a single pixel
// tells which theme a surface was loaded from.
constexpr platform::Color kGrayBack = 0x505050;
constexpr platform::Color kGrayDigits = 0xE0E0E0;
constexpr platform::Color kMetalBack = 0x806040;
constexpr platform::Color kMetalDigits = 0xF0F0F0;

// One run of the program: a new GameApp, its hooks driven by hand.
struct ProgramRun {
    // Has to happen before start(), because the output is opened in the course of the game's
    // start.
    ProgramRun() { game.modules.audio.output = &sound; }
    void start() { ASSERT_EQ(game.onAppInit({}, game.modules.backBuffer), 0); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            game.onFrame(game.modules.backBuffer, 33);
            // Sounds started during a frame reach the recorder when that frame's audio is ended,
            // so each onFrame needs this call for totalStarts to count them.
            platform::endAudioFrame(game.modules.audio);
        }
    }

    // Declared ahead of the game and so destroyed after it, because the game's Audio keeps a
    // pointer to it.
    platform::RecordingSoundOutput sound;
    app::GameApp game;
};

// Only the folder belongs to the fixture. The runs are built inside the test bodies, so that a
// second run can read what an earlier one saved in the same data folder.
class SaveFilesTest : public ::testing::Test {
protected:
    SaveFilesTest() {
        // Files for two themes only: number 1 is Gray at index 0, and number 9 is Metal at index
        // 8.
        folder.writeArchive("fonts.epk", {{"1font.bmp", GameFolder::png(100, 12, kGrayDigits)},
                                          {"9font.bmp", GameFolder::png(100, 12, kMetalDigits)}});
        folder.writeArchive("images.epk", {{"1back.png", GameFolder::png(240, 320, kGrayBack)},
                                           {"9back.png", GameFolder::png(240, 320, kMetalBack)}});
        // The start sound needs a file that is not empty, since an empty slot plays nothing and
        // its starts could not be counted.
        folder.writeFile("sounds/start.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0});
    }
    // Compares the full name, so a leftover gamestate.sav.tmp does not count as a saved game.
    bool saved(const char* name) const {
        return std::filesystem::exists(folder.root / "data" / name);
    }

    GameFolder folder;
};

TEST_F(SaveFilesTest, TheSavedThemeIsAppliedAtStartAndLoadingKeepsIt) {
    {
        // The inner scope destroys the first game before the next is built, the way one process
        // ends before another starts.
        ProgramRun first;
        first.start();
        // Three frames are enough to finish loading and set up a puzzle, so there is a game for
        // the exit to save.
        first.frames(3);
        // The player chooses "Gray".
        app::applyTheme(first.game.images, first.game.state.currentTheme,
                        first.game.game.shared.themeIndex, 0);
        first.game.onAppExit();
    }
    ProgramRun next;
    // Before start() reads the files the new run holds the default theme, so Gray further down can
    // only have come from the saved game.
    EXPECT_STREQ(next.game.state.currentTheme.name, "Metal");
    next.start();
    EXPECT_EQ(next.game.game.shared.themeIndex, 0);
    EXPECT_STREQ(next.game.state.currentTheme.name, "Gray");
    EXPECT_STREQ(next.game.game.shared.introText, "Resuming Last Sudoku . . .");
    ASSERT_EQ(next.game.images.backgroundImage.width, 240) << "applied before the first frame";
    EXPECT_EQ(next.game.images.backgroundImage.pixels[0], kGrayBack);

    // The Loading phase runs in these frames, after the theme was applied. If it went back to the
    // default, the two pixels below would read kMetalBack and kMetalDigits.
    next.frames(3);
    EXPECT_EQ(next.game.images.backgroundImage.pixels[0], kGrayBack);
    EXPECT_EQ(next.game.images.digitFont.pixels[0], kGrayDigits);
    EXPECT_EQ(next.sound.totalStarts[13], 1) << "the start sound only: the game was resumed";
}

TEST_F(SaveFilesTest, WithoutSavedFilesMetalAndTheDefaultsStay) {
    ProgramRun run;
    run.start();
    // Index 8 is Metal, the default of the shared state. The index is known from the beginning,
    // but with no save its picture has to wait for the Loading phase.
    EXPECT_EQ(run.game.game.shared.themeIndex, 8);
    EXPECT_EQ(run.game.images.backgroundImage.width, 0) << "no theme is applied at start";
    EXPECT_EQ(run.game.game.gameReady, 0);
    EXPECT_EQ(run.game.game.soundOn, 1);
    run.frames(3);
    EXPECT_EQ(run.game.images.backgroundImage.pixels[0], kMetalBack);
    EXPECT_EQ(run.game.game.gameReady, 1) << "the first running frame set up a game";
    // Both sounds use slot 13, so their starts add up: one for the program and one for the new
    // puzzle. A resumed game has only the first.
    EXPECT_EQ(run.sound.totalStarts[13], 2) << "the start sound and the new game's";
}

TEST_F(SaveFilesTest, SoundSwitchedOffInTheConfigurationSilencesTheStart) {
    {
        // A bare GameState, with no program around it, is enough to write the configuration. The
        // run then finds a configuration but no saved game, so it has to set up a new one.
        play::GameState quiet;
        quiet.soundOn = 0;
        ASSERT_EQ(play::saveConfig(quiet), 1);
    }
    ProgramRun run;
    run.start();
    EXPECT_EQ(run.game.game.soundOn, 0);
    run.frames(4);
    // Without this check, zero starts could also mean that the run never got as far as a new game.
    EXPECT_EQ(run.game.game.gameReady, 1);
    EXPECT_EQ(run.sound.totalStarts[13], 0) << "neither the start nor the new game sounds";
}

TEST_F(SaveFilesTest, ExitWritesBothFilesButNoSolvedGame) {
    ProgramRun run;
    run.start();
    run.frames(3);
    // Set by hand in place of playing the puzzle through. It decides only about the saved game;
    // the configuration is written either way.
    run.game.game.solved = 1;
    run.game.onAppExit();
    EXPECT_EQ(run.game.state.AppPhase, app::Phase::Exiting);
    EXPECT_TRUE(saved("gameconfig.sav"));
    EXPECT_FALSE(saved("gamestate.sav")) << "a solved puzzle is not saved";

    // The same run exits a second time, and with solved back at 0 it now writes the game as well.
    run.game.game.solved = 0;
    run.game.onAppExit();
    // The exact sizes pin the file format: a field that is added to the saved data or changes its
    // width shows up here.
    EXPECT_EQ(std::filesystem::file_size(folder.root / "data" / "gameconfig.sav"), 974u);
    EXPECT_EQ(std::filesystem::file_size(folder.root / "data" / "gamestate.sav"), 2297u);
}

// A data folder that is gone: both saves fail, each says why, and the run is marked failed so
// that the host ends with its failure status.
TEST_F(SaveFilesTest, FailedExitSavesSayWhyAndMarkTheRun) {
    ProgramRun run;
    run.start();
    run.frames(3);
    // Removed only after the frames have run, so the start is a normal one and nothing but the
    // saving can fail.
    std::filesystem::remove_all(folder.root / "data");
    testing::internal::CaptureStderr();
    run.game.onAppExit();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(run.game.hasExitSaveFailed());
    const std::string data = (folder.root / "data").string();
    // Taken from strerror because the wording depends on the platform. ENOENT is what opening a
    // file in a folder that no longer exists gives.
    const std::string reason = std::strerror(ENOENT);
    // The message names the target first and then the temporary file with the reason, since it is
    // the temporary file that could not be opened.
    EXPECT_NE(said.find("morvane: cannot save " + data + "/gameconfig.sav: " + data +
                        "/gameconfig.sav.tmp: " + reason + "\n"),
              std::string::npos)
        << said;
    // A second message shows that the failed configuration did not keep the saved game from being
    // tried.
    EXPECT_NE(said.find("morvane: cannot save " + data + "/gamestate.sav: "), std::string::npos)
        << said;
}

// Only the game fails (a folder where its temporary file goes); a solved game is not saved, and
// that is no failure.
TEST_F(SaveFilesTest, OneFailedSaveIsEnoughAndASolvedGameIsNone) {
    {
        ProgramRun run;
        run.start();
        run.frames(3);
        // Opening a directory for writing fails with EISDIR, even for a user whom file permissions
        // would not stop. The configuration has a temporary name of its own and is not affected.
        std::filesystem::create_directory(folder.root / "data" / "gamestate.sav.tmp");
        testing::internal::CaptureStderr();
        run.game.onAppExit();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(run.game.hasExitSaveFailed());
        EXPECT_TRUE(saved("gameconfig.sav"));
        EXPECT_EQ(said.find("gameconfig.sav"), std::string::npos) << said;
        EXPECT_NE(said.find("gamestate.sav.tmp: " + std::string(std::strerror(EISDIR))),
                  std::string::npos)
            << said;
    }
    // A new run, because the first one's failure flag is already set. The blocking folder is still
    // in place, so an attempt to save the solved game would fail and print; silence proves that
    // none was made.
    ProgramRun solved;
    solved.start();
    solved.frames(3);
    solved.game.game.solved = 1;
    testing::internal::CaptureStderr();
    solved.game.onAppExit();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(solved.game.hasExitSaveFailed());
}

}  // namespace
