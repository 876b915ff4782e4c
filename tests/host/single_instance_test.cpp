// One game per data folder: the lock, a second start's request to raise the window, and locks
// left behind by a killed process or an older run, which never block a start.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/sdl/single_instance.h"
#include "support/temp_folders.h"

namespace {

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
    std::ofstream(folders.data / desktop::kRaiseFifoName) << "not a FIFO";
    SingleInstance first;
    ASSERT_EQ(first.claim(folder(), error), Claim::Ours) << error;
    struct stat status {};
    ASSERT_EQ(stat((folders.data / desktop::kRaiseFifoName).c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_TRUE(SingleInstance::askToRaise(folder(), 0));
    EXPECT_TRUE(first.takeRaiseRequest());
}

TEST_F(SingleInstanceTest, AFolderThatCannotHoldTheLockFailsWithItsReason) {
    SingleInstance instance;
    EXPECT_EQ(instance.claim(folder() + "/missing/deeper", error), Claim::Failed);
    EXPECT_NE(error.find("morvane.lock"), std::string::npos) << error;
    EXPECT_FALSE(instance.takeRaiseRequest());
}

}  // namespace
