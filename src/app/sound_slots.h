// SPDX-License-Identifier: MIT
// The fourteen sound slots and the files they are filled from, relative to the game folder.
// Slots 0..8 are the digits 1..9; 9 erase, 10 undo, 11 redo, 12 pencil mode, 13 start.
#pragma once

#include "platform/audio.h"

namespace app {

inline constexpr const char* soundFiles[platform::kSoundSlots] = {
    "sounds/1.wav",  "sounds/2.wav",  "sounds/3.wav",  "sounds/4.wav",     "sounds/5.wav",
    "sounds/6.wav",  "sounds/7.wav",  "sounds/8.wav",  "sounds/9.wav",     "sounds/10.wav",
    "sounds/11.wav", "sounds/12.wav", "sounds/13.wav", "sounds/start.wav",
};

// Opens the sound output and, only when it is open, fills the slots in slot order. A file that
// cannot be loaded leaves its slot empty; without an output every slot stays empty.
void loadSoundSlots(platform::Audio& audio);

}  // namespace app
