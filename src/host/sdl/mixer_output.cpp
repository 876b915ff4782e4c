// SPDX-License-Identifier: MIT
// SDL_mixer behind the platform's Audio module, on a thread of its own. Every SDL_mixer call is
// made on that thread; the game's thread only leaves requests under the lock and wakes it.
#include "host/sdl/mixer_output.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <new>
#include <vector>

#include "host/sdl/mixer_library.h"

namespace desktop {

struct MixerOutput::Shared {
    enum class Device { Opening, Open, Closed, Failed };

    std::mutex lock;
    std::condition_variable wake;
    std::condition_variable threadEnded;
    bool threadDone = false;  // the sound thread has left all its libraries' code
    Device device = Device::Opening;
    bool busy = true;  // the thread is opening or closing the device
    bool ended = false;
    bool suspended = false;
    std::array<std::vector<uint8_t>, platform::kSoundSlots> samples;
    std::array<bool, platform::kSoundSlots> changed{};  // a new sample waits to be decoded
    std::vector<int> starts;                            // slots to start, in order
};

namespace {

using Shared = MixerOutput::Shared;
using Clock = std::chrono::steady_clock;

// Without a sound card, ALSA's library writes a dozen lines of its own diagnostics to standard
// error while SDL probes it; the player gets our one line instead. The game's thread prints
// nothing while the device opens, so borrowing standard error is safe.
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

// Every output device this process has open, paused: no callback runs after this returns.
// SDL_mixer does not say which device it opened; there is only ever one.
void pauseAudioDevices() {
    for (SDL_AudioDeviceID id = 1; id <= 16; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) SDL_PauseAudioDevice(id, 1);
}

// The sound thread's own state: the library, the device and the decoded samples.
class SoundThread {
public:
    SoundThread(std::shared_ptr<Shared> state, int sampleRate)
        : shared(std::move(state)), rate(sampleRate) {}

