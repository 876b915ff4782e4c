// SPDX-License-Identifier: MIT
// The autosave inside a run of the real game: a change inside one word (the clock's second)
// written in place after its own frame, any other change replacing the file at most once a
// second and never more than a second behind, at once when the window loses the focus and
// when the puzzle is solved, and a failing disk said once, on standard error and in a box.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "host/headless/host.h"
#include "platform/clock.h"
#include "play/config.h"
#include "play/dialog_list.h"
#include "play/operations.h"
#include "play/saved_games.h"
#include "support/temp_folders.h"

namespace {

namespace fs = std::filesystem;

// Real time runs as the frames do, as it does in play, so the seconds here are the frames'.
class FrameTimedApp : public app::GameApp {
protected:
    app::Moment now() const override {
        const uint32_t tick = platform::tickCount(modules.clock);
        return {tick, tick};
    }
};

class AutosaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folders.ready);
        ASSERT_TRUE(platform::setFolders(MORVANE_GAME_DIR, folders.data.string()));
        auto made = std::make_unique<FrameTimedApp>();
        gameApp = made.get();
        host = std::make_unique<headless::HeadlessHost>(std::move(made), 1000);
        std::string error;
        ASSERT_TRUE(host->start({}, error)) << error;
        host->runFrames(32);  // logo, loading, the first game and its intro
    }
    void TearDown() override { host.reset(); }

    play::GameState& game() { return gameApp->game; }
    uint32_t tick() { return platform::tickCount(gameApp->modules.clock); }
    fs::path file(const char* name) const { return folders.data / name; }
    std::vector<uint8_t> onDisk(const char* name) const {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<uint8_t> exitGame() {
        uint8_t bytes[play::kGameFileSize];
        play::encodeGame(game(), bytes);
        return {bytes, bytes + sizeof bytes};
    }
    // Every rename makes a new file, so a new inode number is a write.
    ino_t inode(const char* name) const {
        struct stat status {};
        return stat(file(name).c_str(), &status) == 0 ? status.st_ino : 0;
    }
    // The cursor moves on one cell in both directions: two words of the file change.
    void moveTheCursor() {
        game().cursorX = (game().cursorX + 1) % 9;
        game().cursorY = (game().cursorY + 1) % 9;
    }
    // The first empty cell gets its digit, through the play operation a tap makes.
    void enterADigit() {
        for (int c = 0; c < play::kCellCount; ++c) {
            if (game().engine.board[c] != ' ') continue;
            play::enterDigit(game(), gameApp->modules.audio, c / 9, c % 9,
                             game().engine.solution[c] - 1);
            return;
        }
    }

    testing_support::TempFolders folders;
    app::GameApp* gameApp = nullptr;  // owned by the host
    std::unique_ptr<headless::HeadlessHost> host;
};

TEST_F(AutosaveTest, EachFileIsWrittenAtMostOnceASecondAndNeverLagsMore) {
    std::vector<uint32_t> writes;
    ino_t last = inode("gamestate.sav");
    for (int frame = 0; frame < 400; ++frame) {
        game().cursorX = frame % 9;  // two words of the file change on nearly every frame
        game().cursorY = frame % 8;
        host->runFrames(1);
        if (inode("gamestate.sav") != last) {
            last = inode("gamestate.sav");
            writes.push_back(tick());
            EXPECT_EQ(onDisk("gamestate.sav"), exitGame()) << "a write holds the frame's game";
        }
    }
    ASSERT_GE(writes.size(), 10u);
    for (size_t i = 1; i < writes.size(); ++i) {
        EXPECT_GE(writes[i] - writes[i - 1], app::kAutosaveMillis) << "write " << i;
        EXPECT_LE(writes[i] - writes[i - 1], app::kAutosaveMillis + headless::frameMillis(30))
            << "write " << i << ": the change waited longer than its second";
    }
}

TEST_F(AutosaveTest, NothingChangedIsNothingWritten) {
    game().shared.DialogId = play::kHelpBox;  // the clock stands while a box is open
    host->runFrames(40);
    const ino_t before = inode("gamestate.sav");
    const ino_t config = inode("gameconfig.sav");
    host->runFrames(100);
    EXPECT_EQ(inode("gamestate.sav"), before);
    EXPECT_EQ(inode("gameconfig.sav"), config);
}

