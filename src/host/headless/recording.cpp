// SPDX-License-Identifier: MIT
// Writing a session down as a script, and bringing back the files it started from.
#include "host/headless/recording.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "host/headless/base64.h"
#include "host/headless/host.h"
#include "platform/files.h"
#include "platform/key_names.h"
#include "play/saved_games.h"

namespace headless {

namespace {

// Frames of one length written as one line at most this many at a time.
constexpr int32_t kFramesPerLine = 30;
// A save file is 2,297 bytes at most; a longer one is damaged whatever it holds, and its first
// bytes are damaged just the same, so a header line stays short.
constexpr int kMaxStartFileBytes = 3000;

// The save files of the game, in the order the header lists them.
std::vector<std::string> saveFileNames() {
    std::vector<std::string> names = {"gameconfig.sav"};
    // The bound is inclusive, because slot 0 has a file too: the loop adds kSlotCount + 1 names.
    for (int slot = 0; slot <= play::kSlotCount; ++slot) {
        char name[play::kSlotNameSize];
        names.push_back(play::slotFileName(slot, name));
    }
    return names;
}

// Only an exact name from the list passes, so a `#file` line cannot make restoreStartFiles write
// to a name it has not checked for first.
bool isSaveFileName(std::string_view name) {
    for (const std::string& known : saveFileNames())
        if (known == name) return true;
    return false;
}

bool readStartFile(const std::string& name, std::vector<uint8_t>& bytes) {
    platform::File file;
    if (!platform::openFile(file, name.c_str())) return false;
    bytes.resize(kMaxStartFileBytes);
    int count = platform::readFile(file, bytes.data(), kMaxStartFileBytes);
    // A negative count becomes 0 before the cast, which would otherwise turn it into an enormous
    // size.
    bytes.resize(static_cast<size_t>(count < 0 ? 0 : count));
    platform::closeFile(file);
    return true;
}

// The words are views into `text` and live no longer than it does. Unlike splitWords in
// script.cpp, this gives '#' no meaning, since header lines begin with one.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
        if (i > start) found.push_back(text.substr(start, i - start));
    }
    return found;
}

std::string keyLine(const char* command, int64_t code) {
    const char* name = platform::keyNameOf(static_cast<int32_t>(code));
    return std::string(command) + " " + (name ? std::string(name) : std::to_string(code));
}

// A space or a control character would be lost between words, so it goes out as its code: 32 gives
// "char 0x20".
std::string charLine(int64_t character) {
    if (character > 32 && character < 127) return "char " + std::string(1, char(character));
    // Exactly enough for the longest result: 7 characters of "char 0x", 16 hex digits and the
    // ending null.
    char code[24];
    std::snprintf(code, sizeof code, "char 0x%llX", static_cast<unsigned long long>(character));
    return code;
}

std::string penLine(const char* what, const platform::LoopEvent& event) {
    return std::string("pen ") + what + " " + std::to_string(event.x) + " " +
           std::to_string(event.y);
}

}  // namespace

bool parseHeaderLine(std::string_view text, RecordingHeader& header, bool& isHeader,
                     std::string& error) {
    std::vector<std::string_view> parts = words(text);
    // The whole first word is compared, so "# tick 5" is a plain comment.
    isHeader = !parts.empty() && (parts[0] == "#tick" || parts[0] == "#file");
    if (!isHeader) return true;
    if (parts[0] == "#tick") {
        const char* end = parts.size() == 2 ? parts[1].data() + parts[1].size() : nullptr;
        if (end) {
            auto [stop, status] = std::from_chars(parts[1].data(), end, header.tick);
            // from_chars stops at the first character that is no digit, so "12x" fails `stop ==
            // end`. For an unsigned number it takes no minus sign, and 4294967296 is out of range.
            header.hasTick = status == std::errc() && stop == end;
        }
        if (header.hasTick) return true;
        error = "expected '#tick N', N from 0 to 4294967295";
        return false;
    }
    StartFile file;
    // The word count must be tested first, as the later tests read parts[1] and parts[2]. The size
    // limit is the one readStartFile cuts at.
    if (parts.size() != 3 || !isSaveFileName(parts[1]) || !decodeBase64(parts[2], file.bytes) ||
        file.bytes.size() > kMaxStartFileBytes) {
        error = "expected '#file NAME BASE64' with one of the game's save files as NAME";
        return false;
    }
    file.name = std::string(parts[1]);
    header.files.push_back(file);
    return true;
}

