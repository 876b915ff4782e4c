// SPDX-License-Identifier: MIT
// GameApp: what construction leaves, that two of them share nothing, and the frame phases
// from the logo through loading to the game screen and out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_app.h"
#include "game_folder.h"
#include "platform/audio.h"
#include "play/dialog_list.h"
#include "play/effects.h"
#include "play/game_state.h"

namespace {

// Runs the application one onFrame call at a time and checks the phase, the pixels and the sounds
// that each call leaves behind. A derived class counts the resource loads and the game-screen
// frames before passing on to the real work, which shows what a frame did. The fixture sets that
// application beside a temporary game folder and an output that records sounds. A new application
// reaches its game in three frames: one for the logo, one for loading and one that makes the first
// game.
constexpr platform::Color kLogoColor = 0x336699;

// GameApp with the phases' work counted.
class WatchedGameApp : public app::GameApp {
public:
    int resourceLoads = 0;
    int gameScreenFrames = 0;

protected:
    void loadResources() override {
        ++resourceLoads;
        // The real loading still runs, so the later phases find what they would in the game.
        app::GameApp::loadResources();
    }
    void runGameScreen() override {
        ++gameScreenFrames;
        app::GameApp::runGameScreen();
    }
};

class GameAppTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so `sound` already exists, and no frame has
    // run yet.
    GameAppTest() { game.modules.audio.output = &sound; }

    // The application draws into its own back buffer, the one pixel() reads afterwards.
    int32_t frame() { return game.onFrame(game.modules.backBuffer, 33); }
    void init() { ASSERT_EQ(game.onAppInit({}, game.modules.backBuffer), 0); }

    platform::Color pixel(int x, int y) const {
        const platform::BackBuffer& buffer = game.modules.backBuffer;
        // Rows lie one after another: at width 240, pixel (239, 319) is index 319 * 240 + 239 =
        // 76799, the last of 76800.
        return buffer.pixels[y * buffer.width + x];
    }

    // The start sound in the game folder, for loading to put into its slot.
    void writeStartSound() {
        // Eight bytes are enough, since the tests check which slot plays and not what is heard.
        folder.writeFile("sounds/start.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0});
    }

    // Declared first, so the folder is there before the game is constructed and goes after it.
    GameFolder folder;
    platform::RecordingSoundOutput sound;  // outlives the game's Audio, which points at it
    WatchedGameApp game;
};

TEST_F(GameAppTest, ConstructionLeavesEverythingEmpty) {
    const platform::BackBuffer& buffer = game.modules.backBuffer;
    ASSERT_EQ(buffer.width, 240);
    ASSERT_EQ(buffer.height, 320);
    EXPECT_EQ(std::count(buffer.pixels.begin(), buffer.pixels.end(), 0u), 240 * 320);
    EXPECT_EQ(game.images.logoImage.width, 0);
    EXPECT_EQ(game.images.scratchSurface.width, 0);
    EXPECT_EQ(game.images.rightArrowImage.width, 0);
    EXPECT_EQ(game.game.gameReady, 0);
    EXPECT_EQ(game.game.soundOn, 1);
    EXPECT_EQ(game.state.AppPhase, app::Phase::Logo);
    EXPECT_STREQ(game.state.currentTheme.name, "Metal");
    EXPECT_EQ(game.game.shared.DialogId, play::kNoDialog);
    // Zero is not the space that stands for an empty cell once a puzzle is dealt.
    for (char cell : game.game.engine.board) ASSERT_EQ(cell, 0) << "no puzzle yet";
}

TEST(GameAppLifetime, TheFactoryMakesAGameApp) {
    std::unique_ptr<platform::Application> made = platform::createGameApp();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<app::GameApp*>(made.get()), nullptr);
}

// Each GameApp holds its own phase, theme, game, shared values and engine: running one through
// its phases into a game leaves another as it was constructed.
TEST(GameAppLifetime, TwoGameAppsAreIndependent) {
    GameFolder folder;
    platform::RecordingSoundOutput sound;
    auto first = std::make_unique<app::GameApp>();
    // Both exist before either runs, so a value they shared would show up changed in the second.
    auto second = std::make_unique<app::GameApp>();
    first->modules.audio.output = &sound;
    second->modules.audio.output = &sound;
    for (int i = 0; i < 3; ++i) first->onFrame(first->modules.backBuffer, 33);
    first->game.shared.DialogId = play::kConfirmQuit;
    // Differs from the 8 a new application holds, which the second must still have below.
    first->game.shared.themeIndex = 2;

    ASSERT_EQ(first->state.AppPhase, app::Phase::Running);
    ASSERT_EQ(first->game.gameReady, 1);
    EXPECT_EQ(second->state.AppPhase, app::Phase::Logo);
    EXPECT_EQ(second->game.gameReady, 0);
    EXPECT_EQ(second->game.shared.DialogId, play::kNoDialog);
    EXPECT_EQ(second->game.shared.themeIndex, 8);
    for (char cell : second->game.engine.board) ASSERT_EQ(cell, 0);

    // The second's own game does not touch the first's board.
    const std::string firstBoard(first->game.engine.board, 81);
    second->game.level = 4;
    for (int i = 0; i < 3; ++i) second->onFrame(second->modules.backBuffer, 33);
    ASSERT_EQ(second->game.gameReady, 1);
    EXPECT_EQ(std::string(first->game.engine.board, 81), firstBoard);
    // With one board between them, the two strings would be equal here.
    EXPECT_NE(std::string(second->game.engine.board, 81), firstBoard);
    EXPECT_EQ(first->game.shared.DialogId, play::kConfirmQuit);
}

