// SPDX-License-Identifier: MIT
// The frame loop's order as a host sees it: where the host's window and display come in the
// start, what a frame does before the host presents it, the background, the input rules and
// the end. The headless host's tests cover the same loop through the real game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/frame_loop.h"
#include "platform/key_names.h"

namespace {

using Calls = std::vector<std::string>;

// The game side of the loop under test: each hook the loop calls appends its name, with any detail
// worth checking, to a record shared with ProbeHost. One list for both sides lets a test compare
// the order of game and host calls directly. The record is held by reference, so it must outlive
// the application, whose destructor still writes to it.
class ProbeApp : public platform::Application {
public:
    explicit ProbeApp(Calls& record) : calls(record) {}
    ~ProbeApp() override { calls.push_back("destructor"); }

    int32_t configureFramework(platform::FrameworkSettings& settings) override {
        settings.frameRateCap = 30;
        return note("configureFramework");
    }
    int32_t configureDisplay(platform::DisplaySettings& settings) override {
        settings.windowTitle = "Probe";
        return note("configureDisplay");
    }
    int32_t onAppCreate(const platform::CommandLine&) override { return note("onAppCreate"); }
    int32_t onDisplayOpening() override { return note("onDisplayOpening"); }
    int32_t onAppInit(const platform::CommandLine&, platform::BackBuffer&) override {
        return note("onAppInit");
    }
    int32_t onSuspend() override { return note("onSuspend"); }
    int32_t onResume() override { return note("onResume"); }
    // Empties the key queue into the record as kind:code pairs, so a select press reads "
    // key1:196", then adds " pen" if the frame sees a touch. Events left in the queue would turn
    // up in a later frame's entry.
    int32_t onFrame(platform::BackBuffer& display, uint32_t elapsed) override {
        platform::KeyEvent event;
        std::string seen;
        while (platform::takeKeyEvent(modules.input, event))
            seen += " key" + std::to_string(event.kind) + ":" + std::to_string(event.code);
        seen += platform::isPenDown(modules.input) ? " pen" : "";
        // ProbeHost::present reads this pixel back, so "present 40" after "onFrame 40" proves that
        // the host was given the picture this very frame drew.
        display.pixels[0] = elapsed;
        clipSeen = display.clip;
        // Quitting from inside the frame lets a test check that the frame is still finished and
        // presented before the loop stops.
        if (quitNow) quitApp();
        return note("onFrame " + std::to_string(elapsed) + seen);
    }
    void onAppExit() override { note("onAppExit"); }
    void onKeyUp(int32_t code) override { note("onKeyUp " + std::to_string(code)); }
    void onPenUp(int32_t, int32_t) override { note("onPenUp"); }
    // Only the hook's own call is recorded here; the touch itself shows up as " pen" in the next
    // onFrame entry.
    void onPenDoubleTap(int32_t x, int32_t y) override {
        note("onPenDoubleTap " + std::to_string(x) + "," + std::to_string(y));
    }
    // The scale is named where it is not 1.
    void onDisplayChanged(platform::BackBuffer& display) override {
        // Compares addresses, not contents: a copy of the back buffer with the same size and scale
        // would be recorded as "elsewhere" and fail the test.
        note(std::string(&display == &modules.backBuffer ? "onDisplayChanged"
                                                         : "onDisplayChanged elsewhere") +
             (display.scale != 1 ? " " + std::to_string(display.scale) : ""));
    }
    // Tests set next between steps to play an application that changes at once, at a clock time or
    // on input only.
    platform::NextChange nextChange() const override { return next; }