// The assists' file follows the switches within its second: it stands while one is on, with
// their flags, and goes when the last is switched off; with both off it never appears.
TEST_F(AutosaveTest, TheAssistsFileStandsWhileAnAssistIsOnAndGoesWithTheLast) {
    host->runFrames(40);
    EXPECT_FALSE(fs::exists(file("assists.sav")));
    struct Step {
        uint8_t sameDigits, conflicts;
        bool stands;
    };
    const Step steps[] = {{1, 0, true}, {1, 1, true}, {0, 1, true}, {0, 0, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.sameDigits) + std::to_string(step.conflicts));
        game().assists = {step.sameDigits, step.conflicts};
        host->runFrames(1 + static_cast<int>(app::kAutosaveMillis / headless::frameMillis(30)) + 1);
        ASSERT_EQ(fs::exists(file("assists.sav")), step.stands);
        if (step.stands) {
            EXPECT_EQ(onDisk("assists.sav"),
                      (std::vector<uint8_t>{step.sameDigits, step.conflicts}));
        }
    }
}

// On an idle board only the clock's second changes: it is on the disk after the frame that
// stepped it, as one aligned word written into the same file, no file is made for it, and
// nothing waits.
TEST_F(AutosaveTest, TheClocksSecondIsWrittenInPlaceAfterItsFrame) {
    host->runFrames(40);
    const ino_t node = inode("gamestate.sav");
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, folders.data.c_str(), IN_CREATE | IN_MOVED_TO), 0);
    std::vector<uint8_t> before = onDisk("gamestate.sav");
    int steps = 0;
    for (int frame = 0; frame < 100; ++frame) {
        host->runFrames(1);
        const std::vector<uint8_t> after = onDisk("gamestate.sav");
        ASSERT_EQ(after, exitGame()) << "frame " << frame;
        EXPECT_FALSE(gameApp->autosave.isWaiting()) << "frame " << frame;
        size_t first = after.size(), last = 0;
        for (size_t i = 0; i < after.size(); ++i) {
            if (after[i] == before[i]) continue;
            first = std::min(first, i);
            last = i;
        }
        if (first < after.size()) {
            ++steps;
            EXPECT_EQ(first / 4, last / 4) << "frame " << frame << ": more than one word";
        }
        before = after;
    }
    EXPECT_GE(steps, 3) << "the clock ran for 100 frames";
    EXPECT_EQ(inode("gamestate.sav"), node) << "the file was replaced";
    char events[4096];
    EXPECT_LT(read(watch, events, sizeof events), 0) << "a file was made in the data folder";
    close(watch);
}

// What stands at the name is not the file the game wrote: the word goes as a whole file
// instead, under the rules of a whole file.
TEST_F(AutosaveTest, AWordThatCannotGoInPlaceGoesAsAWholeFile) {
    const fs::path decoy = folders.root / "decoy";
    const struct {
        const char* what;
        std::function<void(const fs::path&)> standThere;
        bool kept;  // a whole file is written too
    } cases[] = {
        {"removed", [](const fs::path& path) { fs::remove(path); }, true},
        {"of another size", [](const fs::path& path) { std::ofstream(path) << "short"; }, true},
        {"a link",
         [&](const fs::path& path) {
             fs::remove(path);
             std::ofstream(decoy) << "precious";
             fs::create_symlink(decoy, path);
         },
         false},
    };
    host->runFrames(40);
    for (const auto& one : cases) {
        play::closeDialog(game());
        host->runFrames(1);
        one.standThere(file("gamestate.sav"));
        testing::internal::CaptureStderr();
        host->runFrames(35);  // the clock steps at least once
        const std::string said = testing::internal::GetCapturedStderr();
        if (one.kept) {
            EXPECT_EQ(onDisk("gamestate.sav"), exitGame()) << one.what;
            EXPECT_EQ(said, "") << one.what;
        } else {
            EXPECT_TRUE(fs::is_symlink(file("gamestate.sav"))) << one.what;
            std::ifstream in(decoy);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious") << one.what;
            EXPECT_EQ(said, "morvane: cannot save " + file("gamestate.sav").string() +
                                ": not a regular file\n")
                << one.what;
        }
    }
}

TEST_F(AutosaveTest, LosingTheFocusWritesAtOnce) {
    host->runFrames(40);
    enterADigit();
    host->runFrames(1);  // the first change in a while goes at once
    ASSERT_EQ(onDisk("gamestate.sav"), exitGame());
    enterADigit();
    host->runFrames(1);  // within the second of that write: the change waits
    EXPECT_NE(onDisk("gamestate.sav"), exitGame());
    // The waiting write is a change a host that skips idle frames must wake for.
    const platform::NextChange next = gameApp->nextChange();
    ASSERT_NE(next.kind, platform::NextChange::Kind::OnInput);
    if (next.kind == platform::NextChange::Kind::AtClock) {
        EXPECT_LE(next.clockMillis - platform::clockMillis(gameApp->modules.clock),
                  app::kAutosaveMillis);
    }
    host->frameLoop().suspend();
    EXPECT_EQ(onDisk("gamestate.sav"), exitGame());
}

