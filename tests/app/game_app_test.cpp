// GameApp: the settings it asks for, what construction leaves, and the frame phases from the
// logo through loading to the game screen and out.
#include <gtest/gtest.h>

#include "app/game_app.h"
#include "game_folder.h"
#include "platform/audio.h"
#include "play/game_state.h"

namespace {

constexpr platform::Color kLogoColor = 0x336699;

// GameApp with the phases' work counted.
class WatchedGameApp : public app::GameApp {
public:
    int resourceLoads = 0;
    int gameScreenFrames = 0;

protected:
    void loadResources() override {
        ++resourceLoads;
        app::GameApp::loadResources();
    }
    void runGameScreen() override {
        ++gameScreenFrames;
        app::GameApp::runGameScreen();
    }
};

class GameAppTest : public ::testing::Test {
protected:
    GameAppTest() {
        app::appState = {};
        play::shared = {};
        game.modules.audio.output = &sound;
    }

    int32_t frame() { return game.onFrame(game.modules.backBuffer, 33); }
    void init() { ASSERT_EQ(game.onAppInit({}, game.modules.backBuffer), 0); }

    platform::Color pixel(int x, int y) const {
        const platform::BackBuffer& buffer = game.modules.backBuffer;
        return buffer.pixels[y * buffer.width + x];
    }

    // The start sound in the game folder, for loading to put into its slot.
    void writeStartSound() {
        folder.writeFile("sounds/start.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0});
    }

    GameFolder folder;
    platform::RecordingSoundOutput sound;  // outlives the game's Audio, which points at it
    WatchedGameApp game;
};

TEST_F(GameAppTest, AsksForThirtyFramesAndTheFullPortraitScreen) {
    platform::FrameworkSettings framework;
    platform::DisplaySettings display;
    EXPECT_EQ(game.configureFramework(framework), 0);
    EXPECT_EQ(game.configureDisplay(display), 0);

    EXPECT_EQ(framework.frameRateCap, 30);
    EXPECT_EQ(framework.frameworkFlags, 0u);
    EXPECT_TRUE(framework.yieldEveryFrame);
    EXPECT_TRUE(framework.fullSuspendOnFocusLoss);
    EXPECT_TRUE(framework.skipFramesWhileSuspended);
    EXPECT_TRUE(framework.keepDeviceAwake);
    EXPECT_TRUE(framework.captureHardwareButtons);

    EXPECT_STREQ(display.windowTitle, "Morvane");
    EXPECT_EQ(display.iconResource, 100);
    EXPECT_EQ(display.menuBarResource, 0);
    EXPECT_EQ(display.frameLoop, 0);
    EXPECT_EQ(display.width, 240);
    EXPECT_EQ(display.height, 320);
    EXPECT_EQ(display.displayColorFormat, 32);
    EXPECT_EQ(display.backBufferColorFormat, 32);
    EXPECT_EQ(display.orientation, 6);
    EXPECT_EQ(display.surfaceMemory, 1);
    EXPECT_EQ(display.fullScreen, 1);
}

TEST_F(GameAppTest, ConstructionMakesTheModulesReachableAndLeavesEverythingEmpty) {
    EXPECT_EQ(platform::platformModules, &game.modules);
    const platform::BackBuffer& buffer = game.modules.backBuffer;
    ASSERT_EQ(buffer.width, 240);
    ASSERT_EQ(buffer.height, 320);
    EXPECT_EQ(std::count(buffer.pixels.begin(), buffer.pixels.end(), 0u), 240 * 320);
    EXPECT_EQ(game.images.logoImage.width, 0);
    EXPECT_EQ(game.images.scratchSurface.width, 0);
    EXPECT_EQ(game.images.rightArrowImage.width, 0);
    EXPECT_EQ(game.game.gameReady, 0);
    EXPECT_EQ(game.game.soundOn, 1);
    EXPECT_EQ(app::appState.AppPhase, app::Phase::Logo);
}

TEST(GameAppLifetime, TheFactoryMakesAGameAppAndDeletingItForgetsTheModules) {
    platform::Application* made = platform::createGameApp();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<app::GameApp*>(made), nullptr);
    EXPECT_EQ(platform::platformModules, &made->modules);
    delete made;
    EXPECT_EQ(platform::platformModules, nullptr);
}

TEST_F(GameAppTest, TheLogoFrameDrawsTheLogoAndTheLoadingFrameLeavesItOnScreen) {
    folder.writeArchive("images.epk", {{"logo.png", GameFolder::png(240, 320, kLogoColor)}});
    init();
    ASSERT_EQ(game.images.logoImage.width, 240);

    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(app::appState.AppPhase, app::Phase::Loading);
    EXPECT_EQ(pixel(0, 0), kLogoColor);
    EXPECT_EQ(pixel(239, 319), kLogoColor);
    EXPECT_EQ(game.images.logoImage.width, 0) << "the logo's pixels go after its frame";
    EXPECT_EQ(game.resourceLoads, 0);

    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(app::appState.AppPhase, app::Phase::Running);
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
    EXPECT_EQ(app::appState.AppPhase, app::Phase::Running);
    EXPECT_EQ(game.gameScreenFrames, 1);
}

TEST_F(GameAppTest, TheStartSoundPlaysAfterLoadingOnlyWithSoundOn) {
    for (uint8_t soundOn : {1, 0}) {
        SCOPED_TRACE(soundOn);
        app::appState = {};
        game.game.soundOn = soundOn;
        writeStartSound();
        frame();
        platform::endAudioFrame(game.modules.audio);
        EXPECT_EQ(sound.lastFrame.count, 0) << "the logo frame is silent";
        frame();
        platform::endAudioFrame(game.modules.audio);
        ASSERT_EQ(sound.lastFrame.count, soundOn ? 1 : 0);
        if (soundOn) {
            EXPECT_EQ(sound.lastFrame.slots[0], app::kStartSound);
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

    app::appState.AppPhase = app::Phase::Exiting;  // the player confirmed quitting
    EXPECT_EQ(frame(), 0);
    EXPECT_TRUE(game.isQuitRequested());
    EXPECT_EQ(game.gameScreenFrames, 1);

    app::appState.AppPhase = app::Phase::Running;
    game.onAppExit();
    EXPECT_EQ(app::appState.AppPhase, app::Phase::Exiting);
}

}  // namespace
