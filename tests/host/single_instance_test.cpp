// SPDX-License-Identifier: MIT
// One game per data folder: the lock, a second start's request to raise the window, and locks
// left behind by a killed process or an older run, which never block a start.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "host/sdl/single_instance.h"
#include "support/temp_folders.h"

namespace {

namespace fs = std::filesystem;
using desktop::SingleInstance;
using Claim = SingleInstance::Claim;

class SingleInstanceTest : public ::testing::Test {
protected:
    std::string folder() const { return folders.data.string(); }
    testing_support::TempFolders folders;
    std::string error;
};

TEST_F(SingleInstanceTest, ASecondClaimFindsTheFirstAndItsRequestArrivesOnce) {
    SingleInstance first, second;
    ASSERT_EQ(first.claim(folder(), error), Claim::Ours) << error;
    EXPECT_FALSE(first.takeRaiseRequest());
    EXPECT_EQ(second.claim(folder(), error), Claim::HeldByAnother);
    EXPECT_TRUE(SingleInstance::askToRaise(folder(), 0));
    EXPECT_TRUE(SingleInstance::askToRaise(folder(), 0));
    EXPECT_TRUE(first.takeRaiseRequest()) << "two requests, one raise";
    EXPECT_FALSE(first.takeRaiseRequest());
}

// The idle loop sleeps in poll() on the FIFO: a request must make it readable, and a second
// start that wrote and went away must not leave it reporting a hang-up, which would wake the
// loop again and again.
TEST_F(SingleInstanceTest, TheFifoWakesAPollOnlyWhileARequestWaits) {
    SingleInstance first;
    ASSERT_EQ(first.claim(folder(), error), Claim::Ours) << error;
    ASSERT_GE(first.raiseRequests(), 0);
    auto woken = [&]() {
        pollfd watched{first.raiseRequests(), POLLIN, 0};
        return poll(&watched, 1, 0) == 1 ? watched.revents : 0;
    };
    EXPECT_EQ(woken(), 0) << "before any request";
    for (int request = 0; request < 2; ++request) {
        ASSERT_TRUE(SingleInstance::askToRaise(folder(), 0));
        EXPECT_EQ(woken(), POLLIN) << "request " << request;
        EXPECT_TRUE(first.takeRaiseRequest());
        EXPECT_EQ(woken(), 0) << "after request " << request << ", its writer gone";
    }
}

TEST_F(SingleInstanceTest, TheFolderIsFreeAgainWhenTheHolderEnds) {
    {
        SingleInstance first;
        ASSERT_EQ(first.claim(folder(), error), Claim::Ours) << error;
    }
    EXPECT_FALSE(SingleInstance::askToRaise(folder(), 0)) << "nobody listens any more";
    SingleInstance next;
    EXPECT_EQ(next.claim(folder(), error), Claim::Ours) << error;
}

TEST_F(SingleInstanceTest, TheLockOfAKilledProcessDoesNotBlock) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstance holder;
        std::string ignored;
        char claimed = holder.claim(folder(), ignored) == Claim::Ours ? 'y' : 'n';
        if (write(ready[1], &claimed, 1) != 1) _exit(1);
        pause();  // killed here, holding the lock, its FIFO left behind
        _exit(0);
    }
    char claimed = 0;
    ASSERT_EQ(read(ready[0], &claimed, 1), 1);
    ASSERT_EQ(claimed, 'y');
    SingleInstance blocked;
    EXPECT_EQ(blocked.claim(folder(), error), Claim::HeldByAnother);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_TRUE(std::filesystem::exists(folders.data / desktop::kLockName)) << "the file stays";
    SingleInstance next;
    EXPECT_EQ(next.claim(folder(), error), Claim::Ours) << error;
    EXPECT_FALSE(next.takeRaiseRequest());
}

TEST_F(SingleInstanceTest, FilesLeftByAnOlderRunAreTakenOver) {
    std::ofstream(folders.data / desktop::kLockName) << "12345\n";
    mkfifo((folders.data / desktop::kRaiseFifoName).c_str(), 0600);
    SingleInstance first;
    ASSERT_EQ(first.claim(folder(), error), Claim::Ours) << error;
    EXPECT_TRUE(SingleInstance::askToRaise(folder(), 0));
    EXPECT_TRUE(first.takeRaiseRequest());
}