    void run() {
        std::string error;
        bool ready = mixer.load(error) && openDevice(error);
        std::unique_lock<std::mutex> guard(shared->lock);
        shared->busy = false;
        if (!ready) {
            shared->device = Shared::Device::Failed;
            guard.unlock();
            std::fprintf(stderr, "morvane: no sound (%s); the game runs silent\n", error.c_str());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        shared->device = Shared::Device::Open;
        lastSound = Clock::now();
        serve(guard);
    }

private:
    // Takes the requests until the output ends; holds the lock only between requests.
    void serve(std::unique_lock<std::mutex>& guard) {
        for (;;) {
            if (shared->ended) {
                if (shared->device == Shared::Device::Open) pauseAudioDevices();
                // Paused, the device reads no sample any more.
                for (int slot = 0; slot < platform::kSoundSlots; ++slot) freeChunk(slot);
                return;
            }
            decodeChangedSamples(guard);
            if (!shared->starts.empty()) playStarts(guard);
            if (shared->suspended != paused) {
                paused = shared->suspended;
                // Only an open device has channels to pause; kQuietCloseMillis after the last
                // sound the mixer is unloaded, and reopening pauses what it starts.
                if (shared->device == Shared::Device::Open)
                    paused ? mixer.pause(-1) : mixer.resume(-1);
            }
            if (shared->device != Shared::Device::Open) {
                shared->wake.wait(guard);
            } else if (isQuiet()) {
                closeDevice(guard);
            } else {
                shared->wake.wait_for(guard, std::chrono::milliseconds(500));
            }
        }
    }

    bool isQuiet() {
        if (!paused && mixer.playing(-1) > 0) lastSound = Clock::now();
        return Clock::now() - lastSound > std::chrono::milliseconds(kQuietCloseMillis);
    }

    bool openDevice(std::string& error) {
        QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        // 16-bit samples first, then 8-bit ones, as the platform asks.
        if (mixer.openAudio(rate, AUDIO_S16SYS, 2, kMixBufferFrames) != 0 &&
            mixer.openAudio(rate, AUDIO_U8, 2, kMixBufferFrames) != 0) {
            error = SDL_GetError();
            return false;
        }
        mixer.allocateChannels(platform::kEffectChannels);
        mixer.volume(-1, kEffectVolume * MIX_MAX_VOLUME / 255);
        return true;
    }

    // kQuietCloseMillis after the last sound the device, the audio subsystem and the library go,
    // so that an idle game has no sound thread waking and no codec library in memory. The
    // samples are decoded again when the next effect opens everything anew.
    void closeDevice(std::unique_lock<std::mutex>& guard) {
        shared->device = Shared::Device::Closed;
        shared->busy = true;
        for (int slot = 0; slot < platform::kSoundSlots; ++slot)
            shared->changed[slot] = !shared->samples[slot].empty();
        guard.unlock();
        mixer.haltChannel(-1);
        for (int slot = 0; slot < platform::kSoundSlots; ++slot) freeChunk(slot);
        mixer.closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mixer.unload();
        guard.lock();
        shared->busy = false;
    }

    void reopenDevice(std::unique_lock<std::mutex>& guard) {
        shared->busy = true;
        guard.unlock();
        std::string error;
        const bool opened = mixer.load(error) && openDevice(error);
        if (opened && paused) mixer.pause(-1);
        guard.lock();
        shared->busy = false;
        shared->device = opened ? Shared::Device::Open : Shared::Device::Failed;
        if (!opened)
            std::fprintf(stderr, "morvane: the sound went (%s); the game runs silent\n",
                         error.c_str());
    }

    // Decoding takes a while, so it works on a copy with the lock let go: the game's thread
    // never waits for it.
    void decodeChangedSamples(std::unique_lock<std::mutex>& guard) {
        if (shared->device != Shared::Device::Open) return;
        for (int slot = 0; slot < platform::kSoundSlots; ++slot) {
            if (!shared->changed[slot]) continue;
            shared->changed[slot] = false;
            std::vector<uint8_t> sample = shared->samples[slot];
            guard.unlock();
            freeChunk(slot);
            SDL_RWops* memory =
                sample.empty() ? nullptr
                               : SDL_RWFromConstMem(sample.data(), static_cast<int>(sample.size()));
            chunks[slot] = memory ? mixer.loadWav(memory, 1) : nullptr;
            guard.lock();
        }
    }

    void playStarts(std::unique_lock<std::mutex>& guard) {
        if (shared->device == Shared::Device::Closed) {
            reopenDevice(guard);
            decodeChangedSamples(guard);
        }
        if (shared->device == Shared::Device::Open && !paused) {
            for (int slot : shared->starts)
                if (chunks[slot]) mixer.playChannelTimed(-1, chunks[slot], 0, -1);
            lastSound = Clock::now();
        }
        shared->starts.clear();
    }

    void freeChunk(int slot) {
        if (chunks[slot]) mixer.freeChunk(chunks[slot]);
        chunks[slot] = nullptr;
    }

    std::shared_ptr<Shared> shared;
    const int rate;
    MixerLibrary mixer;
    std::array<Mix_Chunk*, platform::kSoundSlots> chunks{};
    bool paused = false;
    Clock::time_point lastSound;
};

bool isSlot(int slot) { return slot >= 0 && slot < platform::kSoundSlots; }

struct ThreadStart {
    std::shared_ptr<Shared> shared;
    int rate;
};

int SDLCALL runSoundThread(void* data) {
    std::unique_ptr<ThreadStart> start(static_cast<ThreadStart*>(data));
    const std::shared_ptr<Shared> shared = start->shared;
    SoundThread(std::move(start->shared), start->rate).run();
    {
        std::lock_guard<std::mutex> guard(shared->lock);
        shared->threadDone = true;
    }
    shared->threadEnded.notify_all();
    return 0;
}

}  // namespace

MixerOutput::MixerOutput() = default;

MixerOutput::~MixerOutput() { close(); }

bool MixerOutput::open(int sampleRate, int) {
    if (shared) return true;
    shared = std::make_shared<Shared>();
    // An SDL thread, so that SDL frees what it keeps per thread when it ends; detached, so that
    // the end of the process never waits for it. It keeps the shared state alive while it runs.
    auto* start = new (std::nothrow) ThreadStart{shared, sampleRate};
    SDL_Thread* thread = start ? SDL_CreateThread(runSoundThread, "morvane-sound", start) : nullptr;
    if (!thread) {
        delete start;
        shared->device = Shared::Device::Failed;
        shared->threadDone = true;
        std::fprintf(stderr, "morvane: no sound (%s); the game runs silent\n", SDL_GetError());
        return true;
    }
    SDL_DetachThread(thread);
    return true;
}

bool MixerOutput::load(int slot, const uint8_t* bytes, size_t size) {
    if (!shared || !isSlot(slot) || bytes == nullptr || size == 0) return false;
    {
        std::lock_guard<std::mutex> guard(shared->lock);
        if (shared->device == Shared::Device::Failed) return false;
        shared->samples[slot].assign(bytes, bytes + size);
        shared->changed[slot] = true;
    }
    shared->wake.notify_one();
    return true;
}

void MixerOutput::start(int slot) {
    if (!shared || !isSlot(slot)) return;
    {
        std::lock_guard<std::mutex> guard(shared->lock);
        // Before the device first opens, and after it failed, effects are dropped.
        if (shared->device == Shared::Device::Opening || shared->device == Shared::Device::Failed)
            return;
        shared->starts.push_back(slot);
    }
    shared->wake.notify_one();
}

void MixerOutput::suspend() {
    if (!shared) return;
    {
        std::lock_guard<std::mutex> guard(shared->lock);
        shared->suspended = true;
    }
    shared->wake.notify_one();
}

void MixerOutput::resume() {
    if (!shared) return;
    {
        std::lock_guard<std::mutex> guard(shared->lock);
        shared->suspended = false;
    }
    shared->wake.notify_one();
}

void MixerOutput::close() {
    if (!shared) return;
    {
        std::lock_guard<std::mutex> guard(shared->lock);
        if (shared->ended) return;
        shared->ended = true;
        // An open device that the thread is not busy with is silenced here and now; otherwise
        // the thread silences it when it is done, or the process's end does.
        if (shared->device == Shared::Device::Open && !shared->busy) pauseAudioDevices();
    }
    shared->wake.notify_one();
}

bool MixerOutput::awaitThreadEnd(int millis) {
    if (!shared) return true;
    std::unique_lock<std::mutex> guard(shared->lock);
    return shared->threadEnded.wait_for(guard, std::chrono::milliseconds(millis),
                                        [this] { return shared->threadDone; });
}

}  // namespace desktop