    std::string refuse;
    bool quitNow = false;
    platform::NextChange next;  // NextFrame: every frame may differ
    platform::Rect clipSeen;    // the back buffer's clip in the last frame

private:
    // Records before answering, so a call that is refused is in the list too. The whole text is
    // compared, details included: a frame would have to be named as "onFrame 33", not "onFrame".
    int32_t note(const std::string& call) {
        calls.push_back(call);
        return call == refuse ? 7 : 0;
    }
    Calls& calls;
};

// The host side, writing into the same record as ProbeApp. The two refuse flags choose which
// opening step fails.
class ProbeHost : public platform::HostDisplay {
public:
    explicit ProbeHost(Calls& record) : calls(record) {}
    bool openWindow(const platform::FrameworkSettings& framework,
                    const platform::DisplaySettings& display, std::string& error) override {
        // The title and the frame rate cap are those ProbeApp set in its configure hooks, so
        // "openWindow Probe 30" shows that both hooks ran before the window was asked for.
        calls.push_back(std::string("openWindow ") + display.windowTitle + " " +
                        std::to_string(framework.frameRateCap));
        // The reason is filled in even on success; the returned value alone says whether the
        // window opened.
        error = "no window here";
        return !refuseWindow;
    }
    bool openDisplay(const platform::DisplaySettings&, const platform::BackBuffer&,
                     std::string& error) override {
        calls.push_back("openDisplay");
        error = "no display here";
        return !refuseDisplay;
    }
    void present(const platform::BackBuffer& backBuffer, const platform::Rect& area) override {
        calls.push_back("present " + std::to_string(backBuffer.pixels[0]));
        changed = area;
    }
    void closeWindow() override { calls.push_back("closeWindow"); }

    bool refuseWindow = false;
    bool refuseDisplay = false;
    platform::Rect changed;  // what the last present said may have changed

private:
    Calls& calls;
};

// Holds one loop with its probes. The loop takes ownership of the application, and the fixture
// keeps a plain pointer to steer it and to look at its modules.
class FrameLoopTest : public ::testing::Test {
protected:
    // The 500 is where the tick count starts, while the game clock starts at 0. The different
    // starting points keep a test from mistaking one for the other.
    FrameLoopTest()
        : app(new ProbeApp(calls)),
          host(calls),
          loop(std::unique_ptr<platform::Application>(app), &sound, 500) {}

    // Clears the record so that a test compares only what follows the start. A failed ASSERT_TRUE
    // leaves this helper alone, not the test that called it.
    void start() {
        std::string error;
        ASSERT_TRUE(loop.start(host, {}, error)) << error;
        calls.clear();
    }