bool restoreStartFiles(const RecordingHeader& header, std::string& error) {
    // Every known name is checked, not just those in the header, and before anything is written,
    // so a refusal leaves the folder as it was.
    for (const std::string& name : saveFileNames()) {
        if (platform::fileExists(name.c_str())) {
            error = "the recording replays into a new folder, but this one holds " + name;
            return false;
        }
    }
    for (const StartFile& start : header.files) {
        platform::File file;
        int size = static_cast<int>(start.bytes.size());
        if (!platform::createFile(file, start.name.c_str()) ||
            platform::writeFile(file, start.bytes.data(), size) != size ||
            !platform::closeFile(file)) {
            error = "cannot write " + start.name + " into the data folder";
            return false;
        }
    }
    return true;
}

bool SessionRecorder::open(const std::string& path, uint32_t startTick, std::string& error) {
    // A recording still open gets its pending frames and time while `file` still points to it.
    close();
    file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write the recording '" + path + "': " + std::strerror(errno);
        return false;
    }
    // Both are set before the first writeLine, which counts against `written` and names `filePath`
    // in its messages.
    filePath = path;
    written = 0;
    writeLine("# A morvane session, recorded as a script of the headless host. To replay it:");
    writeLine("#   morvane --headless --data-dir NEW-FOLDER --script THIS-FILE");
    writeLine("#tick " + std::to_string(startTick));
    // runScript opens the recorder before it starts the host, so these are the files as the game
    // will find them.
    for (const std::string& name : saveFileNames()) {
        std::vector<uint8_t> bytes;
        if (readStartFile(name, bytes))
            writeLine("#file " + name + " " + encodeBase64(bytes.data(), bytes.size()));
    }
    // writeLine sets `file` to null when it fails, so this one test covers all the header lines.
    if (file && std::fflush(file) == 0) return true;
    error = "cannot write the recording '" + path + "'";
    close();
    return false;
}

// Steps are counted and passed time is summed; any other event first writes out both, so the
// script keeps the order of events. With a plain length of 33, steps of 33, 33 and 50 and then a
// key give "frames 2", "clock 50", "frames 1" and the key line.
void SessionRecorder::took(const platform::LoopEvent& event) {
    using Kind = platform::LoopEvent::Kind;
    if (!file) return;
    if (event.kind == Kind::PassTime) {
        // The sum must stay within what a `pass` or `clock` line can hold. With 4294967290
        // pending, another 10 writes "pass 4294967290" and leaves 10. Frames go first because they
        // came before that time.
        if (passedMillis + static_cast<uint64_t>(event.value) > UINT32_MAX) {
            writeFrames();
            writePassedTime();
        }
        passedMillis += static_cast<uint64_t>(event.value);
        return;
    }
    if (event.kind == Kind::Step) {
        if (passedMillis + static_cast<uint64_t>(event.value) > UINT32_MAX) {
            writeFrames();
            writePassedTime();
        }
        uint32_t millis = static_cast<uint32_t>(passedMillis + static_cast<uint64_t>(event.value));
        passedMillis = 0;
        // This comes before runMillis changes, because writeFrames needs the length of the old
        // run.
        if (runFrames > 0 && millis != runMillis) writeFrames();
        runMillis = millis;
        if (++runFrames >= kFramesPerLine) writeFrames();
        return;
    }
    // Frames before time: passed time still pending here came after the last counted step, or it
    // would have joined that step.
    writeFrames();
    writePassedTime();
    switch (event.kind) {
    case Kind::Suspend: writeLine("focus lost"); break;
    case Kind::Resume: writeLine("focus gained"); break;
    case Kind::KeyPress: writeLine(keyLine("key", event.value)); break;
    case Kind::KeyRepeat: writeLine(keyLine("repeat", event.value)); break;
    case Kind::KeyRelease: writeLine(keyLine("release", event.value)); break;
    case Kind::Char: writeLine(charLine(event.value)); break;
    case Kind::Wheel: {
        // A script line turns at most 1000 steps; the queue adds them up the same.
        int64_t steps = event.value;
        // 2500 becomes 1000, 1000 and 500; -1200 becomes -1000 and -200. A value of 0 writes no
        // line.
        while (steps != 0) {
            int64_t part = steps > 1000 ? 1000 : steps < -1000 ? -1000 : steps;
            writeLine("wheel " + std::to_string(part));
            steps -= part;
        }
        break;
    }
    case Kind::PenDown: writeLine(penLine("down", event)); break;
    case Kind::PenMove: writeLine(penLine("move", event)); break;
    case Kind::PenUp: writeLine(penLine("up", event)); break;
    case Kind::PenDoubleTap: writeLine(penLine("double", event)); break;
    case Kind::DisplayChanged: writeLine("display changed"); break;
    case Kind::Step:
    case Kind::PassTime: break;
    }
    // Input reaches the file at once and does not wait for the next frames. `file` is tested again
    // because writeLine may have closed it.
    if (file) std::fflush(file);
}

