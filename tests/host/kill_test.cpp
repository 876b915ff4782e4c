// SPDX-License-Identifier: MIT
// Killing the game never costs more than the last second: the headless program runs a seeded
// random script and is killed with SIGKILL at random frames, mid-write, and right after a
// solve. Each time the files on disk must be what the exit would have written at one of the
// frames of the last second, which a replay of the same script in this process computes. A
// killed session's recording is whole: its replay reaches the files the kill left.
// The program runs its frames far faster than real time and the autosave waits for a real
// second too, so the last second is the frames the program ran in the last real second,
// known from when its dump lines arrived.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/game_app.h"
#include "host/headless/host.h"
#include "host/headless/script.h"
#include "platform/folders.h"
#include "play/config.h"
#include "play/saved_games.h"
#include "support/temp_folders.h"

namespace {

namespace fs = std::filesystem;

// What the exit would leave after a frame, as fingerprints of the bytes: the game file
// (kAbsent when it would not exist) and the configuration.
constexpr uint64_t kAbsent = 0;
struct ExitPrint {
    uint64_t game = kAbsent;
    uint64_t config = kAbsent;
};

// A dump every few frames says how far the program got; a dump per frame would cost more
// than the frames.
constexpr int kDumpEvery = 10;
// The frames of the last second on the game's clock: 1000 ms of frames and the frame under
// way. The autosave also waits for a real second, which a run faster than real time makes
// the longer of the two.
constexpr int kLastSecondFrames = 1000 / static_cast<int>(headless::frameMillis(30)) + 1;
// How late a dump line may be read after its frame, at most: a machine with every core busy
// may leave the program or the test without a turn for a good while.
constexpr int64_t kReadSlackMillis = 500;

uint64_t fingerprint(const uint8_t* bytes, size_t size) {
    uint64_t hash = 1469598103934665603u;  // FNV-1a, never 0 for the sizes here in practice
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211u;
    return hash == kAbsent ? 1 : hash;
}

uint64_t fingerprintOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return kAbsent;
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    return fingerprint(bytes.data(), bytes.size());
}

std::optional<std::vector<uint8_t>> readImage(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
}

int64_t millisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

// Taps on the board and typed digits, now and then a cursor key, one frame after each, for the
// first `busy` frames, then an idle board; a dump every kDumpEvery frames. Nothing in it can
// quit.
std::string randomScript(uint32_t seed, int frames, int busy) {
    std::mt19937 random(seed);
    std::ostringstream script;
    const char* keys[] = {"up", "down", "left", "right", "select"};
    for (int frame = 1; frame <= frames; ++frame) {
        switch (frame <= busy ? random() % 4 : 3) {
        case 0:
            script << "tap " << 11 + 25 * (random() % 9) + 12 << ' '
                   << 11 + 25 * (random() % 9) + 12 << '\n';
            break;
        case 1: script << "char " << static_cast<char>('1' + random() % 9) << '\n'; break;
        case 2: script << "key " << keys[random() % 5] << '\n'; break;
        default: break;
        }
        script << "frames 1\n";
        if (frame % kDumpEvery == 0) script << "dump\n";
    }
    return script.str();
}

// The exit's fingerprints after every frame of the script (index 0: once the game has
// started), for a run that starts on the files of `startFolder`. A recording starts at its
// own tick.
std::vector<ExitPrint> replay(const std::string& text, const fs::path& startFolder) {
    testing_support::TempFolders folders;
    EXPECT_TRUE(folders.ready);
    for (const auto& entry : fs::directory_iterator(startFolder))
        fs::copy(entry.path(), folders.data / entry.path().filename());
    EXPECT_TRUE(platform::setFolders(MORVANE_GAME_DIR, folders.data.string()));
    std::istringstream in(text);
    std::vector<headless::Command> script;
    headless::ScriptError error;
    headless::RecordingHeader header;
    EXPECT_TRUE(headless::parseScript(in, script, error, &header)) << error.message;

    auto made = std::make_unique<app::GameApp>();
    app::GameApp* gameApp = made.get();
    headless::HeadlessHost host(std::move(made), header.hasTick ? header.tick : 0);
    std::string startError;
    EXPECT_TRUE(host.start({}, startError)) << startError;
    std::vector<ExitPrint> prints;
    auto take = [&] {
        uint8_t gameBytes[play::kGameFileSize];
        uint8_t configBytes[play::kConfigFileSize];
        bool exists = false;
        app::Autosave::exitBytes(gameApp->game, gameApp->autosave.sessionStart(), gameBytes, exists,
                                 configBytes);
        prints.push_back({exists ? fingerprint(gameBytes, sizeof gameBytes) : kAbsent,
                          fingerprint(configBytes, sizeof configBytes)});
    };
    take();
    int64_t frameMillis = -1;  // a recording's `clock`
    for (const headless::Command& command : script) {
        using headless::CommandKind;
        switch (command.kind) {
        case CommandKind::Frames:
            for (int32_t i = 0; i < command.value; ++i) {
                if (frameMillis < 0) host.runFrames(1);
                else host.runFrames(1, static_cast<uint32_t>(frameMillis));
                take();
            }
            break;
        case CommandKind::Clock: frameMillis = command.millis; break;
        case CommandKind::Tap: host.tap(command.x, command.y); break;
        default:
            if (session::inputWordOf(command.kind) != nullptr)
                host.frameLoop().take(headless::inputEvent(command));
            break;
        }
    }
    host.finish();
    return prints;
}

