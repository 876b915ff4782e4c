// SPDX-License-Identifier: MIT
// The sound effects module: fourteen sample slots played on eight mixed effect channels
// through a host's SoundOutput. A host without sound hands it the null output and the game
// runs silent with no special case.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

inline constexpr int kSoundSlots = 14;  // SoundId 0..13
inline constexpr int kEffectChannels = 8;
inline constexpr int kAudioRate = 44100;
// A WAV file beyond this is not one of the game's short effects.
inline constexpr size_t kMaxSoundFileSize = 16u * 1024 * 1024;

using SoundId = int;

// What a host's sound device does. Slots are 0..kSoundSlots-1; `load` gets a WAV file's whole
// memory image, which stays valid until the slot is loaded again or the output is closed.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual bool open(int rate, int bits) = 0;
    virtual bool load(int slot, const uint8_t* bytes, size_t size) = 0;
    virtual void start(int slot) = 0;  // once, on a free effect channel
    virtual void suspend() = 0;
    virtual void resume() = 0;
    virtual void close() = 0;
    virtual void endFrame() {}  // a frame boundary, for outputs that count per frame
};

// For a host without a sound device: it never opens.
class NullSoundOutput final : public SoundOutput {
public:
    bool open(int, int) override { return false; }
    bool load(int, const uint8_t*, size_t) override { return false; }
    void start(int) override {}
    void suspend() override {}
    void resume() override {}
    void close() override {}
};

// Opens like a real device and records what it is asked to do, for tests and the headless
// host. lastFrame holds the slots started in the frame that endFrame closed most recently, in
// start order; currentFrame those started since.
class RecordingSoundOutput final : public SoundOutput {
public:
    struct FrameStarts {
        std::array<int, kSoundSlots> slots{};
        int count = 0;
    };

    bool open(int rate, int bits) override;
    bool load(int slot, const uint8_t* bytes, size_t size) override;
    void start(int slot) override;
    void suspend() override { suspended = true; }
    void resume() override { suspended = false; }
    void close() override;
    void endFrame() override;

    bool refuseOpen = false;  // set to act as a device that fails to open
    bool opened = false;
    bool suspended = false;
    int rate = 0;
    int bits = 0;
    std::array<size_t, kSoundSlots> loadedSize{};  // 0: nothing loaded
    std::array<int, kSoundSlots> totalStarts{};
    FrameStarts currentFrame;
    FrameStarts lastFrame;
};

// The module. `output` belongs to the host and outlives the module's use; null acts as the
// null output.
struct Audio {
    SoundOutput* output = nullptr;
    bool open = false;
    bool suspended = false;
    std::array<std::vector<uint8_t>, kSoundSlots> samples;  // empty: no sample
    std::array<bool, kSoundSlots> startedThisFrame{};
};

// Game side.
// Opens the output at 44,100 Hz with 16-bit samples, or with 8-bit samples when that fails.
bool openAudio(Audio& audio);
// Reads the whole WAV file `path` (a files.h name) into the slot. False, with the slot empty,
// when the output is not open, the slot is out of range, the file is missing, unreadable or
// larger than kMaxSoundFileSize, or the output refuses the sample.
bool loadSound(Audio& audio, int slot, const char* path);
// Starts the slot's sample once. Ignored when the output is not open or is suspended, the slot
// is out of range or empty, or the slot already started in the current frame.
void playSound(Audio& audio, int slot);

// Host side.
void suspendAudio(Audio& audio);
void resumeAudio(Audio& audio);
// After every frame hook: the next frame may start every slot again.
void endAudioFrame(Audio& audio);
// Closes the output and empties every slot.
void closeAudio(Audio& audio);

}  // namespace platform