// The runner calls this before it hands the puzzle to the game, so the line stands ahead of the
// frames that follow the import.
void SessionRecorder::noteImport(const play::Givens* givens) {
    if (!file) return;
    writeFrames();
    writePassedTime();
    writeLine("import " + (givens ? play::givensLine(*givens) : std::string("unreadable")));
    if (file) std::fflush(file);
}

// Passed time stays pending, so it can still join the next step.
void SessionRecorder::flush() { writeFrames(); }

void SessionRecorder::writeFrames() {
    if (runFrames == 0) return;
    // The runner drops a `clock` after one `frames` line, so each run of another length needs its
    // own: 45 steps of 50 ms give "clock 50", "frames 30", "clock 50", "frames 15".
    if (runMillis != plainMillis) writeLine("clock " + std::to_string(runMillis));
    writeLine("frames " + std::to_string(runFrames));
    runFrames = 0;
    if (file) std::fflush(file);
}

void SessionRecorder::writePassedTime() {
    if (passedMillis == 0) return;
    writeLine("pass " + std::to_string(passedMillis));
    passedMillis = 0;
}

void SessionRecorder::writeLine(const std::string& line) {
    if (!file) return;
    // The last line says why the recording ends there; it always fits.
    constexpr long kRoomForTheEnd = 200;
    long size = static_cast<long>(line.size()) + 1;
    // The size includes the line break. Lines may fill the file up to 9,999,800 bytes; the first
    // that would go past that ends the recording.
    if (written + size > kMaxRecordingBytes - kRoomForTheEnd) {
        std::fputs("# The recording stops here: it has reached its limit of 10 MB.\n", file);
        std::fprintf(stderr, "morvane: the recording '%s' has reached 10 MB and stops there\n",
                     filePath.c_str());
        std::fclose(file);
        // A null `file` turns the later calls into no-ops, so the session itself goes on
        // unrecorded.
        file = nullptr;
        return;
    }
    written += size;
    if (std::fputs(line.c_str(), file) < 0 || std::fputc('\n', file) == EOF) {
        std::fprintf(stderr, "morvane: cannot write the recording '%s'; it stops here\n",
                     filePath.c_str());
        std::fclose(file);
        file = nullptr;
    }
}

void SessionRecorder::close() {
    if (!file) return;
    writeFrames();
    writePassedTime();
    // Writing the pending lines may already have closed the file. A second close(), as from the
    // destructor after runScript's own, returns at the top.
    if (file && std::fclose(file) != 0)
        std::fprintf(stderr, "morvane: cannot finish the recording '%s'\n", filePath.c_str());
    file = nullptr;
}

}  // namespace headless
