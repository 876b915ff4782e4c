// SPDX-License-Identifier: MIT
// Filling the sound slots once, in the Loading phase.
#include "app/sound_slots.h"

namespace app {

void loadSoundSlots(platform::Audio& audio) {
    if (!platform::openAudio(audio)) return;
    for (int slot = 0; slot < platform::kSoundSlots; ++slot)
        platform::loadSound(audio, slot, soundFiles[slot]);
}

}  // namespace app
