// SPDX-License-Identifier: MIT
// Recording a session and replaying it: the script lines a recording needs, what the recorder
// writes for each step and input, its header and its bound, and a random session recorded
// through the headless host that replays in a new folder to byte-identical save files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "host/headless/host.h"
#include "host/session/record_target.h"
#include "host/session/recording.h"
#include "host/headless/runner.h"
#include "host/headless/script.h"
#include "recording_app.h"
#include "soak/soak.h"

namespace {

using headless::Command;
using headless::CommandKind;
using Kind = platform::LoopEvent::Kind;

// Exercises the session recorder and the script parser from both ends: script lines are parsed
// into commands, and loop events are fed to a recorder whose text is read back from disk. Most
// tests drive the recorder directly through open, took and close; one goes through runScript with
// a record path, and the last attaches the recorder to a headless host as its observer. A
// recording is a script with '#' lines at its head, so one parser reads both commands and header.
// The temp-folder objects set which data folder the host code uses, so they must exist before it
// runs, and the newest one counts.
const std::string kPuzzle =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// The script is one command that carries the count, not one command per frame.
std::vector<Command> framesScript(int32_t frames) {
    Command command;
    command.kind = CommandKind::Frames;
    command.value = frames;
    return {command};
}

// Binary mode keeps save files byte for byte. A file that cannot be opened reads as an empty
// string, so callers that must tell missing from empty check existence or size separately.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each row names every field of the command, so a value that lands in the wrong field fails as
// surely as a wrong value.
TEST(RecordingScript, ReadsTheLinesARecordingWrites) {
    struct Case {
        std::string line;
        CommandKind kind;
        int32_t value, x, y;
        // Unsigned and apart from value: the largest clock row, 4294967295, would not fit in an
        // int32_t.
        uint32_t millis;
        std::string path;
    };
    // Keys may be given by name or decimal number, characters in hex: "char 0xC8" and "key 200"
    // both give 200 and differ only in kind. An unreadable import is told from a real one by its
    // empty path.
    const Case cases[] = {
        {"clock 34", CommandKind::Clock, 0, 0, 0, 34, ""},
        {"clock 4294967295", CommandKind::Clock, 0, 0, 0, 4294967295u, ""},
        {"pass 250", CommandKind::PassTime, 0, 0, 0, 250, ""},
        {"pen down 12 300", CommandKind::PenDown, 0, 12, 300, 0, ""},
        {"pen move -5 325", CommandKind::PenMove, 0, -5, 325, 0, ""},
        {"pen up 239 0", CommandKind::PenUp, 0, 239, 0, 0, ""},
        {"pen double 3 4", CommandKind::PenDoubleTap, 0, 3, 4, 0, ""},
        {"display changed", CommandKind::DisplayChanged, 0, 0, 0, 0, ""},
        {"repeat left", CommandKind::Repeat, platform::kKeyLeft, 0, 0, 0, ""},
        {"release select", CommandKind::Release, platform::kKeySelect, 0, 0, 0, ""},
        {"key 200", CommandKind::Key, 200, 0, 0, 0, ""},
        {"char 0xC8", CommandKind::Char, 200, 0, 0, 0, ""},
        {"char 0x20", CommandKind::Char, ' ', 0, 0, 0, ""},
        {"import " + kPuzzle, CommandKind::Import, 0, 0, 0, 0, kPuzzle},
        {"import unreadable", CommandKind::Import, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A fresh command for each line, so nothing left from the row before can satisfy a
        // comparison.
        Command command;
        bool hasCommand = false;
        std::string error;
        ASSERT_TRUE(headless::parseLine(c.line, command, hasCommand, error)) << error;
        EXPECT_EQ(command.kind, c.kind);
        EXPECT_EQ(command.value, c.value);
        EXPECT_EQ(command.x, c.x);
        EXPECT_EQ(command.y, c.y);
        EXPECT_EQ(command.millis, c.millis);
        EXPECT_EQ(command.path, c.path);
    }
    // Several rows sit one step past a limit: 4294967296 is one more than 32 bits hold, key 256
    // one more than a byte holds, and the puzzle with "1" added has 82 cells instead of 81. Others
    // lack an argument or have one too many.
    const std::string wrongLines[] = {"clock",
                                      "pass",
                                      "pass x",
                                      "clock -1",
                                      "clock 4294967296",
                                      "clock 3 4",
                                      "pen",
                                      "pen down 1",
                                      "pen side 1 2",
                                      "display",
                                      "display off",
                                      "pen up 100001 0",
                                      "repeat",
                                      "release enter",
                                      "key 256",
                                      "char 0x",
                                      "char 0xZZ",
                                      "import",
                                      "import 123",
                                      "import " + kPuzzle + "1",
                                      "import " + kPuzzle + " x"};
    for (const std::string& line : wrongLines) {
        SCOPED_TRACE(line);
        Command command;
        bool hasCommand = false;
        std::string error;
        EXPECT_FALSE(headless::parseLine(line, command, hasCommand, error));
        // A refusal must come with a reason, since the caller has nothing else to show for the
        // line.
        EXPECT_FALSE(error.empty());
    }
}

class RecorderTest : public ::testing::Test {
protected:
    // Declared before path, whose initializer reads folders.root; members are initialized in
    // declaration order.
    testing_support::TempFolders folders;
    std::string path = (folders.root / "session.txt").string();
    // The lines after the header.
    std::vector<std::string> body() const {
        // Reads the file anew on each call, so it also works while a recorder still has it open.
        // Lines starting with '#' are dropped wherever they stand; an empty line is kept and would
        // show up in a comparison.
        std::vector<std::string> lines;
        std::istringstream in(readText(path));
        for (std::string line; std::getline(in, line);)
            if (line.empty() || line[0] != '#') lines.push_back(line);
        return lines;
    }
};

TEST_F(RecorderTest, WritesEveryStepAndInputAsTheScriptLineThatReplaysIt) {
    headless::SessionRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.open(path, 4321, error)) << error;
    auto took = [&](Kind kind, int64_t value = 0, int32_t x = 0, int32_t y = 0) {
        recorder.took(platform::LoopEvent{kind, value, x, y});
    };
    // Equal steps gather on one line: three of 33 ms become "frames 3". Steps of another length
    // get a clock line first, as 34 does here, and the expected text needs no "clock 33" when the
    // usual length returns.
    for (int i = 0; i < 3; ++i) took(Kind::Step, 33);
    took(Kind::Step, 34);
    took(Kind::Step, 34);
    // 20 + 14 + 0 makes 34 ms, the length of the two steps before, so all three share the "frames
    // 3" under "clock 34".
    took(Kind::PassTime, 20);  // time let pass, then a frame: one step of the whole time
    took(Kind::PassTime, 14);
    took(Kind::Step, 0);
    // Input ends the run of frames: the step after it starts a new "frames 1", which keeps the
    // order of input and frames for the replay.
    took(Kind::PenDown, 0, 20, 30);
    took(Kind::Step, 33);
    took(Kind::PenMove, 0, -3, 330);
    took(Kind::PenUp, 0, 0, 319);
    took(Kind::PenDoubleTap, 0, 5, 6);
    took(Kind::DisplayChanged);
    took(Kind::KeyPress, platform::kKeyUp);
    took(Kind::KeyRepeat, platform::kKeyUp);
    took(Kind::KeyRelease, platform::kKeyUp);
    // A key without a script name is written as its number.
    took(Kind::KeyPress, 7);
    took(Kind::Char, '5');
    // Outside plain ASCII the character is written in hex, while '5' above stands as itself.
    took(Kind::Char, 0xE9);
    // Split into pieces of at most 1000 with the sign kept: -1000, -1000 and -500 add up to -2500.
    took(Kind::Wheel, -2500);
    took(Kind::PassTime, 7);  // and time let pass before something else
    took(Kind::Suspend);
    took(Kind::Step, 100);
    took(Kind::Resume);
    play::Givens givens;
    std::string reason;
    ASSERT_TRUE(play::readPuzzleText(kPuzzle, 1, givens, reason));
    // Imports do not come as loop events but through their own call; a null pointer records an
    // import that could not be read.
    recorder.noteImport(&givens);
    recorder.noteImport(nullptr);
    // One step more than a frames line holds: 31 steps come out as "frames 30" and "frames 1".
    for (int i = 0; i < 31; ++i) took(Kind::Step, 33);
    recorder.close();

    const std::vector<std::string> expected = {"frames 3",
                                               "clock 34",
                                               "frames 3",
                                               "pen down 20 30",
                                               "frames 1",
                                               "pen move -3 330",
                                               "pen up 0 319",
                                               "pen double 5 6",
                                               "display changed",
                                               "key up",
                                               "repeat up",
                                               "release up",
                                               "key 7",
                                               "char 5",
                                               "char 0xE9",
                                               "wheel -1000",
                                               "wheel -1000",
                                               "wheel -500",
                                               "pass 7",
                                               "focus lost",
                                               "clock 100",
                                               "frames 1",
                                               "focus gained",
                                               "import " + kPuzzle,
                                               "import unreadable",
                                               "frames 30",
                                               "frames 1"};
    EXPECT_EQ(body(), expected);
    std::string text = readText(path);
    EXPECT_NE(text.find("\n#tick 4321\n"), std::string::npos) << text.substr(0, 300);
}

// A kill can come at any moment after a step: the frame it starts must already be on the
// file, or a replay would stop short of what that frame saved.
TEST_F(RecorderTest, EveryStepIsOnTheFileBeforeItsFrameRuns) {
    headless::SessionRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.open(path, 0, error)) << error;
    // Looks at the file while the recorder is still open, so a line held back in a buffer would be
    // missed here.
    auto lastLine = [&] {
        const std::vector<std::string> lines = body();
        return lines.empty() ? std::string() : lines.back();
    };
    // The count on the last line grows in place: after the second step the file ends in "frames
    // 2", not in two lines. Thirty steps just fill one line.
    for (int i = 1; i <= 30; ++i) {
        recorder.took(platform::LoopEvent{Kind::Step, 33});
        EXPECT_EQ(lastLine(), "frames " + std::to_string(i));
    }
    recorder.took(platform::LoopEvent{Kind::Char, '5'});
    EXPECT_EQ(lastLine(), "char 5");
    recorder.took(platform::LoopEvent{Kind::Step, 33});
    EXPECT_EQ(lastLine(), "frames 1") << "the frame that acts on the digit";
    // "frames 30", "char 5" and "frames 1": the thirty steps left a single line.
    EXPECT_EQ(body().size(), 3u);
    recorder.close();
}