TEST_F(GameAppTest, TheLogoFrameDrawsTheLogoAndTheLoadingFrameLeavesItOnScreen) {
    // The archive has to be written before init(), which already loads the logo.
    folder.writeArchive("images.epk", {{"logo.png", GameFolder::png(240, 320, kLogoColor)}});
    init();
    ASSERT_EQ(game.images.logoImage.width, 240);

    EXPECT_EQ(frame(), 0);
    // The phase has moved on by the time the frame returns, so it names what the next frame will
    // do.
    EXPECT_EQ(game.state.AppPhase, app::Phase::Loading);
    EXPECT_EQ(pixel(0, 0), kLogoColor);
    EXPECT_EQ(pixel(239, 319), kLogoColor);
    EXPECT_EQ(game.images.logoImage.width, 0) << "the logo's pixels go after its frame";
    EXPECT_EQ(game.resourceLoads, 0);

    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(game.state.AppPhase, app::Phase::Running);
    EXPECT_EQ(game.resourceLoads, 1);
    EXPECT_EQ(game.gameScreenFrames, 0);
    EXPECT_EQ(pixel(120, 160), kLogoColor);

    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(game.gameScreenFrames, 1) << "the third frame is the first game-screen frame";
    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(game.gameScreenFrames, 2);
    EXPECT_EQ(game.resourceLoads, 1);
    EXPECT_FALSE(game.isQuitRequested());
}

TEST_F(GameAppTest, WithoutTheLogoTheScreenStaysBlackAndTheGameGoesOn) {
    init();  // no archive at all
    frame();
    EXPECT_EQ(pixel(120, 160), 0u);
    frame();
    frame();
    EXPECT_EQ(game.state.AppPhase, app::Phase::Running);
    EXPECT_EQ(game.gameScreenFrames, 1);
}

TEST_F(GameAppTest, TheStartSoundPlaysAfterLoadingOnlyWithSoundOn) {
    for (uint8_t soundOn : {1, 0}) {
        SCOPED_TRACE(soundOn);
        // Goes back to the logo phase for the second round; game.game is a separate member and is
        // not reset.
        game.state = {};
        game.game.soundOn = soundOn;
        writeStartSound();
        frame();
        // lastFrame is read only after this call, which closes the frame's sounds.
        platform::endAudioFrame(game.modules.audio);
        EXPECT_EQ(sound.lastFrame.count, 0) << "the logo frame is silent";
        frame();
        platform::endAudioFrame(game.modules.audio);
        // Stops the test on a wrong count, so slots[0] is read only when a sound was recorded.
        ASSERT_EQ(sound.lastFrame.count, soundOn ? 1 : 0);
        if (soundOn) {
            EXPECT_EQ(sound.lastFrame.slots[0], play::kSoundStart);
        }
        frame();
        platform::endAudioFrame(game.modules.audio);
        EXPECT_EQ(sound.lastFrame.count, soundOn ? 1 : 0) << "the new game's sound, same slot";
        frame();
        platform::endAudioFrame(game.modules.audio);
        EXPECT_EQ(sound.lastFrame.count, 0) << "neither plays on every running frame";
    }
}

TEST_F(GameAppTest, AnExitingFrameQuitsAndTheExitHookSetsExiting) {
    init();
    frame();
    frame();
    frame();
    EXPECT_FALSE(game.isQuitRequested());

    game.state.AppPhase = app::Phase::Exiting;  // the player confirmed quitting
    EXPECT_EQ(frame(), 0);
    EXPECT_TRUE(game.isQuitRequested());
    // Still 1 from the third frame: the exiting frame did not run the game screen.
    EXPECT_EQ(game.gameScreenFrames, 1);

    // Put back to Running, so that the check below sees the hook's own change and not the value
    // set above.
    game.state.AppPhase = app::Phase::Running;
    game.onAppExit();
    EXPECT_EQ(game.state.AppPhase, app::Phase::Exiting);
}

}  // namespace