// One run of the headless program: how far it got, and when.
struct KillRun {
    int framesDone = 0;                          // frames of the last dump read
    std::vector<std::pair<int64_t, int>> dumps;  // read at (ms from the start), frames
    int64_t killedAt = 0;                        // ms from the start
    bool killed = false;
};

// When to kill: asked after every dump line, after every file made in the folder (named) and
// every few milliseconds (with no event).
using KillWhen = std::function<bool(const KillRun& run, const char* event, pid_t pid)>;

// The headless program on `script` in `data`, killed with SIGKILL when `killNow` says so; with
// `recording`, it records the session there.
KillRun runAndKill(const fs::path& scriptPath, const fs::path& data, const KillWhen& killNow,
                   const fs::path& recording = {}) {
    fs::create_directories(data);
    int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    inotify_add_watch(watch, data.c_str(), IN_CREATE | IN_MOVED_TO);
    int out[2];
    EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        if (recording.empty())
            execl(MORVANE_PROGRAM, MORVANE_PROGRAM, "--headless", "--data-dir", data.c_str(),
                  "--script", scriptPath.c_str(), static_cast<char*>(nullptr));
        else
            execl(MORVANE_PROGRAM, MORVANE_PROGRAM, "--headless", "--data-dir", data.c_str(),
                  "--script", scriptPath.c_str(), "--record", recording.c_str(),
                  static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    KillRun run;
    auto consider = [&](const char* event) {
        if (run.killed || !killNow(run, event, pid)) return;
        kill(pid, SIGKILL);
        run.killed = true;
        run.killedAt = millisSince(started);
    };
    char buffer[65536];
    bool reading = true;
    while (reading) {
        pollfd fds[2] = {{out[0], POLLIN, 0}, {watch, POLLIN, 0}};
        if (poll(fds, 2, 5) < 0) break;
        if (fds[1].revents & POLLIN) {
            alignas(inotify_event) char events[4096];
            ssize_t length = read(watch, events, sizeof events);
            for (ssize_t at = 0; at < length;) {
                auto* event = reinterpret_cast<inotify_event*>(events + at);
                if (event->len > 0) consider(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            ssize_t length = read(out[0], buffer, sizeof buffer);
            if (length <= 0) reading = false;
            for (ssize_t i = 0; i < length; ++i) {
                if (buffer[i] != '\n') continue;
                run.framesDone += kDumpEvery;
                run.dumps.emplace_back(millisSince(started), run.framesDone);
                consider(nullptr);
            }
        }
        consider(nullptr);
        if (millisSince(started) > 120000) break;  // a hung run: the status check fails it
    }
    if (!run.killed) kill(pid, SIGKILL);
    close(out[0]);
    close(watch);
    int status = 0;
    waitpid(pid, &status, 0);
    return run;
}

// The files on disk match the exit's prints of one frame of the last second, each file: the
// frames after the last dump read more than a second (and a little) before the kill, or the
// last second of the game's clock, whichever reaches further back.
void expectOneOfTheLastSecond(const std::vector<ExitPrint>& prints, const fs::path& data,
                              const KillRun& run, const std::string& what) {
    const uint64_t game = fingerprintOf(data / "gamestate.sav");
    const uint64_t config = fingerprintOf(data / "gameconfig.sav");
    int lastOld = -1;  // the last frame known done more than a second before the kill
    for (const auto& [readAt, frames] : run.dumps)
        if (readAt < run.killedAt - 1000 - kReadSlackMillis) lastOld = frames;
    const int first = std::max(0, std::min(lastOld + 1, run.framesDone - kLastSecondFrames));
    const int last = std::min(run.framesDone + kDumpEvery + 1, static_cast<int>(prints.size()) - 1);
    bool gameMatches = false, configMatches = false;
    for (int f = first; f <= last; ++f) {
        gameMatches = gameMatches || prints[f].game == game;
        configMatches = configMatches || prints[f].config == config;
    }
    EXPECT_TRUE(gameMatches) << what << ": gamestate.sav is none of frames " << first << ".."
                             << last;
    EXPECT_TRUE(configMatches) << what << ": gameconfig.sav is none of frames " << first << ".."
                               << last;
}

// The recording of a killed session replays, in a new folder, through a frame whose exit
// would have written exactly the files the kill left: nothing the session saved is missing
// from its recording.
void expectTheRecordingReachesTheFiles(const fs::path& recording, const fs::path& data,
                                       const std::string& what) {
    std::ifstream in(recording);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(text.empty()) << what << ": no recording";
    testing_support::TempFolders empty;
    const std::vector<ExitPrint> prints = replay(text, empty.data);
    const uint64_t game = fingerprintOf(data / "gamestate.sav");
    const uint64_t config = fingerprintOf(data / "gameconfig.sav");
    bool reached = false;
    for (const ExitPrint& print : prints)
        reached = reached || (print.game == game && print.config == config);
    EXPECT_TRUE(reached) << what << ": the replay of its " << prints.size() - 1
                         << " recorded frames never reaches the files the kill left";
}

class KillTest : public ::testing::Test {
protected:
    static constexpr int kFrames = 60000;  // about three seconds of the program

    static void SetUpTestSuite() {
        script = new std::string(randomScript(2027, kFrames, kFrames));
        testing_support::TempFolders empty;
        prints = new std::vector<ExitPrint>(replay(*script, empty.data));
    }
    static void TearDownTestSuite() {
        delete script;
        delete prints;
    }
    void SetUp() override {
        ASSERT_TRUE(folders.ready);
        fs::create_directories(start);
        ASSERT_EQ(prints->size(), static_cast<size_t>(kFrames + 1));
    }
    fs::path writeScript(const std::string& text) {
        fs::path path = folders.root / "script";
        std::ofstream(path) << text;
        return path;
    }
    fs::path runFolder(int run) { return folders.root / ("run" + std::to_string(run)); }
    fs::path recordingOf(int run) { return folders.root / ("run" + std::to_string(run) + ".txt"); }

    // `runs` runs of `text`, five at a time, each killed at a random moment between 1.4 and
    // 2.3 seconds after its start (its frames a few thousand in by then). The first
    // `recorded` of them record their session, which must replay to the files they left.
    void killAtRandomMoments(const std::string& text, const std::vector<ExitPrint>& exitPrints,
                             int runs, uint32_t seed, int recorded) {
        const fs::path path = writeScript(text);
        std::mt19937 random(seed);
        constexpr int kAtOnce = 5;
        std::vector<KillRun> done(static_cast<size_t>(runs));
        for (int batch = 0; batch < runs; batch += kAtOnce) {
            std::vector<std::thread> threads;
            for (int run = batch; run < std::min(runs, batch + kAtOnce); ++run) {
                const int64_t killAt = 1400 + static_cast<int64_t>(random() % 900);
                threads.emplace_back([&, run, killAt] {
                    done[run] = runAndKill(
                        path, runFolder(run),
                        [&](const KillRun& now, const char*, pid_t) {
                            const auto& dumps = now.dumps;
                            bool late = !dumps.empty() && dumps.back().first >= killAt;
                            return late || now.framesDone >= kFrames - 2 * kDumpEvery;
                        },
                        run < recorded ? recordingOf(run) : fs::path());
                });
            }
            for (std::thread& thread : threads) thread.join();
        }
        for (int run = 0; run < runs; ++run) {
            ASSERT_TRUE(done[run].killed) << "run " << run << " ended by itself";
            const std::string what = "run " + std::to_string(run) + ", killed after frame " +
                                     std::to_string(done[run].framesDone);
            expectOneOfTheLastSecond(exitPrints, runFolder(run), done[run], what);
            if (run < recorded)
                expectTheRecordingReachesTheFiles(recordingOf(run), runFolder(run), what);
            fs::remove_all(runFolder(run));
        }
    }

    static std::string* script;
    static std::vector<ExitPrint>* prints;
    testing_support::TempFolders folders;
    fs::path start = folders.root / "start";
};
std::string* KillTest::script = nullptr;
std::vector<ExitPrint>* KillTest::prints = nullptr;

TEST_F(KillTest, AHundredKillsAtRandomFramesEachLoseAtMostTheLastSecond) {
    killAtRandomMoments(*script, *prints, 100, 7, 10);
}

// A board left idle after a few moves, where only the clock's second changes and goes into the
// file in place: a kill at any moment still leaves the files of the last second.
TEST_F(KillTest, KillsOnAnIdleBoardEachLoseAtMostTheLastSecond) {
    const std::string idle = randomScript(2028, kFrames, 200);
    testing_support::TempFolders empty;
    killAtRandomMoments(idle, replay(idle, empty.data), 10, 8, 10);
}

// Stopped as it makes the temporary file, and killed while the file is still there: the old
// file stays whole and is still of the last second.
TEST_F(KillTest, AKillInTheMiddleOfAWriteLeavesTheFileOfTheLastSecond) {
    const fs::path path = writeScript(*script);
    int midWrites = 0;
    for (int run = 0; run < 5; ++run) {
        const fs::path data = runFolder(run);
        bool midWrite = false;
        KillRun done =
            runAndKill(path, data, [&](const KillRun& now, const char* event, pid_t pid) {
                if (event == nullptr || now.framesDone < 100) return false;
                if (std::strcmp(event, "gamestate.sav.tmp") != 0) return false;
                kill(pid, SIGSTOP);
                // Stopped: the write is under way while its temporary file is there.
                midWrite = fs::exists(data / "gamestate.sav.tmp");
                if (!midWrite) kill(pid, SIGCONT);
                return midWrite;
            });
        ASSERT_TRUE(done.killed) << "run " << run;
        midWrites += midWrite ? 1 : 0;
        expectOneOfTheLastSecond(*prints, data, done, "mid-write run " + std::to_string(run));
        fs::remove_all(data);
    }
    EXPECT_EQ(midWrites, 5);
}

// A kill straight after the solving digit: the game file is the one the session began with
// (so the solved game cannot be resumed and scored again) and the result is recorded.
TEST_F(KillTest, AKillRightAfterASolveLeavesTheSessionsFirstGameAndTheResult) {
    // A first session leaves a game to resume; its board and solution come from a replay.
    const std::string opening = "frames 3\n";
    {
        const fs::path data = folders.root / "opening";
        fs::create_directories(data);
        std::ofstream(folders.root / "opening-script") << opening << "quit\n";
        pid_t pid = fork();
        if (pid == 0) {
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            const fs::path openingScript = folders.root / "opening-script";
            execl(MORVANE_PROGRAM, MORVANE_PROGRAM, "--headless", "--data-dir", data.c_str(),
                  "--script", openingScript.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        fs::copy(data / "gamestate.sav", start / "gamestate.sav");
        fs::copy(data / "gameconfig.sav", start / "gameconfig.sav");
    }
    const auto firstGame = readImage(start / "gamestate.sav");
    ASSERT_TRUE(firstGame && firstGame->size() == play::kGameFileSize);
    const uint8_t* board = firstGame->data() + 1888;
    const uint8_t* solution = firstGame->data() + 1969;

    // Every empty cell tapped and given its digit, then on and on until the kill. A tap on
    // the cursor's own cell would pick a digit of its small grid, so that cell is only typed.
    int32_t cursorX = 0, cursorY = 0;
    std::memcpy(&cursorX, firstGame->data() + 1141, sizeof cursorX);
    std::memcpy(&cursorY, firstGame->data() + 1145, sizeof cursorY);
    std::ostringstream text;
    text << "frames 40\n";  // past the logo, the loading and the veil over the resumed game
    int cursor = cursorX * 9 + cursorY;
    for (int c = 0; c < play::kCellCount; ++c) {
        if (board[c] != ' ') continue;
        if (c != cursor)
            text << "tap " << 11 + 25 * (c / 9) + 12 << ' ' << 11 + 25 * (c % 9) + 12
                 << "\nframes 1\n";
        cursor = c;
        text << "char " << static_cast<char>('0' + solution[4 * c]) << "\nframes 1\n";
    }
    text << "dump\nframes 100000\n";
    const fs::path path = writeScript(text.str());
    const fs::path data = runFolder(0);
    fs::create_directories(data);
    for (const auto& entry : fs::directory_iterator(start))
        fs::copy(entry.path(), data / entry.path().filename());
    KillRun done = runAndKill(
        path, data, [](const KillRun& now, const char*, pid_t) { return !now.dumps.empty(); });
    ASSERT_TRUE(done.killed);
    EXPECT_EQ(readImage(data / "gamestate.sav"), firstGame) << "the solved game could be resumed";
    const auto config = readImage(data / "gameconfig.sav");
    ASSERT_TRUE(config && config->size() == play::kConfigFileSize);
    int32_t easySolved = 0;
    std::memcpy(&easySolved, config->data() + 32, sizeof easySolved);
    EXPECT_EQ(easySolved, 1) << "the solve is recorded";
}

}  // namespace