// morvane --headless --data-dir D --record D/gamestate.sav: the recorder used to truncate the
// game before it was read. No file of the game's is written, under its name or another, and
// a file outside is replaced whole, never cut.
TEST(RecordTarget, NoFileOfTheGamesIsWrittenAndNothingIsCut) {
    FreshRun run;
    const std::filesystem::path data = run.data;
    const std::filesystem::path outside = run.root / "outside";
    std::filesystem::create_directories(outside);
    // A lambda returning void, as the ASSERT macros need; a failure in it leaves only the lambda.
    // The lock and the FIFO are made by hand after the run, with contents the checks below can
    // compare.
    auto saveFiles = [&] {
        headless::RunSettings settings;
        std::ostringstream out, err;
        ASSERT_EQ(headless::runScript(framesScript(3), app::makeGameApp, settings, out, err),
                  headless::kExitOk);
        std::ofstream(data / "morvane.lock") << "1\n";
        ASSERT_EQ(mkfifo((data / "morvane.fifo").c_str(), 0600), 0);
    };
    saveFiles();
    const std::string game = readText(data / "gamestate.sav");
    const std::string config = readText(data / "gameconfig.sav");
    // Makes sure there is a real save to protect; otherwise the comparisons below could match
    // empty text with empty text.
    ASSERT_EQ(game.size(), 2297u);
    std::ofstream(outside / "notes.txt") << "precious";
    // A hard link is the same file under a path outside the folder, so comparing paths cannot
    // reveal it; the file's identity must be looked at.
    std::filesystem::create_hard_link(data / "gamestate.sav", outside / "game-link");
    std::filesystem::create_symlink(data / "morvane.lock", outside / "lock-link");
    std::filesystem::create_symlink(data / "morvane.fifo", outside / "fifo-link");
    std::filesystem::create_symlink(outside / "notes.txt", outside / "notes-link");
    std::filesystem::create_directory(outside / "folder");
    struct Case {
        std::filesystem::path target;
        const char* reason;  // empty: recorded
    };
    // Where a link leads counts before its being a link: lock-link is refused for the data folder,
    // notes-link, which points outside, for being a symbolic link. A name not yet present in the
    // data folder, session.txt, is refused too.
    const Case cases[] = {
        {data / "gamestate.sav", "data folder"},
        {data / "gameconfig.sav", "data folder"},
        {data / "session.txt", "data folder"},
        {outside / "game-link", "data folder"},
        {outside / "lock-link", "data folder"},
        {outside / "fifo-link", "data folder"},
        {outside / "notes-link", "symbolic link"},
        {outside / "folder", "not a regular file"},
        {outside / "notes.txt", ""},
        {outside / "new.txt", ""},
        {"/dev/null", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.string());
        headless::RunSettings settings;
        settings.recordPath = c.target.string();
        std::ostringstream out, err;
        const int status =
            headless::runScript(framesScript(2), app::makeGameApp, settings, out, err);
        if (c.reason[0] == '\0') {
            EXPECT_EQ(status, headless::kExitOk) << err.str();
            // The device keeps nothing to read back and is no regular file, so only the exit
            // status is checked for it.
            if (c.target != "/dev/null") {
                // rfind with position 0 can match only at the very start, which makes it a prefix
                // test.
                EXPECT_EQ(readText(c.target).rfind("# A morvane session", 0), 0u);
                // symlink_status does not follow links, so a link to a regular file would fail
                // here.
                EXPECT_TRUE(
                    std::filesystem::is_regular_file(std::filesystem::symlink_status(c.target)));
            }
        } else {
            EXPECT_EQ(status, headless::kExitFailed);
            EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
        }
        // Checked after the runs that succeed as well: two frames of play must leave the saves as
        // they were.
        EXPECT_EQ(readText(data / "gamestate.sav"), game);
        EXPECT_EQ(readText(data / "gameconfig.sav"), config);
        EXPECT_EQ(readText(data / "morvane.lock"), "1\n");
        EXPECT_TRUE(std::filesystem::is_fifo(data / "morvane.fifo"));
        EXPECT_EQ(readText(outside / "game-link"), game);
    }
    EXPECT_FALSE(std::filesystem::exists(data / "session.txt"));
    // The player's notes were replaced by a new file; a second name of them keeps the notes.
    for (const auto& entry : std::filesystem::directory_iterator(outside))
        EXPECT_EQ(entry.path().filename().string().find(".txt."), std::string::npos)
            << "a fresh file left behind: " << entry.path();
}

