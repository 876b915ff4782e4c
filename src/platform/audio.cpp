// SPDX-License-Identifier: MIT
// The Audio module's rules (open with a fallback, one start per slot per frame, silence while
// closed or suspended), kept apart from whichever device plays the samples.
#include "platform/audio.h"

#include "platform/files.h"

namespace platform {

namespace {

bool isSlot(int slot) { return slot >= 0 && slot < kSoundSlots; }

// The whole file in memory; false when it is missing, unreadable, empty or too large.
bool readWholeFile(const char* path, std::vector<uint8_t>& bytes) {
    File file;
    if (!openFile(file, path)) return false;
    long size = fileSize(file);
    if (size <= 0 || static_cast<unsigned long>(size) > kMaxSoundFileSize) return false;
    bytes.resize(static_cast<size_t>(size));
    int wanted = static_cast<int>(size);
    bool complete = readFile(file, bytes.data(), wanted) == wanted;
    closeFile(file);
    return complete;
}

}  // namespace

bool openAudio(Audio& audio) {
    if (audio.open) return true;
    if (audio.output == nullptr) return false;
    audio.open = audio.output->open(kAudioRate, 16) || audio.output->open(kAudioRate, 8);
    if (audio.open && audio.suspended) audio.output->suspend();
    return audio.open;
}

bool loadSound(Audio& audio, int slot, const char* path) {
    if (!audio.open || !isSlot(slot)) return false;
    audio.samples[slot].clear();
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes)) return false;
    // The output may keep pointing into the block, so it is handed over only in its final place.
    audio.samples[slot] = std::move(bytes);
    std::vector<uint8_t>& sample = audio.samples[slot];
    if (!audio.output->load(slot, sample.data(), sample.size())) {
        sample.clear();
        return false;
    }
    return true;
}

void playSound(Audio& audio, int slot) {
    if (!audio.open || audio.suspended || !isSlot(slot)) return;
    if (audio.samples[slot].empty() || audio.startedThisFrame[slot]) return;
    audio.startedThisFrame[slot] = true;
    audio.output->start(slot);
}

void suspendAudio(Audio& audio) {
    if (audio.open && !audio.suspended) audio.output->suspend();
    audio.suspended = true;
}

void resumeAudio(Audio& audio) {
    if (audio.open && audio.suspended) audio.output->resume();
    audio.suspended = false;
}

void endAudioFrame(Audio& audio) {
    audio.startedThisFrame.fill(false);
    if (audio.output != nullptr) audio.output->endFrame();
}

void closeAudio(Audio& audio) {
    if (audio.open) audio.output->close();
    audio.open = false;
    for (std::vector<uint8_t>& sample : audio.samples) sample = {};
    audio.startedThisFrame.fill(false);
}

bool RecordingSoundOutput::open(int openRate, int openBits) {
    if (refuseOpen) return false;
    opened = true;
    rate = openRate;
    bits = openBits;
    return true;
}

bool RecordingSoundOutput::load(int slot, const uint8_t* bytes, size_t size) {
    if (!opened || !isSlot(slot) || bytes == nullptr || size == 0) return false;
    loadedSize[slot] = size;
    return true;
}

void RecordingSoundOutput::start(int slot) {
    if (!opened || !isSlot(slot) || currentFrame.count >= kSoundSlots) return;
    currentFrame.slots[currentFrame.count++] = slot;
    totalStarts[slot]++;
}

void RecordingSoundOutput::close() {
    opened = false;
    suspended = false;
    loadedSize.fill(0);
}

void RecordingSoundOutput::endFrame() {
    lastFrame = currentFrame;
    currentFrame = FrameStarts{};
}

}  // namespace platform
