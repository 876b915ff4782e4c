// SPDX-License-Identifier: MIT
// Finding SDL_mixer and its functions at run time.
#include "host/sdl/mixer_library.h"

#include <SDL.h>
#include <dlfcn.h>

namespace desktop {
namespace {

// The soname of SDL_mixer 2 on every distribution that ships it.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

template <typename Function>
bool find(void* handle, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(handle, name));
    if (!function) error = std::string(kMixerLibrary) + " has no " + name;
    return function != nullptr;
}

// Libraries SDL_mixer pulls in that allocate when they are loaded and never free: kept once
// loaded, they do it once instead of at every return of the sound. (libgomp comes with the
// MIDI codec.)
bool keepLeakyLibraries() {
    for (const char* name : {"libgomp.so.1"}) {
        void* kept = dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
        (void)kept;  // never closed
    }
    return true;
}

}  // namespace

bool MixerLibrary::load(std::string& error) {
    if (!handle) handle = SDL_LoadObject(kMixerLibrary);
    if (!handle) {
        error = SDL_GetError();
        return false;
    }
    static const bool leakyLibrariesKept = keepLeakyLibraries();  // once, for the process
    (void)leakyLibrariesKept;
    return find(handle, "Mix_OpenAudio", openAudio, error) &&
           find(handle, "Mix_CloseAudio", closeAudio, error) &&
           find(handle, "Mix_AllocateChannels", allocateChannels, error) &&
           find(handle, "Mix_Volume", volume, error) &&
           find(handle, "Mix_LoadWAV_RW", loadWav, error) &&
           find(handle, "Mix_FreeChunk", freeChunk, error) &&
           find(handle, "Mix_PlayChannelTimed", playChannelTimed, error) &&
           find(handle, "Mix_Pause", pause, error) && find(handle, "Mix_Resume", resume, error) &&
           find(handle, "Mix_HaltChannel", haltChannel, error) &&
           find(handle, "Mix_Playing", playing, error);
}

void MixerLibrary::unload() {
    if (handle) SDL_UnloadObject(handle);
    *this = MixerLibrary{};
}

}  // namespace desktop