// --record FIFO: written as it is once someone reads it; with nobody reading, the start gives
// up after a while and says why, instead of waiting for ever with the folder locked.
TEST(RecordTarget, AFifoIsWrittenOnlyOnceItHasAReader) {
    testing_support::TempFolders folders;
    const std::string fifo = (folders.root / "session.fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string error;
    // Without a reader the call must return by itself with -1 and a reason.
    EXPECT_EQ(headless::openRecordTarget(fifo, error, 100), -1);
    EXPECT_NE(error.find("nobody reads"), std::string::npos) << error;

    // O_NONBLOCK lets this open return although no writer exists yet. A blocking open would wait
    // for the recorder, which this same thread opens only afterwards.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    headless::SessionRecorder recorder;
    ASSERT_TRUE(recorder.open(fifo, 0, error)) << error;
    // What went into a pipe cannot be rewritten, so two equal steps give "frames 1" twice, where a
    // regular file would show "frames 2".
    recorder.took(platform::LoopEvent{Kind::Step, 33});
    recorder.took(platform::LoopEvent{Kind::Step, 33});
    recorder.close();
    std::string text(65536, '\0');
    const ssize_t got = read(reader, text.data(), text.size());
    ASSERT_GT(got, 0);
    // Cut to the bytes received, or the search would run over a tail of zero bytes.
    text.resize(static_cast<size_t>(got));
    EXPECT_NE(text.find("\nframes 1\nframes 1\n"), std::string::npos) << text;
    close(reader);
}

TEST_F(RecorderTest, TheHeaderCarriesTheStartFilesAndRestoresThemOnlyIntoANewFolder) {
    const std::vector<uint8_t> state(2297, 7), config(974, 1), slot(3000, 0);
    // Writes into the data folder, and must do so before the recorder opens, for the header to
    // carry these files.
    auto put = [&](const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream(folders.data / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    };
    put("gamestate.sav", state);
    put("gameconfig.sav", config);
    put("gamestate4.sav", std::vector<uint8_t>(5000, 2));  // damaged: its first bytes suffice
    // Not one of the game's files: it must appear neither in the header nor in the restored
    // folder.
    put("notes.txt", {1, 2, 3});
    headless::SessionRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.open(path, 99, error)) << error;
    recorder.close();

    std::ifstream in(path);
    std::vector<Command> commands;
    headless::ScriptError scriptError;
    headless::RecordingHeader header;
    ASSERT_TRUE(headless::parseScript(in, commands, scriptError, &header)) << scriptError.message;
    // No step was recorded, so the whole file is header and yields no command.
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(header.hasTick);
    EXPECT_EQ(header.tick, 99u);
    // The files come sorted by name, whatever order they were written in, and the 5000-byte slot
    // is cut to 3000.
    ASSERT_EQ(header.files.size(), 3u);
    EXPECT_EQ(header.files[0].name, "gameconfig.sav");
    EXPECT_EQ(header.files[0].bytes, config);
    EXPECT_EQ(header.files[1].name, "gamestate.sav");
    EXPECT_EQ(header.files[1].bytes, state);
    EXPECT_EQ(header.files[2].name, "gamestate4.sav");
    EXPECT_EQ(header.files[2].bytes.size(), 3000u);

    EXPECT_FALSE(headless::restoreStartFiles(header, error)) << "this folder holds the files";
    EXPECT_NE(error.find("new folder"), std::string::npos) << error;
    // restoreStartFiles takes no folder argument; making a second TempFolders is what turns the
    // same call towards an empty folder.
    testing_support::TempFolders fresh;
    ASSERT_TRUE(headless::restoreStartFiles(header, error)) << error;
    EXPECT_EQ(readText(fresh.data / "gamestate.sav"), std::string(state.begin(), state.end()));
    EXPECT_EQ(readText(fresh.data / "gameconfig.sav"), std::string(config.begin(), config.end()));
    EXPECT_FALSE(std::filesystem::exists(fresh.data / "notes.txt"));

    // A malformed header line is still reported as a header line, so the caller can tell it from a
    // script command. A name with a path in it is refused, which keeps a restore inside the data
    // folder.
    for (const char* line : {"#tick", "#tick x", "#file notes.txt AAAA", "#file gamestate.sav A",
                             "#file gamestate.sav", "#file ../gamestate.sav AAAA"}) {
        headless::RecordingHeader wrong;
        bool isHeader = false;
        EXPECT_FALSE(headless::parseHeaderLine(line, wrong, isHeader, error)) << line;
        EXPECT_TRUE(isHeader) << line;
    }
}

TEST_F(RecorderTest, FourHoursOfPlayStayWellUnderTenMegabytes) {
    headless::SessionRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.open(path, 0, error)) << error;
    // 30 frames a second of 33 or 34 ms, and a tap with a digit every two seconds.
    const long frames = 4L * 3600 * 30;
    for (long frame = 0; frame < frames; ++frame) {
        // 33 + 33 + 34 is 100 ms for three frames, hence 30 a second. The change of length keeps
        // breaking the runs: "frames 2", "clock 34", "frames 1" take 27 bytes for three frames,
        // about 3.9 MB for the 432000.
        recorder.took({Kind::Step, frame % 3 == 2 ? 34 : 33, 0, 0});
        // Every sixtieth frame, two seconds apart, goes on to the tap, with one more step between
        // pen down and pen up.
        if (frame % 60 != 0) continue;
        recorder.took({Kind::PenDown, 0, 120, 100});
        recorder.took({Kind::Step, 33, 0, 0});
        recorder.took({Kind::PenUp, 0, 120, 100});
        recorder.took({Kind::Char, '7', 0, 0});
    }
    recorder.close();
    const auto size = std::filesystem::file_size(path);
    EXPECT_LT(size, 10u * 1000 * 1000);
    EXPECT_GT(size, 1u * 1000 * 1000) << "every frame is there";
}

