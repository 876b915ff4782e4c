// SPDX-License-Identifier: MIT
// The Audio module's rules: a slot starts at most once per frame, and nothing plays while the
// output is closed or suspended or the slot is empty.
#include "platform/audio.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

#include "platform/folders.h"
#include "support/temp_folders.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Runs the audio calls against a recording device, so the tests can see which slots were started
// without any sound hardware. A test opens the output, loads files into slots, requests them with
// playSound() and ends the frame with endAudioFrame(); the device's last frame then lists what
// started. SetUp() connects the device before any test opens it, and each test gets its own
// fixture, so slots and counts begin afresh.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root / "game" / "sounds");
        // Each file is a 17-byte stub, 12 bytes of text plus its own name, and not a playable
        // sound; these tests need only its bytes.
        for (const char* name : {"1.wav", "2.wav", "3.wav"})
            std::ofstream(root / "game" / "sounds" / name) << "RIFF....WAVE" << name;
        // Creates a file of zero bytes, for the load that must be refused.
        std::ofstream(root / "game" / "sounds" / "empty.wav");
        audio.output = &device;
    }
    // Opens the output and loads slots 0 to 2.
    void openWithThreeSlots() {
        // A failed ASSERT here returns from this helper only; the calling test carries on.
        ASSERT_TRUE(openAudio(audio));
        ASSERT_TRUE(loadSound(audio, 0, "sounds/1.wav"));
        ASSERT_TRUE(loadSound(audio, 1, "sounds/2.wav"));
        ASSERT_TRUE(loadSound(audio, 2, "sounds/3.wav"));
    }

    // Only the first count places of slots belong to the frame, so the rest are left out. The
    // order is kept.
    std::vector<int> lastFrame() {
        return {device.lastFrame.slots.begin(),
                device.lastFrame.slots.begin() + device.lastFrame.count};
    }

    testing_support::TempFolders folders;
    const fs::path& root = folders.root;
    // Declared before audio, which holds a pointer to it, so the device is destroyed after it.
    RecordingSoundOutput device;
    Audio audio;
};

TEST_F(AudioTest, OpensAt44100Hz16Bit) {
    EXPECT_TRUE(openAudio(audio));
    EXPECT_EQ(device.rate, 44100);
    EXPECT_EQ(device.bits, 16);
}

// A device that only takes 8-bit samples.
class EightBitOutput final : public SoundOutput {
public:
    // Notes each sample size asked for and accepts only 8 bits, so the test can check the order of
    // the attempts.
    bool open(int, int bits) override {
        tried.push_back(bits);
        return bits == 8;
    }
    bool load(int, const uint8_t*, size_t) override { return true; }
    void start(int) override {}
    void suspend() override {}
    void resume() override {}
    void close() override {}
    std::vector<int> tried;
};

TEST_F(AudioTest, RetriesWith8BitSamples) {
    EightBitOutput eightBit;
    audio.output = &eightBit;
    EXPECT_TRUE(openAudio(audio));
    EXPECT_EQ(eightBit.tried, (std::vector<int>{16, 8}));
}

TEST_F(AudioTest, WithoutADeviceEverythingIsSilent) {
    NullSoundOutput none;
    // The casts give both list elements one type, which the loop needs. A null output must behave
    // like a device that cannot open.
    for (SoundOutput* output :
         {static_cast<SoundOutput*>(&none), static_cast<SoundOutput*>(nullptr)}) {
        Audio silent;
        silent.output = output;
        EXPECT_FALSE(openAudio(silent));
        EXPECT_FALSE(loadSound(silent, 0, "sounds/1.wav"));
        playSound(silent, 0);
        endAudioFrame(silent);
        closeAudio(silent);
    }
    // The third way to have no sound: a device that is present but refuses to open.
    device.refuseOpen = true;
    EXPECT_FALSE(openAudio(audio));
    EXPECT_FALSE(loadSound(audio, 0, "sounds/1.wav"));
    playSound(audio, 0);
    EXPECT_EQ(device.totalStarts[0], 0);
}