// Whatever is not this user's own file of the right kind stays untouched: a lock that is a
// link (dangling or not) or a folder refuses the start, a FIFO name held by something else
// only costs the raising.
TEST_F(SingleInstanceTest, ALockOrFifoThatIsNotOursIsRefusedAndLeftAlone) {
    const fs::path lock = folders.data / desktop::kLockName;
    const fs::path fifo = folders.data / desktop::kRaiseFifoName;
    const fs::path decoy = folders.root / "decoy";
    struct Case {
        const char* what;
        std::function<void()> plant;
        Claim want;
        const char* reason;
    };
    const Case cases[] = {
        // ln -s "$PWD/decoy" D/morvane.lock; morvane --data-dir D --frames 10
        {"a link to a file",
         [&] {
             std::ofstream(decoy) << "precious";
             fs::create_symlink(decoy, lock);
         },
         Claim::Refused, "symbolic link"},
        {"a dangling link", [&] { fs::create_symlink(folders.root / "nowhere", lock); },
         Claim::Refused, "symbolic link"},
        {"a folder", [&] { fs::create_directory(lock); }, Claim::Refused, "not a regular file"},
        // ln D/notes.txt D/morvane.lock: the notes must not become the process id.
        {"a hard link to a file",
         [&] {
             std::ofstream(decoy) << "precious";
             fs::create_hard_link(decoy, lock);
         },
         Claim::Refused, "hard link"},
        {"a plain file at the FIFO's name", [&] { std::ofstream(fifo) << "not a FIFO"; },
         Claim::Unraisable, "not a FIFO"},
        {"a link at the FIFO's name", [&] { fs::create_symlink(folders.root / "nowhere", fifo); },
         Claim::Unraisable, "symbolic link"},
    };
    for (const Case& c : cases) {
        fs::remove_all(folders.data);
        fs::remove_all(decoy);
        fs::remove_all(folders.root / "nowhere");
        fs::create_directories(folders.data);
        c.plant();
        SingleInstance instance;
        error.clear();
        EXPECT_EQ(instance.claim(folder(), error), c.want) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_FALSE(fs::exists(folders.root / "nowhere")) << c.what << ": made the link's target";
        if (fs::exists(decoy)) {
            std::ifstream in(decoy);
            std::string text;
            std::getline(in, text);
            EXPECT_EQ(text, "precious") << c.what;
        }
        if (c.want == Claim::Unraisable) {
            EXPECT_FALSE(fs::is_fifo(fifo)) << c.what << ": replaced";
        }
    }
}

// touch D/morvane.fifo; morvane --data-dir D &: whatever stands at the FIFO's name costs only
// the raising. The lock stays held, so neither a window nor a headless start gets the folder,
// and nothing is written through the name.
TEST_F(SingleInstanceTest, WhateverStandsAtTheFifosNameTheFolderStaysLocked) {
    const fs::path fifo = folders.data / desktop::kRaiseFifoName;
    const fs::path notes = folders.root / "notes.txt";
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"a file", [&] { std::ofstream(fifo) << "precious"; }},
        {"a link to a file", [&] { fs::create_symlink(notes, fifo); }},
        {"a folder", [&] { fs::create_directory(fifo); }},
        {"a dangling link", [&] { fs::create_symlink(folders.root / "nowhere", fifo); }},
    };
    for (const Case& c : cases) {
        fs::remove_all(folders.data);
        fs::create_directories(folders.data);
        std::ofstream(notes) << "precious";
        c.plant();
        SingleInstance first;
        ASSERT_EQ(first.claim(folder(), error), Claim::Unraisable) << c.what;
        SingleInstance window, headless;
        EXPECT_EQ(window.claim(folder(), error), Claim::HeldByAnother) << c.what;
        EXPECT_EQ(headless.claim(folder(), error, false), Claim::HeldByAnother) << c.what;
        EXPECT_FALSE(SingleInstance::askToRaise(folder(), 0)) << c.what << ": nobody can answer";
        std::ifstream in(notes);
        std::string text;
        std::getline(in, text);
        EXPECT_EQ(text, "precious") << c.what;
        EXPECT_FALSE(fs::exists(folders.root / "nowhere")) << c.what;
        EXPECT_FALSE(fs::is_fifo(fifo)) << c.what << ": replaced";
    }
}

// A headless run holds the folder and has no FIFO; a link planted at the FIFO's name leads to
// a file of the player's: a second start writes nothing through it.
TEST_F(SingleInstanceTest, ASecondStartWritesOnlyIntoTheHoldersOwnFifo) {
    SingleInstance headless;
    ASSERT_EQ(headless.claim(folder(), error, false), Claim::Ours) << error;
    const fs::path notes = folders.root / "notes.txt";
    const fs::path fifo = folders.data / desktop::kRaiseFifoName;
    const fs::path elsewhere = folders.root / "elsewhere.fifo";
    ASSERT_EQ(mkfifo(elsewhere.c_str(), 0600), 0);
    int reader = open(elsewhere.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    for (const fs::path& target : {notes, elsewhere}) {
        std::ofstream(notes) << "precious";
        fs::remove(fifo);
        fs::create_symlink(target, fifo);
        EXPECT_FALSE(SingleInstance::askToRaise(folder(), 0)) << target;
        EXPECT_FALSE(SingleInstance::askToRaise(folder(), 0, 0, std::string(81, '.'))) << target;
    }
    std::ifstream in(notes);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "precious");
    int waiting = -1;
    ASSERT_EQ(ioctl(reader, FIONREAD, &waiting), 0);
    EXPECT_EQ(waiting, 0) << "a FIFO reached through a link was written to";
    close(reader);
}