TEST_F(RecorderTest, ARecordingStopsAtItsSizeLimitAndSaysSo) {
    headless::SessionRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.open(path, 0, error)) << error;
    // Capturing starts before the loop because the message is printed while events are still being
    // fed.
    testing::internal::CaptureStderr();
    // "pen move 100000 100000" and its newline are 23 bytes, so 10 MB is reached after some 435000
    // events. The count only ends the loop if the recorder never closes itself.
    for (long i = 0; i < 2000000 && recorder.isOpen(); ++i)
        recorder.took({Kind::PenMove, 0, 100000, 100000});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(recorder.isOpen());
    EXPECT_NE(said.find("has reached 10 MB"), std::string::npos) << said;
    const auto size = std::filesystem::file_size(path);
    // The closing note counts towards the limit as well, so room for it has to be kept.
    EXPECT_LE(size, static_cast<uintmax_t>(headless::kMaxRecordingBytes));
    EXPECT_NE(readText(path).find("# The recording stops here"), std::string::npos);
}

// The files a session leaves, by name.
std::map<std::string, std::string> saveFiles(const std::filesystem::path& folder) {
    // The map orders by name, so two folders compare equal whatever order the directory listing
    // gives. Only .sav files count; the lock and the like are left out.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".sav")
            files[entry.path().filename().string()] = readText(entry.path());
    return files;
}