TEST_F(AudioTest, SlotStartsOncePerFrameAndDifferentSlotsTogether) {
    openWithThreeSlots();
    playSound(audio, 2);
    playSound(audio, 0);
    playSound(audio, 2);
    playSound(audio, 1);
    playSound(audio, 0);
    endAudioFrame(audio);
    // Slots come in the order of their first request: 2, 0, 2, 1, 0 gives 2, 0, 1.
    EXPECT_EQ(lastFrame(), (std::vector<int>{2, 0, 1}));

    playSound(audio, 2);  // a new frame: the slot may start again
    endAudioFrame(audio);
    EXPECT_EQ(lastFrame(), (std::vector<int>{2}));
    // A frame without requests must come out empty, not repeat the one before.
    endAudioFrame(audio);
    EXPECT_TRUE(lastFrame().empty());
    // Slot 2 was requested three times over two frames, so it started twice.
    EXPECT_EQ(device.totalStarts[2], 2);
    EXPECT_EQ(device.totalStarts[0], 1);
}

TEST_F(AudioTest, EmptyMissingAndOutOfRangeSlotsPlayNothing) {
    openWithThreeSlots();
    EXPECT_FALSE(loadSound(audio, 5, "sounds/missing.wav"));
    EXPECT_FALSE(loadSound(audio, 6, "sounds/empty.wav"));
    // The file exists and loads into other slots, so the slot number alone causes the refusal,
    // here and for -1.
    EXPECT_FALSE(loadSound(audio, 14, "sounds/1.wav"));
    EXPECT_FALSE(loadSound(audio, -1, "sounds/1.wav"));
    EXPECT_FALSE(loadSound(audio, 7, "../1.wav"));
    // Mixes slots whose load failed, one that was never loaded and numbers outside the range.
    for (int slot : {5, 6, 7, 13, 14, -1, 1000}) playSound(audio, slot);
    endAudioFrame(audio);
    EXPECT_TRUE(lastFrame().empty());
}

// Slot 0 held a sound before the failed load, which must clear it and not leave the old sound
// playable.
TEST_F(AudioTest, FailedReloadEmptiesTheSlot) {
    openWithThreeSlots();
    EXPECT_FALSE(loadSound(audio, 0, "sounds/missing.wav"));
    playSound(audio, 0);
    endAudioFrame(audio);
    EXPECT_TRUE(lastFrame().empty());
}

TEST_F(AudioTest, SuspendedOutputDropsRequests) {
    openWithThreeSlots();
    suspendAudio(audio);
    EXPECT_TRUE(device.suspended);
    playSound(audio, 0);
    endAudioFrame(audio);
    EXPECT_TRUE(lastFrame().empty());
    resumeAudio(audio);
    EXPECT_FALSE(device.suspended);
    // The slot plays again without a new load: suspending keeps the loaded sounds, whereas closing
    // drops them.
    playSound(audio, 0);
    endAudioFrame(audio);
    EXPECT_EQ(lastFrame(), (std::vector<int>{0}));
}

TEST_F(AudioTest, ClosedOutputPlaysNothingAndForgetsItsSlots) {
    openWithThreeSlots();
    closeAudio(audio);
    EXPECT_FALSE(device.opened);
    playSound(audio, 0);
    EXPECT_EQ(device.totalStarts[0], 0);
    ASSERT_TRUE(openAudio(audio));
    playSound(audio, 0);  // reopened, but the slot was emptied
    EXPECT_EQ(device.totalStarts[0], 0);
}

TEST_F(AudioTest, TheOutputGetsTheWholeFile) {
    openWithThreeSlots();
    EXPECT_EQ(device.loadedSize[1], fs::file_size(root / "game" / "sounds" / "2.wav"));
    // The module keeps the file's bytes as well, so both sizes must match the file.
    EXPECT_EQ(audio.samples[1].size(), device.loadedSize[1]);
}

}  // namespace
