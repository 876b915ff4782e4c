// Killing the game never costs more than the last second: the headless program runs a seeded
// random script and is killed with SIGKILL at random frames, mid-write, and right after a
// solve. Each time the files on disk must be what the exit would have written at one of the
// frames of the last second, which a replay of the same script in this process computes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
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

// A file as the exit would leave it: absent, or these bytes.
using FileImage = std::optional<std::vector<uint8_t>>;

struct ExitImages {
    FileImage game;
    FileImage config;
    bool solved = false;
};

// The frames of the last second before a kill: 1000 ms of frames, and the frame under way.
constexpr int kLastSecondFrames = 1000 / static_cast<int>(headless::kFrameMillis) + 1;

FileImage readImage(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
}

// Taps on the board and typed digits, now and then a cursor key; after every input line one
// frame and a dump, whose lines tell how far the program got. Nothing in it can quit.
std::string randomScript(uint32_t seed, int frames) {
    std::mt19937 random(seed);
    std::ostringstream script;
    const char* keys[] = {"up", "down", "left", "right", "select"};
    for (int frame = 0; frame < frames; ++frame) {
        switch (random() % 4) {
        case 0:
            script << "tap " << 11 + 25 * (random() % 9) + 12 << ' '
                   << 11 + 25 * (random() % 9) + 12 << '\n';
            break;
        case 1: script << "char " << static_cast<char>('1' + random() % 9) << '\n'; break;
        case 2: script << "key " << keys[random() % 5] << '\n'; break;
        default: break;
        }
        script << "frames 1\ndump\n";
    }
    return script.str();
}

// The exit's images after every frame of the script (index 0: once the game has started),
// for a run that starts on the files of `startFolder`.
std::vector<ExitImages> replay(const std::string& text, const fs::path& startFolder) {
    testing_support::TempFolders folders;
    EXPECT_TRUE(folders.ready);
    for (const auto& entry : fs::directory_iterator(startFolder))
        fs::copy(entry.path(), folders.data / entry.path().filename());
    EXPECT_TRUE(platform::setFolders(MORVANE_GAME_DIR, folders.data.string()));
    std::istringstream in(text);
    std::vector<headless::Command> script;
    headless::ScriptError error;
    EXPECT_TRUE(headless::parseScript(in, script, error)) << error.message;

    auto* gameApp = new app::GameApp;
    headless::HeadlessHost host(gameApp, 0);
    std::string startError;
    EXPECT_TRUE(host.start({}, startError)) << startError;
    std::vector<ExitImages> images;
    auto take = [&] {
        uint8_t gameBytes[play::kGameFileSize];
        uint8_t configBytes[play::kConfigFileSize];
        bool exists = false;
        app::Autosave::exitBytes(gameApp->game, gameApp->autosave.sessionStart(), gameBytes, exists,
                                 configBytes);
        ExitImages image;
        if (exists) image.game = std::vector<uint8_t>(gameBytes, gameBytes + sizeof gameBytes);
        image.config = std::vector<uint8_t>(configBytes, configBytes + sizeof configBytes);
        image.solved = gameApp->game.solved == 1;
        images.push_back(image);
    };
    take();
    for (const headless::Command& command : script) {
        switch (command.kind) {
        case headless::CommandKind::Frames:
            host.runFrames(command.a);
            take();
            break;
        case headless::CommandKind::Tap: host.tap(command.a, command.b); break;
        case headless::CommandKind::Char: host.typeChar(command.a); break;
        case headless::CommandKind::Key: host.pressKey(command.a); break;
        default: break;
        }
    }
    host.finish();
    return images;
}