    // The order of these members matters. They are built from the top down, so the record and the
    // sound output exist before the loop is given them, and destroyed from the bottom up, so the
    // loop deletes the application while its record is still alive.
    Calls calls;
    // Dangles once loop.finish() has run, because that deletes the application; tests must not
    // read through it afterwards.
    ProbeApp* app;  // owned by the loop
    ProbeHost host;
    platform::RecordingSoundOutput sound;
    platform::FrameLoop loop;
};

TEST_F(FrameLoopTest, TheHostOpensItsWindowAfterTheSettingsAndItsDisplayBeforeInit) {
    std::string error;
    ASSERT_TRUE(loop.start(host, {}, error));
    EXPECT_EQ(calls, (Calls{"configureFramework", "configureDisplay", "openWindow Probe 30",
                            "onAppCreate", "onDisplayOpening", "openDisplay", "onAppInit"}));
    EXPECT_EQ(loop.framework().frameRateCap, 30) << "the host reads the settings the game asked";
    EXPECT_STREQ(loop.display().windowTitle, "Probe");
}

TEST_F(FrameLoopTest, AWindowOrDisplayTheHostCannotOpenEndsTheStartWithItsReason) {
    // Each round builds its own record, host and loop, since a loop whose start failed has already
    // deleted its application.
    for (bool window : {true, false}) {
        Calls journal;
        ProbeHost refusing(journal);
        (window ? refusing.refuseWindow : refusing.refuseDisplay) = true;
        platform::RecordingSoundOutput output;
        platform::FrameLoop refused(std::make_unique<ProbeApp>(journal), &output, 0);
        std::string error;
        EXPECT_FALSE(refused.start(refusing, {}, error));
        EXPECT_EQ(error, window ? "no window here" : "no display here");
        EXPECT_EQ(journal.back(), "destructor") << "deleted without the exit hook";
        EXPECT_EQ(refused.application(), nullptr);
        // Finishing after a failed start must add nothing: a closeWindow or onAppExit here would
        // become the last entry in place of "destructor".
        refused.finish();
        EXPECT_EQ(journal.back(), "destructor");
    }
}

TEST_F(FrameLoopTest, AChangeOfScaleMakesTheBackBufferAnewAndTellsAStartedGame) {
    // Bound once and read after each change, so this also checks that the back buffer object stays
    // where it is while its size changes. The reference ends with the application at finish().
    const platform::BackBuffer& display = app->modules.backBuffer;
    // Scale 2 gives 480 by 640, so one unit of scale is 240 by 320, and scale 3 gives a width of
    // 720.
    EXPECT_TRUE(loop.setDisplayScale(2));
    EXPECT_EQ(display.width, 480);
    EXPECT_EQ(display.height, 640);
    EXPECT_TRUE(calls.empty()) << "before the start only the back buffer changes";
    start();
    EXPECT_TRUE(loop.setDisplayScale(3));
    EXPECT_EQ(display.width, 720);
    EXPECT_EQ(display.scale, 3);
    EXPECT_TRUE(loop.step(10));
    EXPECT_EQ(calls, (Calls{"onDisplayChanged 3", "onFrame 10", "present 10"}));
    calls.clear();
    EXPECT_FALSE(loop.setDisplayScale(0));
    EXPECT_FALSE(loop.setDisplayScale(platform::kMaxSurfaceScale + 1));
    EXPECT_EQ(display.scale, 3) << "a scale out of range changes nothing";

    // An application waiting for input lets the loop go quiet, as the assertion confirms. The
    // frame that is due afterwards can then come only from the new scale.
    app->next = {platform::NextChange::Kind::OnInput, 0};
    loop.step(10);
    loop.step(10);
    ASSERT_FALSE(loop.frameDue());
    EXPECT_TRUE(loop.setDisplayScale(2));
    EXPECT_TRUE(loop.frameDue()) << "the new back buffer is black until a frame draws it";
    loop.finish();
    EXPECT_FALSE(loop.setDisplayScale(1)) << "the run has ended";
}

TEST_F(FrameLoopTest, AFrameRunsTheHookEmptiesTheQueuesThenPresents) {
    start();
    // The key and the whole touch arrive before any frame. The second step shows neither, which
    // proves that the first one used them up.
    loop.pressKey(platform::kKeySelect);
    loop.penDown(3, 4);
    loop.penUp(3, 4);
    EXPECT_TRUE(loop.step(40));
    EXPECT_EQ(calls, (Calls{"onPenUp", "onFrame 40 key1:196 pen", "present 40"}))
        << "a touch lifted before the frame is still seen by it";
    calls.clear();
    EXPECT_TRUE(loop.step(33));
    EXPECT_EQ(calls, (Calls{"onFrame 33", "present 33"}));
    // 500 + 40 + 33 = 573 ticks, and 40 + 33 = 73 on the clock.
    EXPECT_EQ(platform::tickCount(app->modules.clock), 573u);
    EXPECT_EQ(platform::clockMillis(app->modules.clock), 73u);
}

TEST_F(FrameLoopTest, RepeatsAreQueuedForHeldKeysAndReleasesOnlyReachTheHook) {
    start();
    // Left was never pressed, so its repeat is dropped. Right gives a press (key1) and a repeat
    // (key3), both with code 163, and releasing it before the frame does not take them back out of
    // the queue.
    loop.repeatKey(platform::kKeyLeft);
    loop.pressKey(platform::kKeyRight);
    loop.repeatKey(platform::kKeyRight);
    loop.releaseKey(platform::kKeyRight);
    loop.step(33);
    EXPECT_EQ(calls, (Calls{"onKeyUp 163", "onFrame 33 key1:163 key3:163", "present 33"}));
}

TEST_F(FrameLoopTest, InTheBackgroundTimePassesWithoutFramesAndLiftsStillArrive) {
    start();
    loop.penDown(1, 1);
    loop.suspend();
    // A key pressed in the background is lost: the frame after the resume lists no key.
    loop.pressKey(platform::kKeyUp);
    EXPECT_FALSE(loop.step(1000));
    // The lift still reaches onPenUp, so the game is not left with a touch that never ends. The
    // frame after the resume sees no pen.
    loop.penUp(1, 1);
    loop.resume();
    EXPECT_TRUE(loop.step(33));
    EXPECT_EQ(calls, (Calls{"onSuspend", "onPenUp", "onResume", "onFrame 33", "present 33"}));
    EXPECT_FALSE(app->modules.audio.suspended);
    // The tick count includes the background second, 500 + 1000 + 33 = 1533, but the game clock
    // leaves it out and stands at 33.
    EXPECT_EQ(platform::tickCount(app->modules.clock), 1533u);
    EXPECT_EQ(platform::clockMillis(app->modules.clock), 33u);
}

// A double tap reaches its hook only (its touch came as a press, which reaches the frame); in
// the background it is lost. A changed display reaches its hook with the back buffer.
TEST_F(FrameLoopTest, DoubleTapsAndDisplayChangesReachTheirHooks) {
    start();
    loop.penDown(5, 6);
    loop.penDoubleTap(5, 6);
    loop.displayChanged();
    loop.step(33);
    loop.suspend();
    // Neither call may leave a trace: the expected record ends with onSuspend.
    loop.penDown(7, 8);
    loop.penDoubleTap(7, 8);
    EXPECT_EQ(calls, (Calls{"onPenDoubleTap 5,6", "onDisplayChanged", "onFrame 33 pen",
                            "present 33", "onSuspend"}));
}

TEST_F(FrameLoopTest, QuittingEndsTheLoopAndTheEndClosesTheWindowBeforeTheExitHook) {
    start();
    app->quitNow = true;
    // The step that quits still returns true because its frame ran and was presented; the step
    // after it returns false and records nothing.
    EXPECT_TRUE(loop.step(33));
    EXPECT_FALSE(loop.isRunning());
    EXPECT_FALSE(loop.step(33));
    loop.finish();
    // A second finish must be harmless: the window is closed, and the hook and destructor run,
    // just once.
    loop.finish();
    EXPECT_EQ(calls, (Calls{"onFrame 33", "present 33", "closeWindow", "onAppExit", "destructor"}));
}

TEST_F(FrameLoopTest, AFrameThatChangedNothingIsRepeatedOnlyByInputOrTheClock) {
    using Kind = platform::NextChange::Kind;
    start();
    EXPECT_TRUE(loop.step(33));
    EXPECT_TRUE(loop.frameDue()) << "an application that may always change runs every frame";

    app->next = {Kind::AtClock, 1000};
    EXPECT_TRUE(loop.frameDue()) << "the frame after a changing one always runs";
    loop.step(33);  // clock 66: quiet
    EXPECT_FALSE(loop.frameDue());
    // 33 + 33 = 66 on the clock, so 1000 - 66 = 934 remain. Passing 900 leaves 34; passing those
    // makes the frame due.
    EXPECT_EQ(loop.millisUntilDue(), 934);
    loop.passTime(900);
    EXPECT_FALSE(loop.frameDue());
    EXPECT_EQ(loop.millisUntilDue(), 34);
    loop.passTime(34);
    EXPECT_TRUE(loop.frameDue()) << "the clock reached the time the application named";
    EXPECT_EQ(loop.millisUntilDue(), 0);
    calls.clear();
    // No time passes in this step, yet the frame is told 934: the 900 and 34 that went by without
    // a frame.
    loop.step(0);
    EXPECT_EQ(calls.front(), "onFrame 934") << "the skipped time counts as the frame's";
    app->next = {Kind::AtClock, 2000};
    EXPECT_TRUE(loop.frameDue()) << "the frame the clock woke changed something";

    app->next = {Kind::OnInput, 0};
    loop.step(33);
    EXPECT_FALSE(loop.frameDue());
    // -1 means that no amount of waiting brings a frame, unlike 0, which means one is due now.
    EXPECT_EQ(loop.millisUntilDue(), -1);
    loop.releaseKey(platform::kKeyUp);
    EXPECT_FALSE(loop.frameDue()) << "a release is not queued, so it changes nothing";
    loop.typeChar('5');
    EXPECT_TRUE(loop.frameDue());
    // Input costs two frames: one that takes it from the queue and one that shows its effect. Only
    // after the second is the loop quiet again.
    loop.step(33);
    EXPECT_TRUE(loop.frameDue()) << "what the input did shows on the next frame";
    loop.step(33);
    EXPECT_FALSE(loop.frameDue());
    loop.suspend();
    loop.resume();
    EXPECT_TRUE(loop.frameDue()) << "back from the background, a frame runs";
}

// Every empty rectangle gives the same word, whatever its coordinates, so tests can compare areas
// as text and failures stay readable.
std::string text(const platform::Rect& r) {
    if (platform::isEmpty(r)) return "nothing";
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

TEST_F(FrameLoopTest, AFrameTheClockBringsDrawsOnlyWhatItChanges) {
    using Kind = platform::NextChange::Kind;
    const std::string whole = text(platform::kWholeSurface);
    // The lower right corner of the 240 by 320 surface, 70 wide and 22 high.
    const platform::Rect corner{170, 298, 240, 320};
    loop.setDrawOnlyChanges(true);
    start();
    // Each step: what the frame could draw (the back buffer's clip) and what it presented.
    auto frame = [this](uint32_t millis) {
        // The clip limits what the game may draw and the presented area tells the host what to
        // update. They must agree, or the host would miss changes or copy untouched parts.
        EXPECT_TRUE(loop.step(millis));
        EXPECT_EQ(text(app->clipSeen), text(host.changed));
        return text(host.changed);
    };
    EXPECT_EQ(frame(33), whole) << "an application that may always change draws everything";
    app->next = {Kind::AtClock, 1000, corner};
    EXPECT_FALSE(loop.isNextFrameUnseen()) << "the picture is not whole yet";
    EXPECT_EQ(frame(33), whole) << "the frame after a changing one draws everything";
    EXPECT_FALSE(loop.frameDue());
    EXPECT_TRUE(loop.isNextFrameUnseen()) << "the frame at the time will draw nothing";
    // The clock stands at 66, so 934 more brings it exactly to 1000.
    loop.passTime(934);
    EXPECT_EQ(frame(0), "nothing") << "the frame at the time draws what the last one drew";
    app->next = {Kind::AtClock, 2000, corner};
    ASSERT_TRUE(loop.frameDue());
    EXPECT_FALSE(loop.isNextFrameUnseen()) << "the next frame shows what the last one changed";
    EXPECT_EQ(frame(33), text(corner)) << "what it changed shows on the next frame, alone";
    EXPECT_FALSE(loop.frameDue());
    EXPECT_TRUE(loop.isNextFrameUnseen());
    loop.typeChar('5');
    EXPECT_FALSE(loop.isNextFrameUnseen()) << "input may change anything";
    // The first of these steps takes the typed character and the second shows what it did, after
    // which the loop is quiet for the next case.
    loop.step(33);
    loop.step(33);
    EXPECT_EQ(text(loop.application()->modules.backBuffer.clip), whole) << "between frames";

    // An empty area names a time at which the application wants to run without changing the
    // picture. The clock is at 1099 here, so the next 500 carry it past 1500.
    app->next = {Kind::AtClock, 1500, platform::Rect{}};
    loop.passTime(500);
    EXPECT_EQ(frame(0), "nothing") << "a frame for the application's own sake";
    app->next = {Kind::OnInput, 0};
    EXPECT_FALSE(loop.frameDue()) << "it changed nothing drawn: no frame need follow";
    EXPECT_FALSE(loop.isNextFrameUnseen()) << "no frame comes but for input";
    loop.typeChar('5');
    EXPECT_EQ(frame(33), whole) << "input may change anything";

    loop.setDrawOnlyChanges(false);
    // The application still names only the corner, but with the setting off that must not narrow
    // the frame.
    app->next = {Kind::AtClock, 1600, corner};
    loop.step(33);
    loop.passTime(100);
    EXPECT_EQ(frame(0), whole) << "unless asked for, every frame draws everything";
}

TEST(KeyNames, EveryLogicalKeyHasOneNameAndOneCode) {
    // Each pair is checked in both directions, so two keys sharing a code would fail: looking up
    // that code can return only one of their names.
    const std::pair<const char*, int32_t> keys[] = {
        {"up", platform::kKeyUp},
        {"down", platform::kKeyDown},
        {"left", platform::kKeyLeft},
        {"right", platform::kKeyRight},
        {"select", platform::kKeySelect},
        {"back", platform::kKeyBack},
        {"app1", platform::kKeyApp1},
        {"app2", platform::kKeyApp2},
        {"pause", platform::kKeyPause},
        {"samedigits", platform::kKeySameDigits},
        {"conflicts", platform::kKeyConflicts},
    };
    for (auto [name, code] : keys) {
        EXPECT_EQ(platform::keyCodeOf(name), code) << name;
        EXPECT_STREQ(platform::keyNameOf(code), name);
    }
    // Catches a name added to the platform's table but not to this list, which the loop above
    // would not notice.
    EXPECT_EQ(std::size(platform::keyNames), std::size(keys));
    // Names are matched by exact case. An unknown name gives -1 and an unknown code a null
    // pointer.
    EXPECT_EQ(platform::keyCodeOf("UP"), -1);
    EXPECT_EQ(platform::keyCodeOf(""), -1);
    EXPECT_EQ(platform::keyNameOf(0), nullptr);
}

}  // namespace
