// SPDX-License-Identifier: MIT
// SDL_mixer, loaded when the sound starts rather than at exec: it and the codec libraries it
// pulls in cost the start several milliseconds and megabytes, and the window needs none of
// them. Only the functions the sound output calls.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace desktop {

struct MixerLibrary {
    // False, with the reason in `error`, when the library or one of its functions is missing.
    bool load(std::string& error);
    // Lets the library and the codec libraries it pulled in go; nothing of it may be in use.
    void unload();

    decltype(&::Mix_OpenAudio) openAudio = nullptr;
    decltype(&::Mix_CloseAudio) closeAudio = nullptr;
    decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&::Mix_Volume) volume = nullptr;
    decltype(&::Mix_LoadWAV_RW) loadWav = nullptr;
    decltype(&::Mix_FreeChunk) freeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&::Mix_Pause) pause = nullptr;
    decltype(&::Mix_Resume) resume = nullptr;
    decltype(&::Mix_HaltChannel) haltChannel = nullptr;
    decltype(&::Mix_Playing) playing = nullptr;

private:
    void* handle = nullptr;
};

}  // namespace desktop
