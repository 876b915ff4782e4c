// SPDX-License-Identifier: MIT
// The sound effects are WAV files the audio layer plays: PCM, 16-bit, 44,100 Hz, mono, short,
// never clipping; and the digits rise in pitch from 1 to 9.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game_folder.h"

namespace {

struct Wav {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<int16_t> samples;
};

uint32_t get(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return v;
}

// Walks the RIFF chunks; false when the file is not a complete WAVE with fmt and data.
bool parseWav(const std::vector<uint8_t>& b, Wav& wav) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = get(b, at + 4, 4);
        if (at + 8 + size > b.size()) return false;
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16) {
            wav.format = get(b, at + 8, 2);
            wav.channels = get(b, at + 10, 2);
            wav.rate = get(b, at + 12, 4);
            wav.bits = get(b, at + 22, 2);
            haveFormat = true;
        } else if (std::memcmp(&b[at], "data", 4) == 0) {
            for (uint32_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<int16_t>(get(b, at + 8 + i, 2)));
            return haveFormat;
        }
        at += 8 + size + (size & 1);
    }
    return false;
}

const char* const kSounds[] = {"1.wav",  "2.wav",  "3.wav",  "4.wav",    "5.wav",
                               "6.wav",  "7.wav",  "8.wav",  "9.wav",    "10.wav",
                               "11.wav", "12.wav", "13.wav", "start.wav"};

Wav load(const char* name) {
    Wav wav;
    EXPECT_TRUE(parseWav(assets::readGameFile(std::string("sounds/") + name), wav)) << name;
    return wav;
}

TEST(Sounds, PcmSixteenBitMonoShortAndUnclipped) {
    for (const char* name : kSounds) {
        SCOPED_TRACE(name);
        const Wav wav = load(name);
        EXPECT_EQ(wav.format, 1);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.rate, 44100);
        EXPECT_EQ(wav.bits, 16);
        ASSERT_FALSE(wav.samples.empty());
        EXPECT_LT(wav.samples.size(), 44100u / 2);
        int peak = 0;
        for (int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 1000);   // audible
        EXPECT_LT(peak, 32767);  // never at full scale
    }
}

// Rising zero crossings over the first tenth of a second: the fundamental dominates there.
int crossings(const Wav& wav) {
    int count = 0;
    for (size_t i = 1; i < std::min<size_t>(wav.samples.size(), 4410); ++i)
        count += (wav.samples[i - 1] < 0) && (wav.samples[i] >= 0);
    return count;
}

TEST(Sounds, DigitsRiseInPitch) {
    int previous = 0;
    for (int digit = 1; digit <= 9; ++digit) {
        const int now = crossings(load(kSounds[digit - 1]));
        EXPECT_GT(now, previous) << "digit " << digit;
        previous = now;
    }
}

TEST(Sounds, EachEffectSoundsDifferent) {
    for (size_t i = 0; i < std::size(kSounds); ++i)
        for (size_t j = i + 1; j < std::size(kSounds); ++j)
            EXPECT_NE(load(kSounds[i]).samples, load(kSounds[j]).samples)
                << kSounds[i] << " and " << kSounds[j];
}

}  // namespace