// The headless program on `script` in `data`, killed with SIGKILL when `killNow` says so
// (asked after every dump line, and after every file event in the folder, named). Returns the
// number of dumps written, that is of frames finished.
struct KillRun {
    int framesDone = 0;
    bool killed = false;
};
KillRun runAndKill(const fs::path& scriptPath, const fs::path& data,
                   const std::function<bool(int frames, const char* event, pid_t pid)>& killNow) {
    fs::create_directories(data);
    int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    inotify_add_watch(watch, data.c_str(), IN_CREATE | IN_MOVED_TO);
    int out[2];
    EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        execl(MORVANE_PROGRAM, MORVANE_PROGRAM, "--headless", "--data-dir", data.c_str(),
              "--script", scriptPath.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    KillRun run;
    char buffer[65536];
    bool reading = true;
    while (reading) {
        pollfd fds[2] = {{out[0], POLLIN, 0}, {watch, POLLIN, 0}};
        if (poll(fds, 2, 10000) <= 0) break;
        if (fds[1].revents & POLLIN) {
            alignas(inotify_event) char events[4096];
            ssize_t length = read(watch, events, sizeof events);
            for (ssize_t at = 0; at < length;) {
                auto* event = reinterpret_cast<inotify_event*>(events + at);
                if (!run.killed && event->len > 0 && killNow(run.framesDone, event->name, pid)) {
                    kill(pid, SIGKILL);
                    run.killed = true;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            ssize_t length = read(out[0], buffer, sizeof buffer);
            if (length <= 0) reading = false;
            for (ssize_t i = 0; i < length; ++i) {
                if (buffer[i] != '\n') continue;
                ++run.framesDone;
                if (!run.killed && killNow(run.framesDone, nullptr, pid)) {
                    kill(pid, SIGKILL);
                    run.killed = true;
                }
            }
        }
    }
    close(out[0]);
    close(watch);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run was not killed";
    return run;
}

// The files on disk match the exit's images of one frame of the last second, each file.
void expectOneOfTheLastSecond(const std::vector<ExitImages>& images, const fs::path& data,
                              int framesDone, const std::string& what) {
    FileImage game = readImage(data / "gamestate.sav");
    FileImage config = readImage(data / "gameconfig.sav");
    int last = std::min(framesDone + 1, static_cast<int>(images.size()) - 1);
    int first = std::max(0, framesDone - kLastSecondFrames);
    bool gameMatches = false, configMatches = false;
    for (int f = first; f <= last; ++f) {
        gameMatches = gameMatches || images[f].game == game;
        configMatches = configMatches || images[f].config == config;
    }
    EXPECT_TRUE(gameMatches) << what << ": gamestate.sav is none of frames " << first << ".."
                             << last;
    EXPECT_TRUE(configMatches) << what << ": gameconfig.sav is none of frames " << first << ".."
                               << last;
}

class KillTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folders.ready);
        fs::create_directories(start);
    }
    fs::path writeScript(const std::string& text) {
        fs::path path = folders.root / "script";
        std::ofstream(path) << text;
        return path;
    }
    // A fresh data folder holding the starting files.
    fs::path freshCopy(int run) {
        fs::path data = folders.root / ("run" + std::to_string(run));
        fs::remove_all(data);
        fs::create_directories(data);
        for (const auto& entry : fs::directory_iterator(start))
            fs::copy(entry.path(), data / entry.path().filename());
        return data;
    }

    testing_support::TempFolders folders;
    fs::path start = folders.root / "start";
};

TEST_F(KillTest, AHundredKillsAtRandomFramesEachLoseAtMostTheLastSecond) {
    constexpr int kFrames = 1200;
    const std::string text = randomScript(2027, kFrames);
    const fs::path script = writeScript(text);
    const std::vector<ExitImages> images = replay(text, start);
    ASSERT_EQ(images.size(), static_cast<size_t>(kFrames + 1));
    std::mt19937 random(7);
    for (int run = 0; run < 100; ++run) {
        const int killAt = 5 + static_cast<int>(random() % (kFrames - 10));
        const fs::path data = freshCopy(run);
        KillRun done = runAndKill(script, data, [&](int frames, const char* event, pid_t) {
            return event == nullptr && frames >= killAt;
        });
        ASSERT_TRUE(done.killed) << "run " << run << " ended before frame " << killAt;
        expectOneOfTheLastSecond(images, data, done.framesDone,
                                 "run " + std::to_string(run) + ", killed after frame " +
                                     std::to_string(done.framesDone));
        fs::remove_all(data);
    }
}

// Stopped as it makes the temporary file, and killed while the file is still there: the old
// file stays whole and is still of the last second.
TEST_F(KillTest, AKillInTheMiddleOfAWriteLeavesTheFileOfTheLastSecond) {
    constexpr int kFrames = 3000;
    const std::string text = randomScript(99, kFrames);
    const fs::path script = writeScript(text);
    const std::vector<ExitImages> images = replay(text, start);
    int midWrites = 0;
    for (int run = 0; run < 10; ++run) {
        const fs::path data = freshCopy(run);
        const int after = 40 + 30 * run;
        bool midWrite = false;
        KillRun done = runAndKill(script, data, [&](int frames, const char* event, pid_t pid) {
            if (event == nullptr || frames < after) return false;
            if (std::strcmp(event, "gamestate.sav.tmp") != 0) return false;
            kill(pid, SIGSTOP);
            // Stopped: the write is under way while its temporary file is there.
            midWrite = fs::exists(data / "gamestate.sav.tmp");
            if (!midWrite) kill(pid, SIGCONT);
            return midWrite;
        });
        ASSERT_TRUE(done.killed) << "run " << run;
        midWrites += midWrite ? 1 : 0;
        expectOneOfTheLastSecond(images, data, done.framesDone,
                                 "mid-write run " + std::to_string(run));
        fs::remove_all(data);
    }
    EXPECT_EQ(midWrites, 10);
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
    const FileImage firstGame = readImage(start / "gamestate.sav");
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
    const fs::path script = writeScript(text.str());
    const fs::path data = freshCopy(0);
    KillRun done = runAndKill(script, data, [](int frames, const char* event, pid_t) {
        return event == nullptr && frames >= 1;
    });
    ASSERT_TRUE(done.killed);
    EXPECT_EQ(readImage(data / "gamestate.sav"), firstGame) << "the solved game could be resumed";
    FileImage config = readImage(data / "gameconfig.sav");
    ASSERT_TRUE(config && config->size() == play::kConfigFileSize);
    int32_t easySolved = 0;
    std::memcpy(&easySolved, config->data() + 32, sizeof easySolved);
    EXPECT_EQ(easySolved, 1) << "the solve is recorded";
}

}  // namespace
