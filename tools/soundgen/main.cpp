// SPDX-License-Identifier: MIT
// morvane-soundgen: writes the game's fourteen sound effects as WAV files (PCM, 16-bit,
// 44,100 Hz, mono): "1.wav" to "9.wav" for the digits, "10.wav" erase, "11.wav" undo,
// "12.wav" redo, "13.wav" pencil and "start.wav".
//
//   morvane-soundgen OUT_DIR
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "synth.h"

namespace {

// Turns the synthesised samples into WAV files, one per sound. main makes the output folder and
// then hands each sound to writeWav, which builds the whole file in memory with put16 and put32,
// low byte first as WAV requires, and writes it in one go.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

bool writeWav(const std::string& path, const soundgen::Samples& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> file;
    file.insert(file.end(), {'R', 'I', 'F', 'F'});
    // Counts everything after this field: 4 bytes of WAVE, 24 of the format chunk, 8 of the data
    // chunk's head and the samples. 1000 samples make 2000 data bytes, so 2036 is stored and the
    // file is 2044 bytes long.
    put32(file, 36 + dataBytes);
    file.insert(file.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(file, 16);
    put16(file, 1);  // PCM
    put16(file, 1);  // mono
    put32(file, soundgen::kSampleRate);
    // Bytes per second, followed by bytes per sample frame and bits per sample; all three must
    // change together with the sample format.
    put32(file, soundgen::kSampleRate * 2);
    put16(file, 2);
    put16(file, 16);
    file.insert(file.end(), {'d', 'a', 't', 'a'});
    put32(file, dataBytes);
    for (double v : samples) {
        // Clamping first keeps an overloud sample from wrapping round to the opposite sign. Full
        // scale is symmetric: 1.0 gives 32767 and -1.0 gives -32767, stored as the bytes 01 80.
        const long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767);
        put16(file, static_cast<uint32_t>(static_cast<int16_t>(s)) & 0xFFFF);
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f && std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // Buffered data may reach the disk only on closing, so a failure here counts as a failed
    // write.
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: morvane-soundgen OUT_DIR\n");
        return 2;
    }
    const std::string out = argv[1];
    std::error_code error;
    // A folder that already exists is no error.
    std::filesystem::create_directories(out, error);
    if (error) {
        std::fprintf(stderr, "soundgen: cannot make the folder %s\n", out.c_str());
        return 1;
    }
    // After the first failure the && skips both synthesis and writing of the remaining sounds;
    // files already written stay in place.
    bool ok = true;
    for (int digit = 1; digit <= 9; ++digit)
        ok = ok && writeWav(out + "/" + std::to_string(digit) + ".wav", soundgen::digitTone(digit));
    ok = ok && writeWav(out + "/10.wav", soundgen::eraseSound()) &&
         writeWav(out + "/11.wav", soundgen::undoSound()) &&
         writeWav(out + "/12.wav", soundgen::redoSound()) &&
         writeWav(out + "/13.wav", soundgen::pencilSound()) &&
         writeWav(out + "/start.wav", soundgen::startSound());
    return ok ? 0 : 1;
}
