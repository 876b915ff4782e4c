// SPDX-License-Identifier: MIT
// Sound synthesis. Everything is computed from fixed formulas: every build writes the same
// files.
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace soundgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kAttackSeconds = 0.004;
constexpr double kReleaseSeconds = 0.03;

struct Partial {
    double ratio;  // of the fundamental
    double amplitude;
    double decay;  // seconds for the amplitude to fall to 1/e
};

// A wooden bar's partials: the fundamental rings longest, the upper ones give the knock.
constexpr Partial kMallet[] = {{1.0, 1.0, 0.26}, {3.93, 0.22, 0.055}, {9.8, 0.05, 0.018}};

int sampleCount(double seconds) { return static_cast<int>(seconds * kSampleRate); }

// A raised-cosine attack and release, so no sound starts or ends with a click.
double envelopeEdges(int i, int count) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double left = static_cast<double>(count - i) / kSampleRate;
    double gain = 1;
    if (t < kAttackSeconds) gain *= 0.5 - 0.5 * std::cos(M_PI * t / kAttackSeconds);
    if (left < kReleaseSeconds) gain *= 0.5 - 0.5 * std::cos(M_PI * left / kReleaseSeconds);
    return gain;
}

// Adds one mallet note of `frequency` starting at `start` seconds into samples.
void addMallet(Samples& samples, double frequency, double start, double gain) {
    const int first = sampleCount(start);
    for (int i = first; i < static_cast<int>(samples.size()); ++i) {
        const double t = static_cast<double>(i - first) / kSampleRate;
        const double attack =
            t < kAttackSeconds ? 0.5 - 0.5 * std::cos(M_PI * t / kAttackSeconds) : 1.0;
        double v = 0;
        for (const Partial& p : kMallet)
            v += p.amplitude * std::exp(-t / p.decay) * std::sin(kTwoPi * frequency * p.ratio * t);
        samples[i] += gain * attack * v;
    }
}

void applyEdges(Samples& samples) {
    const int count = static_cast<int>(samples.size());
    for (int i = 0; i < count; ++i) samples[i] *= envelopeEdges(i, count);
}

double noteFrequency(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

}  // namespace

Samples digitTone(int digit) {
    // Semitones of C5, D5, E5, F5, G5, A5, B5, C6, D6 above A4.
    static const int kScale[9] = {3, 5, 7, 8, 10, 12, 14, 15, 17};
    Samples samples(sampleCount(0.42), 0.0);
    addMallet(samples, noteFrequency(kScale[std::clamp(digit, 1, 9) - 1]), 0, 1);
    applyEdges(samples);
    normalize(samples, 0.5);
    return samples;
}

Samples eraseSound() {
    Samples samples(sampleCount(0.16), 0.0);
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double frequency = 300 + 700 * std::exp(-t / 0.04);
        phase += kTwoPi * frequency / kSampleRate;
        samples[i] = std::exp(-t / 0.05) * (std::sin(phase) + 0.3 * std::sin(2 * phase));
    }
    applyEdges(samples);
    normalize(samples, 0.45);
    return samples;
}

// Two quick mallet notes, the second a little louder: undo steps down, redo steps back up.
Samples twoNoteSound(int firstNote, int secondNote) {
    Samples samples(sampleCount(0.32), 0.0);
    addMallet(samples, noteFrequency(firstNote), 0, 0.8);
    addMallet(samples, noteFrequency(secondNote), 0.085, 1);
    applyEdges(samples);
    normalize(samples, 0.45);
    return samples;
}

Samples undoSound() { return twoNoteSound(10, 5); }  // G5, then D5
Samples redoSound() { return twoNoteSound(5, 10); }  // D5, then G5

Samples pencilSound() {
    Samples samples(sampleCount(0.09), 0.0);
    uint32_t noise = 12345;
    double filtered = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        noise = noise * 1664525u + 1013904223u;
        const double white = static_cast<double>(noise >> 8) / (1 << 24) * 2 - 1;
        filtered += 0.35 * (white - filtered);  // a gentle low-pass takes the hiss off
        const double tick = std::sin(kTwoPi * 1900 * t) + 0.4 * std::sin(kTwoPi * 3150 * t);
        samples[i] = std::exp(-t / 0.012) * (0.8 * tick + 0.6 * filtered);
    }
    applyEdges(samples);
    normalize(samples, 0.4);
    return samples;
}

Samples startSound() {
    Samples samples(sampleCount(0.48), 0.0);
    const int notes[4] = {3, 7, 10, 15};  // C5, E5, G5, C6
    for (int i = 0; i < 4; ++i)
        addMallet(samples, noteFrequency(notes[i]), 0.065 * i, 0.7 + 0.1 * i);
    applyEdges(samples);
    normalize(samples, 0.55);
    return samples;
}

void normalize(Samples& samples, double peak) {
    double loudest = 0;
    for (double v : samples) loudest = std::max(loudest, std::fabs(v));
    if (loudest <= 0) return;
    for (double& v : samples) v *= peak / loudest;
}

}  // namespace soundgen
