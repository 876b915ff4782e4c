// SPDX-License-Identifier: MIT
// The sound slots the play operations start, and the one place that honours the sound option.
#pragma once

#include "platform/audio.h"
#include "play/game_state.h"

namespace play {

// Slots 0..8 are the digits 1..9 (placing one or toggling its mark).
constexpr int kSoundErase = 9;
constexpr int kSoundUndo = 10;
constexpr int kSoundRedo = 11;
constexpr int kSoundPencil = 12;  // switching pencilMode; started by the callers
constexpr int kSoundStart = 13;   // "sounds/start.wav": after loading, and each new game

inline void playEffect(const GameState& game, platform::Audio& audio, int slot) {
    if (game.soundOn == 1) platform::playSound(audio, slot);
}

}  // namespace play
