// SPDX-License-Identifier: MIT
// A session recorded as it goes, as a script of the headless host: every step of the frame loop
// with its time, every input it took and every puzzle brought in. Its header carries the start
// tick and the save files the session started from, so that a replay into a new folder starts
// where the session did and ends in byte-identical files.
//
// Header lines come before the first command; to anything else they are comments:
//   #tick N              the tickCount before the first frame (as --tick N)
//   #file NAME BASE64    a save file as it was at the start (gameconfig.sav, gamestate.sav,
//                        gamestate1.sav .. gamestate10.sav), its bytes in base64
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop_observer.h"
#include "play/puzzle_text.h"

namespace headless {

// At 30 frames a second a recording grows by about 9 bytes a frame (4 hours: about 4.3 MB);
// it stops at this size, so that nothing can fill the disk.
inline constexpr long kMaxRecordingBytes = 10000000;

struct StartFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

struct RecordingHeader {
    bool hasTick = false;
    uint32_t tick = 0;
    std::vector<StartFile> files;
};

// Reads a header line into `header`. `isHeader` is false for any other line (nothing else
// happens); a header line that is wrong gives false with the reason in `error`.
bool parseHeaderLine(std::string_view text, RecordingHeader& header, bool& isHeader,
                     std::string& error);

// Writes the header's files into the data folder, which must hold none of the game's save
// files: a replay starts only from the files the session started from. False with the reason.
bool restoreStartFiles(const RecordingHeader& header, std::string& error);

class SessionRecorder final : public platform::LoopObserver {
public:
    SessionRecorder() = default;
    ~SessionRecorder() override { close(); }

    // Creates the file and writes the header: how to replay it, `startTick`, and the game's save
    // files as the data folder holds them now (the folders must be set up). False with the
    // reason when the file cannot be written.
    bool open(const std::string& path, uint32_t startTick, std::string& error);
    // The length of the frames a replaying host runs unless told otherwise (HeadlessHost::
    // frameLength); steps of another length get a `clock` line. 33 until set.
    void setPlainFrameMillis(uint32_t millis) { plainMillis = millis; }
    // The frame loop's steps and input.
    void took(const platform::LoopEvent& event) override;
    // A puzzle handed to the game; null for a text that held none.
    void noteImport(const play::Givens* givens);
    // The frames not yet written: the file is up to date while the game waits.
    void flush();
    // The frames not yet written, then the file closed. Also done by the destructor.
    void close();

    bool isOpen() const { return file != nullptr; }

    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

private:
    void writeFrames();
    void writePassedTime();
    void writeLine(const std::string& line);

    std::FILE* file = nullptr;
    std::string filePath;
    long written = 0;
    // Steps of one length with nothing between them go out as one `frames` line, at the latest
    // after a second's worth, so a crash loses at most that much of time passing.
    uint32_t runMillis = 0;
    int32_t runFrames = 0;
    uint32_t plainMillis = 33;
    // Time let pass without a frame and not yet written. Passing time and then stepping by 0
    // is the same to the game as stepping by the whole time, so it joins the next step; only
    // time that passes before something else is written as `pass`.
    uint64_t passedMillis = 0;
};

}  // namespace headless
