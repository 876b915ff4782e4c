// SDL_mixer behind the platform's Audio module.
#include "host/sdl/mixer_output.h"

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace desktop {
namespace {

// Without a sound card, ALSA's library writes a dozen lines of its own diagnostics to standard
// error while SDL probes it; the player gets our one line instead.
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        ::close(saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved = -1;
};

}  // namespace

bool MixerOutput::open(int rate, int bits) {
    if (opened) return true;
    bool deviceOpen = false;
    {
        QuietStandardError quiet;
        if (!subsystemStarted) subsystemStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        const Uint16 format = bits == 8 ? AUDIO_U8 : AUDIO_S16SYS;
        deviceOpen = subsystemStarted && Mix_OpenAudio(rate, format, 2, kMixBufferFrames) == 0;
    }
    if (deviceOpen) {
        Mix_AllocateChannels(platform::kEffectChannels);
        Mix_Volume(-1, kEffectVolume * MIX_MAX_VOLUME / 255);
        opened = true;
        return true;
    }
    // The platform asks for 16-bit samples first, then for 8-bit ones: this was the last try.
    if (bits == 8)
        std::fprintf(stderr, "morvane: no sound (%s); the game runs silent\n", SDL_GetError());
    return false;
}

bool MixerOutput::load(int slot, const uint8_t* bytes, size_t size) {
    if (!opened || slot < 0 || slot >= platform::kSoundSlots) return false;
    if (chunks[slot]) Mix_FreeChunk(chunks[slot]);
    SDL_RWops* memory = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    chunks[slot] = memory ? Mix_LoadWAV_RW(memory, 1) : nullptr;
    return chunks[slot] != nullptr;
}

void MixerOutput::start(int slot) {
    if (opened && slot >= 0 && slot < platform::kSoundSlots && chunks[slot])
        Mix_PlayChannel(-1, chunks[slot], 0);
}

void MixerOutput::suspend() {
    if (opened) Mix_Pause(-1);
}

void MixerOutput::resume() {
    if (opened) Mix_Resume(-1);
}

void MixerOutput::close() {
    if (opened) {
        Mix_HaltChannel(-1);
        for (Mix_Chunk*& chunk : chunks) {
            if (chunk) Mix_FreeChunk(chunk);
            chunk = nullptr;
        }
        Mix_CloseAudio();
        opened = false;
    }
    if (subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted = false;
    }
}

}  // namespace desktop