TEST(RecordAndReplay, ARandomSessionThroughTheHeadlessHostReplaysToIdenticalFiles) {
    FreshRun session;
    const std::filesystem::path recording = session.root / "session.txt";
    // The recorder opens before the host starts, so its header holds the files as they were before
    // this session changed them, and it stays open until the host has finished. Host and recorder
    // get the same tick.
    auto play = [](uint32_t tick, uint64_t seed, long frames, headless::SessionRecorder* recorder,
                   const std::filesystem::path& file) {
        headless::HeadlessHost host(app::makeGameApp(), tick);
        std::string error;
        if (recorder) {
            ASSERT_TRUE(recorder->open(file.string(), tick, error)) << error;
            host.setObserver(recorder);
        }
        ASSERT_TRUE(host.start({}, error)) << error;
        soak::playRandomly(host, seed, frames);
        host.finish();
        if (recorder) recorder->close();
    };
    // A first session leaves files to start from; the second, recorded, plays on from them.
    play(7, 1, 1500, nullptr, {});
    headless::SessionRecorder recorder;
    play(123456, 2, 4000, &recorder, recording);
    // Read here, while the first session's folder is the only one and before the replay runs.
    const auto original = saveFiles(session.data);
    // Two empty maps would compare equal at the end, so both files must be there first.
    ASSERT_TRUE(original.count("gamestate.sav") && original.count("gameconfig.sav"));

    // From here on the host code works in this new, empty folder; the first one stays alive
    // because the recording is read from it.
    FreshRun replay;
    std::ifstream in(recording);
    std::vector<Command> script;
    headless::ScriptError scriptError;
    headless::RecordingHeader header;
    ASSERT_TRUE(headless::parseScript(in, script, scriptError, &header))
        << "line " << scriptError.line << ": " << scriptError.message;
    std::string error;
    // The start files must be in place before the script runs, since the recorded session played
    // on from them.
    ASSERT_TRUE(headless::restoreStartFiles(header, error)) << error;
    headless::RunSettings settings;
    // The replay starts from the recorded tick, 123456, and not from the default of the settings.
    settings.startTick = header.tick;
    std::ostringstream out, err;
    ASSERT_EQ(headless::runScript(script, app::makeGameApp, settings, out, err), headless::kExitOk)
        << err.str();
    EXPECT_EQ(saveFiles(replay.data), original);
    // Guards against a recording that holds next to nothing and would match too easily.
    EXPECT_GT(script.size(), 1000u) << "a session of some length";
}

}  // namespace