// With a box open the clock stands and the screen would wait for input; a change that waits
// for its second still asks for a frame within that second.
TEST_F(AutosaveTest, AWaitingWriteWakesAnIdleHost) {
    game().shared.DialogId = play::kHelpBox;
    host->runFrames(70);
    ASSERT_EQ(gameApp->nextChange().kind, platform::NextChange::Kind::OnInput)
        << "nothing waits: the screen and the autosave are idle";
    moveTheCursor();
    host->runFrames(1);  // the first change in a while goes at once
    EXPECT_FALSE(gameApp->autosave.isWaiting());
    EXPECT_EQ(onDisk("gamestate.sav"), exitGame());
    moveTheCursor();
    host->runFrames(1);
    ASSERT_TRUE(gameApp->autosave.isWaiting());
    const platform::NextChange next = gameApp->nextChange();
    ASSERT_EQ(next.kind, platform::NextChange::Kind::AtClock);
    EXPECT_LE(next.clockMillis - platform::clockMillis(gameApp->modules.clock),
              app::kAutosaveMillis);
    for (int i = 0; i < 31 && gameApp->autosave.isWaiting(); ++i) host->runFrames(1);
    EXPECT_FALSE(gameApp->autosave.isWaiting());
    EXPECT_EQ(onDisk("gamestate.sav"), exitGame()) << "written within its second";
}

TEST_F(AutosaveTest, ASolveBringsBackTheSessionsFirstFileAtOnce) {
    host->runFrames(40);
    ASSERT_TRUE(fs::exists(file("gamestate.sav"))) << "written during the session";
    EXPECT_FALSE(gameApp->autosave.sessionStart().exists) << "the session began without one";
    for (int c = 0; c < play::kCellCount; ++c) {
        if (game().engine.board[c] != ' ') continue;
        play::enterDigit(game(), gameApp->modules.audio, c / 9, c % 9,
                         game().engine.solution[c] - 1);
    }
    ASSERT_EQ(game().solved, 1);
    host->runFrames(1);
    EXPECT_FALSE(fs::exists(file("gamestate.sav"))) << "the solved game could be resumed";
    std::vector<uint8_t> config = onDisk("gameconfig.sav");
    int32_t solvedCount = 0;
    std::memcpy(&solvedCount, config.data() + 32, sizeof solvedCount);
    EXPECT_EQ(solvedCount, 1) << "the result is written in the same frame";
}

TEST_F(AutosaveTest, AFailingDiskIsSaidOnceAndShownInTheGame) {
    host->runFrames(40);
    fs::create_directory(file("gamestate.sav.tmp"));  // every write of the game now fails
    testing::internal::CaptureStderr();
    for (int i = 0; i < 100; ++i) {
        game().cursorY = i % 9;
        host->runFrames(1);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "morvane: cannot save " + file("gamestate.sav").string() + ": " +
                        file("gamestate.sav.tmp").string() + ": Is a directory\n");
    EXPECT_EQ(game().shared.DialogId, play::kFileNotice);
    EXPECT_STREQ(game().shared.noticeText, "Cannot save gamestate.sav:\r\nIs a directory.");

    play::closeDialog(game());
    fs::remove(file("gamestate.sav.tmp"));
    const ino_t stale = inode("gamestate.sav");
    host->runFrames(35);
    EXPECT_NE(inode("gamestate.sav"), stale) << "written again once the disk works";
    EXPECT_FALSE(gameApp->autosave.gameFile().failing);
    EXPECT_EQ(game().shared.DialogId, play::kNoDialog);
}

// A slot that is damaged, loaded from the list: set aside, and the player is told in a box
// once the list has closed.
TEST_F(AutosaveTest, ADamagedSlotIsToldInABoxOverTheGame) {
    std::ofstream(file("gamestate3.sav")) << "short";
    game().shared.DialogId = play::kLoadList;
    testing::internal::CaptureStderr();
    EXPECT_EQ(play::loadGame(game(), 3), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "morvane: gamestate3.sav is damaged: kept as gamestate3.sav.damaged\n");
    host->runFrames(2);
    EXPECT_EQ(game().shared.DialogId, play::kLoadList) << "the player's list stays open";
    play::closeDialog(game());
    host->runFrames(2);
    EXPECT_EQ(game().shared.DialogId, play::kFileNotice);
    EXPECT_STREQ(game().shared.noticeText,
                 "gamestate3.sav is damaged:\r\nkept as gamestate3.sav.damaged");
    host->frameLoop().pressKey(platform::kKeySelect);  // OK
    host->runFrames(2);
    EXPECT_EQ(game().shared.DialogId, play::kNoDialog);
}

}  // namespace
