// SPDX-License-Identifier: MIT
// Writing a session down as a script, and bringing back the files it started from.
#include "host/session/recording.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "host/session/base64.h"
#include "host/session/script_words.h"
#include "host/session/record_target.h"
#include "platform/files.h"
#include "platform/key_names.h"
#include "play/config.h"
#include "play/saved_games.h"

namespace headless {

namespace {

// Frames of one length written as one line at most this many at a time.
constexpr int32_t kFramesPerLine = 30;
// A longer save file is damaged whatever it holds, and its first bytes are damaged just the
// same, so a header line stays short.
constexpr int kMaxStartFileBytes = 3000;
// readStartFile cuts a file at this limit and parseHeaderLine refuses a longer one, so the game's
// own files must fit or they could not come back whole.
static_assert(play::kGameFileSize <= kMaxStartFileBytes &&
              play::kConfigFileSize <= kMaxStartFileBytes);

// The save files of the game, in the order the header lists them.
std::vector<std::string> saveFileNames() {
    std::vector<std::string> names = {"gameconfig.sav"};
    // The bound is inclusive: slots 0 to kSlotCount each get a name.
    for (int slot = 0; slot <= play::kSlotCount; ++slot) {
        char name[play::kSlotNameSize];
        names.push_back(play::slotFileName(slot, name));
    }
    return names;
}

// Keeps a #file line to the names of the game's saves; restoreStartFiles creates files under these
// names without checking them again.
bool isSaveFileName(std::string_view name) {
    for (const std::string& known : saveFileNames())
        if (known == name) return true;
    return false;
}

// False means the file did not open, and the recorder then leaves it out of the header. The buffer
// starts at the limit and shrinks to what was read, so a longer file is cut to its first 3000
// bytes.
bool readStartFile(const std::string& name, std::vector<uint8_t>& bytes) {
    platform::File file;
    if (!platform::openFile(file, name.c_str())) return false;
    bytes.resize(kMaxStartFileBytes);
    int count = platform::readFile(file, bytes.data(), kMaxStartFileBytes);
    bytes.resize(static_cast<size_t>(count < 0 ? 0 : count));
    platform::closeFile(file);
    return true;
}

// Splits at runs of spaces, tabs and carriage returns, so a line ending in CR parses the same. The
// views point into text and must not outlive it.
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

// The word of an input line and its second word, where it has one.
std::string inputWords(const session::InputWord& input) {
    return input.second ? std::string(input.word) + " " + input.second : std::string(input.word);
}

std::string keyText(int64_t code) {
    const char* name = platform::keyNameOf(static_cast<int32_t>(code));
    return name ? std::string(name) : std::to_string(code);
}

std::string charText(int64_t character) {
    // Codes 33 to 126 stand for themselves. A space becomes 0x20, as a bare one would be lost
    // among the blanks of the line.
    if (character > 32 && character < 127) return std::string(1, char(character));
    char code[24];
    std::snprintf(code, sizeof code, "0x%llX", static_cast<unsigned long long>(character));
    return code;
}

}  // namespace

// A line that is no header returns true with isHeader false; false is kept for a malformed header
// line. The header gathers over calls: each good #file line adds an entry, and a later #tick
// replaces the number of an earlier one.
bool parseHeaderLine(std::string_view text, RecordingHeader& header, bool& isHeader,
                     std::string& error) {
    std::vector<std::string_view> parts = words(text);
    isHeader = !parts.empty() && (parts[0] == "#tick" || parts[0] == "#file");
    if (!isHeader) return true;
    if (parts[0] == "#tick") {
        const char* end = parts.size() == 2 ? parts[1].data() + parts[1].size() : nullptr;
        if (end) {
            auto [stop, status] = std::from_chars(parts[1].data(), end, header.tick);
            // The whole word must be the number: "12x" yields 12 but stops before the end and is
            // refused.
            header.hasTick = status == std::errc() && stop == end;
        }
        if (header.hasTick) return true;
        error = "expected '#tick N', N from 0 to 4294967295";
        return false;
    }
    StartFile file;
    // The count is tested first because the other tests index parts[1] and parts[2].
    if (parts.size() != 3 || !isSaveFileName(parts[1]) || !decodeBase64(parts[2], file.bytes) ||
        file.bytes.size() > kMaxStartFileBytes) {
        error = "expected '#file NAME BASE64' with one of the game's save files as NAME";
        return false;
    }
    file.name = std::string(parts[1]);
    header.files.push_back(file);
    return true;
}

// Looks for every save name before it writes any, so a folder already in use is refused unchanged.
// A write that fails later leaves the files before it in place.
bool restoreStartFiles(const RecordingHeader& header, std::string& error) {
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
    close();
    fd = openRecordTarget(path, error);
    if (fd < 0) return false;
    struct stat status {};
    // Only a regular file can have its last line rewritten. A FIFO or a device gets every frame as
    // a line of its own.
    seekable = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    filePath = path;
    written = 0;
    runFrames = 0;
    writeLine("# A morvane session, recorded as a script of the headless host. To replay it:");
    writeLine("#   morvane --headless --data-dir NEW-FOLDER --script THIS-FILE");
    writeLine("#tick " + std::to_string(startTick));
    // The saves are copied as they are now, so this must run before the session changes them.
    for (const std::string& name : saveFileNames()) {
        std::vector<uint8_t> bytes;
        if (readStartFile(name, bytes))
            writeLine("#file " + name + " " + encodeBase64(bytes.data(), bytes.size()));
    }
    // writeLine returns nothing; a failure shows as fd being -1, set by stop.
    if (fd >= 0) return true;
    error = "cannot write the recording '" + path + "'";
    return false;
}

// Turns the loop's events into script lines. Time passed without a frame is held back and added to
// the next step; any other event first ends the run of frames and writes the held time, so the
// script keeps the order in which things happened.
void SessionRecorder::took(const platform::LoopEvent& event) {
    using Kind = platform::LoopEvent::Kind;
    if (fd < 0) return;
    if (event.kind == Kind::PassTime) {
        // The milliseconds of one line must fit 32 bits. Held time that would overflow is written
        // first, and counting starts again with this event.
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
        // With 100 ms held and a step of 40 ms, the frame is recorded as 140 ms.
        uint32_t millis = static_cast<uint32_t>(passedMillis + static_cast<uint64_t>(event.value));
        passedMillis = 0;
        // A run goes on only while its frames take equally long: steps of 40, 40 and 50 ms give
        // "frames 2" and then a new "frames 1".
        if (runFrames > 0 && (millis != runMillis || runFrames >= kFramesPerLine || !seekable))
            writeFrames();
        if (runFrames == 0) {
            runMillis = millis;
            if (runMillis != plainMillis) writeLine("clock " + std::to_string(runMillis));
            // Taken after any clock line, so that rewriting the count leaves the clock line alone.
            runLineAt = written;
        }
        ++runFrames;
        // Before the frame runs, and so before anything it saves.
        writeRunLine();
        return;
    }
    writeFrames();
    writePassedTime();
    // An event kind without a script word writes nothing, though the run before it has still
    // ended.
    if (const session::InputWord* input = session::inputWordOf(event.kind))
        writeInput(*input, event);
}

void SessionRecorder::writeInput(const session::InputWord& input,
                                 const platform::LoopEvent& event) {
    using session::Arguments;
    const std::string words = inputWords(input);
    switch (input.arguments) {
    case Arguments::None: writeLine(words); break;
    case Arguments::KeyName: writeLine(words + " " + keyText(event.value)); break;
    case Arguments::Character: writeLine(words + " " + charText(event.value)); break;
    case Arguments::Steps: {
        // A script line turns at most 1000 steps; the queue adds them up the same.
        int64_t steps = event.value;
        // 2500 steps become lines of 1000, 1000 and 500; zero steps write no line.
        while (steps != 0) {
            int64_t part = steps > 1000 ? 1000 : steps < -1000 ? -1000 : steps;
            writeLine(words + " " + std::to_string(part));
            steps -= part;
        }
        break;
    }
    case Arguments::Point:
        writeLine(words + " " + std::to_string(event.x) + " " + std::to_string(event.y));
        break;
    case Arguments::Millis: writeLine(words + " " + std::to_string(event.value)); break;
    }
}

// Null givens are recorded as an unreadable import. The run and the held time go out first, which
// puts the import at its place between frames.
void SessionRecorder::noteImport(const play::Givens* givens) {
    if (fd < 0) return;
    writeFrames();
    writePassedTime();
    writeLine("import " + (givens ? play::givensLine(*givens) : std::string("unreadable")));
}

// The run's line is on the file already: the next step starts a new one.
void SessionRecorder::writeFrames() { runFrames = 0; }

// Callers end the run first: were it still open, the next frame would seek back to runLineAt and
// write over this line.
void SessionRecorder::writePassedTime() {
    if (passedMillis == 0) return;
    // Not null, since kInputWords has a line for PassTime.
    const session::InputWord& pass = *session::inputWordOf(platform::LoopEvent::Kind::PassTime);
    writeLine(inputWords(pass) + " " + std::to_string(passedMillis));
    passedMillis = 0;
}

// Writes the count at each frame instead of at the run's end, so a session that breaks off still
// has its frames in the file.
void SessionRecorder::writeRunLine() {
    // Writing the clock line may just have stopped the recording.
    if (fd < 0) return;
    if (runFrames > 1) {
        // The same line with one more frame, over the old one, which it is never shorter than.
        if (lseek(fd, runLineAt, SEEK_SET) != runLineAt) {
            std::fprintf(stderr, "morvane: cannot write the recording '%s'; it stops here\n",
                         filePath.c_str());
            stop();
            return;
        }
        // Takes the old line off the total, as put adds the full length of the new one.
        written = runLineAt;
    }
    writeLine("frames " + std::to_string(runFrames));
}

// Goes on after a short write and repeats one that a signal interrupted. The total grows only once
// the whole text is out.
bool SessionRecorder::put(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    written += static_cast<long>(text.size());
    return true;
}

void SessionRecorder::writeLine(const std::string& line) {
    if (fd < 0) return;
    // The last line says why the recording ends there; it always fits.
    constexpr long kRoomForTheEnd = 200;
    long size = static_cast<long>(line.size()) + 1;
    if (written + size > kMaxRecordingBytes - kRoomForTheEnd) {
        put("# The recording stops here: it has reached its limit of 10 MB.\n");
        std::fprintf(stderr, "morvane: the recording '%s' has reached 10 MB and stops there\n",
                     filePath.c_str());
        stop();
        return;
    }
    if (!put(line + "\n")) {
        std::fprintf(stderr, "morvane: cannot write the recording '%s'; it stops here\n",
                     filePath.c_str());
        stop();
    }
}

// Ends the recording without writing more, since it is called where writing failed or the limit
// was reached. With fd at -1, later calls return at once.
void SessionRecorder::stop() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    runFrames = 0;
}

void SessionRecorder::close() {
    if (fd < 0) return;
    writeFrames();
    writePassedTime();
    // Tested again because writing the held time can fail, and stop has then closed the descriptor
    // already.
    if (fd >= 0 && ::close(fd) != 0)
        std::fprintf(stderr, "morvane: cannot finish the recording '%s'\n", filePath.c_str());
    fd = -1;
}

}  // namespace headless
