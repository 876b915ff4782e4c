// The sound device of the desktop: SDL_mixer playing each slot's WAV sample once on one of
// eight effect channels at the game's fixed volume.
#pragma once

#include <SDL_mixer.h>

#include <array>

#include "platform/audio.h"

namespace desktop {

// The fixed volume of every effect, 96 on a scale of 0 to 255.
inline constexpr int kEffectVolume = 96;
// Frames per mixing buffer: small, so an effect starts within a frame of its cause.
inline constexpr int kMixBufferFrames = 1024;

class MixerOutput final : public platform::SoundOutput {
public:
    ~MixerOutput() override { close(); }

    // A failure of the last try (8-bit samples) is reported in one line on standard error:
    // the game then runs silent.
    bool open(int rate, int bits) override;
    bool load(int slot, const uint8_t* bytes, size_t size) override;
    void start(int slot) override;
    void suspend() override;
    void resume() override;
    void close() override;

private:
    bool opened = false;
    bool subsystemStarted = false;
    std::array<Mix_Chunk*, platform::kSoundSlots> chunks{};
};

}  // namespace desktop
