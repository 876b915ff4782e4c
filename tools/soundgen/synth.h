// SPDX-License-Identifier: MIT
// The game's sound effects, synthesised: soft mallet notes (sine partials with exponential
// decay and a gentle attack) and a few glides and clicks, as mono samples from -1 to 1.
#pragma once

#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

using Samples = std::vector<double>;

// The tone of digit d (1 to 9): the C major scale from C5 up to D6.
Samples digitTone(int digit);
Samples eraseSound();   // a short downward glide
Samples undoSound();    // two notes stepping down
Samples redoSound();    // the same two notes stepping up
Samples pencilSound();  // a light tick, like a pencil tapped on paper
Samples startSound();   // a rising arpeggio

// Scales the samples so the loudest one reaches `peak` (below 1, so nothing clips).
void normalize(Samples& samples, double peak);

}  // namespace soundgen
