// SPDX-License-Identifier: MIT
// The sound device of the desktop: SDL_mixer playing each slot's WAV sample once on one of
// eight effect channels at the game's fixed volume, run by a thread of its own so that neither
// the start nor a frame ever waits for the sound system.
//
// The thread loads SDL_mixer and opens the device when the game first opens its sound, then
// takes the slots' samples. A sample started before the device is ready is dropped, as on a
// silent start. A device that stays quiet for a while is closed, so that an idle game's sound
// system sleeps too; the next effect opens it again. At the end the device is paused, not
// closed: closing waits for SDL's audio threads and, under PulseAudio, for the stream to drain.
#pragma once

#include <memory>

#include "platform/audio.h"

namespace desktop {

// The fixed volume of every effect, 96 on a scale of 0 to 255.
inline constexpr int kEffectVolume = 96;
// Frames per mixing buffer: small, so an effect starts within a frame of its cause.
inline constexpr int kMixBufferFrames = 1024;
// How long the device stays open after the last effect ended.
inline constexpr int kQuietCloseMillis = 1000;

class MixerOutput final : public platform::SoundOutput {
public:
    MixerOutput();
    ~MixerOutput() override;

    // Starts the sound thread and accepts at once; the thread tries 16-bit samples, then 8-bit
    // ones, and when both fail says so in one line on standard error: the game then runs silent.
    bool open(int rate, int bits) override;
    // Takes a copy of the sample, for the device whenever it is open.
    bool load(int slot, const uint8_t* bytes, size_t size) override;
    void start(int slot) override;
    void suspend() override;
    void resume() override;
    // Silences the device at once and leaves it to the end of the process.
    void close() override;
    // After close(), waits up to `millis` for the sound thread to be done. The process's end
    // runs the libraries' destructors (SDL_mixer's codecs, their OpenMP runtime among them):
    // a thread still inside them, loading the library or opening the device, could then crash
    // the game after its saves. False when the thread was still busy at the end of the wait.
    bool awaitThreadEnd(int millis);

    // The sound thread was started: SDL's audio may be running, and only the process's end
    // stops it quickly.
    bool started() const { return shared != nullptr; }

    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    struct Shared;  // what the game's thread and the sound thread share

private:
    std::shared_ptr<Shared> shared;
};

}  // namespace desktop
