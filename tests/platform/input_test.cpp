// SPDX-License-Identifier: MIT
// The input queues: order, clearing by the game and by the host after each frame, and the
// stylus flag's life.
#include "platform/input.h"

#include <gtest/gtest.h>
#include <vector>

using namespace platform;

namespace {

// Empties the key queue and packs each event into one number, kind * 1000 + code, so that a whole
// sequence can be compared at once. Pressing the key with code 163 gives 1163, and its repeat and
// release give 3163 and 4163.
std::vector<int> takeAllCodes(InputState& input) {
    std::vector<int> codes;
    KeyEvent event;
    while (takeKeyEvent(input, event)) codes.push_back(event.kind * 1000 + event.code);
    return codes;
}

TEST(Input, EventsAndCharactersComeOutInArrivalOrder) {
    InputState input;
    pushKeyEvent(input, kKeyPress, kKeyRight);
    pushKeyEvent(input, kKeyRepeat, kKeyRight);
    pushKeyEvent(input, kKeyPress, kKeySelect);
    pushKeyEvent(input, kKeyRelease, kKeyRight);
    pushChar(input, '5');
    pushChar(input, '#');
    EXPECT_EQ(takeAllCodes(input), (std::vector<int>{1163, 3163, 1196, 4163}));
    EXPECT_EQ(takeChar(input), '5');
    EXPECT_EQ(takeChar(input), '#');
    // 0 is the answer of an empty character queue, which is why pushChar refuses 0 as a character.
    EXPECT_EQ(takeChar(input), 0);
}

TEST(Input, QueuesWrapAndDropTheNewestWhenFull) {
    InputState input;
    for (int round = 0; round < 3; round++) {  // the ring's head moves past its end
        for (int i = 0; i < kKeyQueueSize; i++) EXPECT_TRUE(pushKeyEvent(input, kKeyPress, i));
        // A full queue refuses the new event and keeps the old ones. The three events left after
        // the partial drain must be the last three accepted, which shows that nothing was
        // overwritten.
        EXPECT_FALSE(pushKeyEvent(input, kKeyPress, 200));
        for (int i = 0; i < kCharQueueSize; i++) EXPECT_TRUE(pushChar(input, 'a' + i % 26));
        EXPECT_FALSE(pushChar(input, '9'));
        KeyEvent event;
        // Taking all but three events moves the read position on, so the later rounds fill the
        // ring from a different place.
        for (int i = 0; i < kKeyQueueSize - 3; i++) takeKeyEvent(input, event);
        std::vector<int> rest = takeAllCodes(input);
        EXPECT_EQ(rest, (std::vector<int>{1000 + kKeyQueueSize - 3, 1000 + kKeyQueueSize - 2,
                                          1000 + kKeyQueueSize - 1}));
        endInputFrame(input);
        // Lets go of every key pressed in this round, so the next round starts with none held. The
        // queue has just been emptied, so it has room for exactly these releases.
        for (int code = 0; code < kKeyQueueSize; code++) pushKeyEvent(input, kKeyRelease, code);
        endInputFrame(input);
    }
}

TEST(Input, StrayInputIsDropped) {
    InputState input;
    // The two codes tried first lie just outside the valid range of 0 to kKeyCodeCount - 1. Kind 2
    // is none of press, repeat and release, which are 1, 3 and 4.
    EXPECT_FALSE(pushKeyEvent(input, kKeyPress, -1));
    EXPECT_FALSE(pushKeyEvent(input, kKeyPress, kKeyCodeCount));
    EXPECT_FALSE(pushKeyEvent(input, 2, kKeyUp));
    EXPECT_FALSE(pushKeyEvent(input, kKeyRepeat, kKeyUp));  // not held
    EXPECT_FALSE(pushChar(input, 0));
    KeyEvent event;
    EXPECT_FALSE(takeKeyEvent(input, event));
    EXPECT_EQ(takeChar(input), 0);
}

TEST(Input, WheelStepsAddUpAndAreTakenOnce) {
    InputState input;
    pushWheelSteps(input, -1);
    pushWheelSteps(input, -2);
    EXPECT_EQ(takeWheelSteps(input), -3);
    EXPECT_EQ(takeWheelSteps(input), 0);
    // The two pushes add up to 4,000,000,000, more than a 32-bit int can hold, so the sum has to
    // be limited as it grows and not only when it is taken.
    pushWheelSteps(input, 2000000000);
    pushWheelSteps(input, 2000000000);
    EXPECT_EQ(takeWheelSteps(input), kMaxWheelSteps);
}

TEST(Input, ClearInputForgetsEverything) {
    InputState input;
    pushKeyEvent(input, kKeyPress, kKeyRight);
    pushChar(input, '1');
    pushWheelSteps(input, 4);
    pushPenDown(input, 30, 40);
    clearInput(input);
    KeyEvent event;
    EXPECT_FALSE(takeKeyEvent(input, event));
    EXPECT_EQ(takeChar(input), 0);
    EXPECT_EQ(takeWheelSteps(input), 0);
    EXPECT_FALSE(isPenDown(input));
    // The held key gives no repeats and the held stylus no press until pressed anew.
    EXPECT_FALSE(pushKeyEvent(input, kKeyRepeat, kKeyRight));
    // After a clear, a move still updates the position but does not count as a press, even once
    // the frame has ended.
    pushPenMove(input, 31, 41);
    endInputFrame(input);
    EXPECT_FALSE(isPenDown(input));
    int x = 0, y = 0;
    getPenPosition(input, x, y);
    EXPECT_EQ(x, 31);
    EXPECT_EQ(y, 41);
    EXPECT_TRUE(pushKeyEvent(input, kKeyPress, kKeyRight));
    EXPECT_TRUE(pushKeyEvent(input, kKeyRepeat, kKeyRight));
}

TEST(Input, EndOfFrameEmptiesTheQueuesButKeepsHeldState) {
    InputState input;
    pushKeyEvent(input, kKeyPress, kKeyLeft);
    pushChar(input, '*');
    pushWheelSteps(input, 1);
    endInputFrame(input);
    KeyEvent event;
    EXPECT_FALSE(takeKeyEvent(input, event));
    EXPECT_EQ(takeChar(input), 0);
    EXPECT_EQ(takeWheelSteps(input), 0);
    EXPECT_TRUE(pushKeyEvent(input, kKeyRepeat, kKeyLeft));  // still held
}

TEST(Input, StylusHeldAcrossFramesStaysPressed) {
    InputState input;
    pushPenDown(input, 100, 200);
    endInputFrame(input);  // a frame that did not clear the input
    EXPECT_TRUE(isPenDown(input));
    pushPenMove(input, 110, 210);
    int x = 0, y = 0;
    getPenPosition(input, x, y);
    EXPECT_EQ(x, 110);
    EXPECT_EQ(y, 210);
    // The press has already lasted past the end of a frame, so the release takes effect at once.
    // In the quick tap below, press and release fall within one frame and the flag stays up until
    // that frame ends.
    pushPenUp(input, 111, 211);
    EXPECT_FALSE(isPenDown(input));
}

TEST(Input, QuickTapBetweenFramesIsKeptForOneFrame) {
    InputState input;
    pushPenDown(input, 50, 60);
    // The position has to outlive the release too, or the frame that sees the tap would not know
    // where it was.
    pushPenUp(input, 50, 60);
    EXPECT_TRUE(isPenDown(input));  // the next frame still sees the tap
    int x = 0, y = 0;
    getPenPosition(input, x, y);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 60);
    endInputFrame(input);
    EXPECT_FALSE(isPenDown(input));  // and only that one
}

}  // namespace