// A second start's --puzzle: one bounded line, taken whole by the holder, which then counts as
// its answer; a line too long to be a request is dropped, and the raise still comes.
TEST_F(SingleInstanceTest, APuzzleSentByASecondStartArrivesWholeAndIsAnswered) {
    SingleInstance first;
    ASSERT_EQ(first.claim(folder(), error), Claim::Ours) << error;
    const std::string line =
        "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
    ASSERT_TRUE(SingleInstance::askToRaise(folder(), 0, 0, line));
    SingleInstance::Requests taken = first.takeRequests();
    EXPECT_TRUE(taken.raise);
    EXPECT_EQ(taken.puzzle, line);
    EXPECT_EQ(first.takeRequests().puzzle, "") << "taken once";

    // Nobody reads: the sender waits for its answer and gives up.
    EXPECT_FALSE(SingleInstance::askToRaise(folder(), 0, 50, line)) << "an answer from nobody";
    EXPECT_FALSE(first.takeRequests().raise) << "a request given up on was taken back";
    // Answered: the holder takes the request on another thread.
    std::thread holder([&] {
        pollfd request{first.raiseRequests(), POLLIN, 0};
        poll(&request, 1, 60000);
        taken = first.takeRequests();
    });
    EXPECT_TRUE(SingleInstance::askToRaise(folder(), 0, 60000, line));
    holder.join();
    EXPECT_EQ(taken.puzzle, line);

    EXPECT_FALSE(SingleInstance::askToRaise(folder(), 0, 0, std::string(300, '.')))
        << "too long for a request";
    int writer = open((folders.data / desktop::kRaiseFifoName).c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    const std::string flood = "puzzle " + std::string(1000, '1') + "\nraise\n";
    ASSERT_EQ(write(writer, flood.data(), flood.size()), static_cast<ssize_t>(flood.size()));
    close(writer);
    taken = first.takeRequests();
    EXPECT_TRUE(taken.raise);
    EXPECT_EQ(taken.puzzle, "") << "an over-long line is no puzzle";
}

// cat /dev/zero > D/morvane.fifo: the frame takes a bounded bite and goes on.
TEST_F(SingleInstanceTest, AnEndlessWriterIntoTheFifoCostsAFrameAtMostFourKilobytes) {
    SingleInstance first;
    ASSERT_EQ(first.claim(folder(), error), Claim::Ours) << error;
    int writer = open((folders.data / desktop::kRaiseFifoName).c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    std::vector<char> zeros(60000, 0);
    ssize_t written = write(writer, zeros.data(), zeros.size());
    ASSERT_GT(written, 8192);
    EXPECT_TRUE(first.takeRaiseRequest());
    // Any reader of the FIFO sees how much the pipe still holds.
    int reader = open((folders.data / desktop::kRaiseFifoName).c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    int available = 0;
    ASSERT_EQ(ioctl(reader, FIONREAD, &available), 0);
    EXPECT_EQ(available, written - 4096) << "one frame reads 4 KB and no more";
    close(reader);
    close(writer);
}

TEST_F(SingleInstanceTest, TheFifoIsOnlyForItsUser) {
    {
        SingleInstance first;
        ASSERT_EQ(first.claim(folder(), error), Claim::Ours) << error;
        struct stat status {};
        ASSERT_EQ(stat((folders.data / desktop::kRaiseFifoName).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
    }
    if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    // Another user's lock file or FIFO is not taken over.
    for (const char* name : {desktop::kLockName, desktop::kRaiseFifoName}) {
        fs::remove_all(folders.data);
        fs::create_directories(folders.data);
        const fs::path path = folders.data / name;
        if (name == desktop::kLockName) std::ofstream(path) << "1\n";
        else mkfifo(path.c_str(), 0600);
        ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
        SingleInstance instance;
        EXPECT_NE(instance.claim(folder(), error), Claim::Ours) << name;
        EXPECT_NE(error.find("another user"), std::string::npos) << error;
    }
}

TEST_F(SingleInstanceTest, AFolderThatCannotHoldTheLockFailsWithItsReason) {
    SingleInstance instance;
    EXPECT_EQ(instance.claim(folder() + "/missing/deeper", error), Claim::Failed);
    EXPECT_NE(error.find("morvane.lock"), std::string::npos) << error;
    EXPECT_FALSE(instance.takeRaiseRequest());
}

}  // namespace
