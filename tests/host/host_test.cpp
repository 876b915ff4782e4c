// SPDX-License-Identifier: MIT
// The headless host's lifecycle: the order of the start-up hooks and what a refusal ends, the
// three phases of the first frames, deterministic clocks, input for one frame, focus changes.
#include <gtest/gtest.h>

#include "host/headless/host.h"
#include "recording_app.h"

namespace {

using Calls = std::vector<std::string>;

// Runs a recording game in the headless host, whose system ticks begin at 1000. The game writes
// its hook calls into the journal, and a test compares the part added since its last look.
class HostTest : public ::testing::Test {
protected:
    // The game is made as a plain pointer first, so the tests can still reach it once the host has
    // taken ownership. This relies on game being declared before host, as fields are initialised
    // in the order of their declaration.
    HostTest()
        : game(new RecordingGameApp(journal)),
          host(std::unique_ptr<platform::Application>(game), 1000) {}

    void start() {
        std::string error;
        ASSERT_TRUE(host.start({}, error)) << error;
    }
    // The calls since the last look.
    Calls newCalls() {
        // After start() has journalled five calls and been looked at, seen is 5, so a look after
        // one more frame begins at the sixth.
        Calls calls(journal.calls.begin() + long(seen), journal.calls.end());
        seen = journal.calls.size();
        return calls;
    }

    // The order of these fields matters: they are destroyed in reverse, and the journal must
    // outlive the host, because deleting the game still writes "destructor" into it.
    FreshRun folders;
    Journal journal;
    // Dangles after host.finish(), which deletes the game.
    RecordingGameApp* game;  // owned by the host
    headless::HeadlessHost host;
    size_t seen = 0;
};

TEST_F(HostTest, StartsWithTheSettingsThenCreateThenDisplayThenInit) {
    start();
    EXPECT_EQ(newCalls(), (Calls{"configureFramework", "configureDisplay", "onAppCreate",
                                 "onDisplayOpening", "onAppInit"}));
    EXPECT_TRUE(host.isLoopRunning());
}

TEST_F(HostTest, TheFirstThreeFramesAreLogoLoadingAndTheFirstGameScreen) {
    start();
    newCalls();
    host.runFrames(1);
    EXPECT_EQ(newCalls(), (Calls{"onFrame Logo->Loading 33"}));
    host.runFrames(1);
    // Each onFrame entry gives the phase before and after the frame. Loading turns to Running
    // within this frame, yet the game screen is first called in the next.
    EXPECT_EQ(newCalls(), (Calls{"loadResources", "onFrame Loading->Running 33"}));
    host.runFrames(1);
    EXPECT_EQ(newCalls(), (Calls{"gameScreen", "onFrame Running->Running 33"}));
    host.runFrames(2);
    EXPECT_EQ(newCalls(), (Calls{"gameScreen", "onFrame Running->Running 33", "gameScreen",
                                 "onFrame Running->Running 33"}));
}

TEST_F(HostTest, FinishingRunsTheExitHookThenDeletesTheGame) {
    start();
    host.runFrames(3);
    newCalls();
    host.finish();
    EXPECT_EQ(newCalls(), (Calls{"onAppExit", "destructor"}));
    EXPECT_EQ(host.application(), nullptr);
    host.finish();
    EXPECT_TRUE(newCalls().empty()) << "the end happens once";
}

TEST_F(HostTest, QuittingFromAFrameEndsTheLoopAfterThatFrame) {
    game->quitOnFirstScreen = true;
    start();
    // Ten frames are asked for and four run: the third reaches the game screen, and the fourth,
    // Exiting before and after, is the last.
    host.runFrames(10);
    EXPECT_FALSE(host.isLoopRunning());
    EXPECT_EQ(journal.frameMillis.size(), 4u) << "logo, loading, game screen, then the quit";
    EXPECT_EQ(journal.calls.back(), "onFrame Exiting->Exiting 33");
    host.runFrames(1);
    EXPECT_EQ(journal.frameMillis.size(), 4u);
    newCalls();
    host.finish();
    // Ending the loop doesn't run the exit hook; that waits for finish().
    EXPECT_EQ(newCalls(), (Calls{"onAppExit", "destructor"}));
}

TEST_F(HostTest, ANonZeroFrameResultEndsTheLoop) {
    game->refuse = "onFrame";
    start();
    host.runFrames(5);
    EXPECT_FALSE(host.isLoopRunning());
    // The refusing frame itself counts; the other four asked for don't run.
    EXPECT_EQ(journal.frameMillis.size(), 1u);
}

TEST_F(HostTest, FramesMoveBothClocksBy33MillisecondsBeforeTheFrameRuns) {
    start();
    EXPECT_EQ(journal.ticksAtInit, 1000u);
    host.runFrames(3);
    // The first frame already sees 33 and 1033, not 0 and 1000.
    EXPECT_EQ(journal.frameMillis, (std::vector<uint32_t>{33, 66, 99}));
    EXPECT_EQ(journal.frameTicks, (std::vector<uint32_t>{1033, 1066, 1099}));
}

TEST_F(HostTest, InputLastsForTheNextFrameOnly) {
    start();
    host.runFrames(3);
    newCalls();
    host.frameLoop().pressKey(196);
    host.frameLoop().typeChar('5');
    host.frameLoop().turnWheel(-2);
    host.tap(10, 20);
    // These hooks run at once, before any frame. A turn of -2 arrives as two steps of -1, while
    // the frame below sees the whole -2; the typed character has no hook entry here.
    EXPECT_EQ(newCalls(), (Calls{"onKeyDown 196", "onWheel -1", "onWheel -1", "onPenDown 10 20"}));
    host.runFrames(1);
    // The pen goes up only after the frame, so the frame still sees it down.
    EXPECT_EQ(newCalls(),
              (Calls{"input key 1 196", "input char 5", "input wheel -2", "input pen 10 20",
                     "gameScreen", "onFrame Running->Running 33", "onPenUp 10 20"}));
    host.runFrames(1);
    EXPECT_EQ(newCalls(), (Calls{"gameScreen", "onFrame Running->Running 33"}));
}

TEST_F(HostTest, OfTwoTapsBeforeOneFrameTheFrameSeesTheSecond) {
    start();
    newCalls();
    // The second tap first releases the pen at 1 2, so the down and up calls stay paired even
    // though no frame saw that tap.
    host.tap(1, 2);
    host.tap(30, 40);
    host.runFrames(1);
    EXPECT_EQ(newCalls(), (Calls{"onPenDown 1 2", "onPenUp 1 2", "onPenDown 30 40",
                                 "input pen 30 40", "onFrame Logo->Loading 33", "onPenUp 30 40"}));
}

TEST_F(HostTest, InTheBackgroundNoFrameRunsTheClockStandsAndPendingInputIsDropped) {
    start();
    host.runFrames(2);
    host.frameLoop().pressKey(160);
    host.tap(5, 5);
    newCalls();
    host.frameLoop().suspend();
    // Suspending again has no effect, so onSuspend is journalled once; resume below behaves the
    // same way.
    host.frameLoop().suspend();
    EXPECT_EQ(newCalls(), (Calls{"onSuspend"}));
    EXPECT_TRUE(game->modules.audio.suspended);

    host.runFrames(30);
    host.frameLoop().typeChar('3');
    EXPECT_TRUE(newCalls().empty()) << "no frames while suspended";
    host.frameLoop().resume();
    host.frameLoop().resume();
    EXPECT_EQ(newCalls(), (Calls{"onResume"}));
    EXPECT_FALSE(game->modules.audio.suspended);

    host.runFrames(1);
    // The pen-up still comes, since its onPenDown was delivered before the suspension; only the
    // frame's view of the tap is dropped.
    EXPECT_EQ(newCalls(), (Calls{"gameScreen", "onFrame Running->Running 33", "onPenUp 5 5"}))
        << "the key, the tap and the character made before the return are gone";
    // Two frames before the suspension and one after it: 3 * 33 = 99.
    EXPECT_EQ(journal.frameMillis.back(), 99u) << "the frame clock stood still in the background";
    // The 30 frames asked for while suspended count here: 2 + 30 + 1 = 33 steps of 33 ms.
    EXPECT_EQ(journal.frameTicks.back(), 1000u + 33 * 33) << "system time went on";
}

TEST(HostStart, ARefusingStartHookEndsTheProgramWithoutTheExitHook) {
    const Calls order = {"configureFramework", "configureDisplay", "onAppCreate",
                         "onDisplayOpening", "onAppInit"};
    for (size_t refused = 0; refused < order.size(); ++refused) {
        SCOPED_TRACE(order[refused]);
        FreshRun folders;
        Journal journal;
        auto game = std::make_unique<RecordingGameApp>(journal);
        game->refuse = order[refused];
        game->refuseResult = -3;
        headless::HeadlessHost host(std::move(game), 0);
        std::string error;
        EXPECT_FALSE(host.start({}, error));
        EXPECT_NE(error.find("-3"), std::string::npos) << error;
        // The refusing hook is journalled too, hence the + 1: with refused at 2 the list is
        // configureFramework, configureDisplay, onAppCreate, then the destructor.
        Calls expected(order.begin(), order.begin() + long(refused) + 1);
        expected.push_back("destructor");
        EXPECT_EQ(journal.calls, expected);
        EXPECT_FALSE(host.isLoopRunning());
        // Both calls are allowed after a failed start and must do nothing.
        host.runFrames(3);
        host.finish();
        EXPECT_EQ(journal.calls, expected) << "nothing runs after the refusal";
    }
}

TEST(HostStart, ADisplayOfAnotherSizeCannotOpen) {
    FreshRun folders;
    Journal journal;
    auto game = std::make_unique<RecordingGameApp>(journal);
    game->displayWidth = 320;
    headless::HeadlessHost host(std::move(game), 0);
    std::string error;
    EXPECT_FALSE(host.start({}, error));
    EXPECT_NE(error.find("only 240 x 320"), std::string::npos) << error;
    // The size is refused after onDisplayOpening has run and before onAppInit, so the game is
    // deleted without an exit hook.
    EXPECT_EQ(journal.calls, (Calls{"configureFramework", "configureDisplay", "onAppCreate",
                                    "onDisplayOpening", "destructor"}));
}

}  // namespace
