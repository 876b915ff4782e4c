// SPDX-License-Identifier: MIT
// File operations: where names lead, which names are refused, the atomic save, file times.
#include "platform/files.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include "platform/folders.h"
#include "support/temp_folders.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folders.ready);
        fs::create_directories(root / "game" / "sounds");
    }

    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static bool save(const char* name, const std::string& text) {
        File file;
        if (!createFile(file, name)) return false;
        writeFile(file, text.data(), static_cast<int>(text.size()));
        return closeFile(file);
    }

    testing_support::TempFolders folders;
    const fs::path& root = folders.root;
};

TEST_F(FilesTest, PlainNamesAreSavesAndFolderNamesAreResources) {
    ASSERT_TRUE(fs::is_directory(root / "data"));  // created by setFolders
    ASSERT_TRUE(save("gamestate.sav", "game"));
    ASSERT_TRUE(save("sounds/3.wav", "wave"));
    EXPECT_EQ(contents(root / "data" / "gamestate.sav"), "game");
    EXPECT_EQ(contents(root / "game" / "sounds" / "3.wav"), "wave");
    EXPECT_TRUE(fileExists("gamestate.sav"));
    EXPECT_TRUE(fileExists("sounds/3.wav"));
    EXPECT_FALSE(fileExists("sounds/4.wav"));
    EXPECT_FALSE(fileExists("sounds"));  // a folder is not a file
}

TEST_F(FilesTest, WrittenBytesReadBack) {
    ASSERT_TRUE(save("gamestate1.sav", std::string("ab\0cd", 5)));
    File file;
    ASSERT_TRUE(openFile(file, "gamestate1.sav"));
    EXPECT_EQ(fileSize(file), 5);
    char buffer[8] = {};
    EXPECT_EQ(readFile(file, buffer, 8), 5);
    EXPECT_EQ(std::string(buffer, 5), std::string("ab\0cd", 5));
    EXPECT_EQ(readFile(file, buffer, 8), 0);
    EXPECT_EQ(writeFile(file, "x", 1), 0);  // opened for reading
    EXPECT_TRUE(seekFile(file, 3));
    EXPECT_EQ(readFile(file, buffer, 1), 1);
    EXPECT_EQ(buffer[0], 'c');
    EXPECT_FALSE(seekFile(file, 6));
    EXPECT_TRUE(closeFile(file));
    EXPECT_FALSE(closeFile(file));
    EXPECT_EQ(readFile(file, buffer, 1), 0);
}

TEST_F(FilesTest, MissingFileDoesNotOpen) {
    File file;
    EXPECT_FALSE(openFile(file, "gamestate.sav"));
    FileInfo info;
    EXPECT_FALSE(getFileInfo("gamestate.sav", info));
}

TEST_F(FilesTest, OldFileStaysUntilTheSaveIsCommitted) {
    ASSERT_TRUE(save("gamestate.sav", "old"));
    {
        File file;
        ASSERT_TRUE(createFile(file, "gamestate.sav"));
        writeFile(file, "new!", 4);
        EXPECT_EQ(contents(root / "data" / "gamestate.sav"), "old");
        File moved = std::move(file);  // a moved file is still the same save
        EXPECT_FALSE(closeFile(file));
        EXPECT_TRUE(closeFile(moved));
    }
    EXPECT_EQ(contents(root / "data" / "gamestate.sav"), "new!");
    EXPECT_FALSE(fs::exists(root / "data" / "gamestate.sav.tmp"));
}

TEST_F(FilesTest, InterruptedSaveLeavesTheOldFile) {
    ASSERT_TRUE(save("gamestate.sav", "old"));
    {
        File file;
        ASSERT_TRUE(createFile(file, "gamestate.sav"));
        writeFile(file, "half", 4);
    }  // destroyed without closeFile
    EXPECT_EQ(contents(root / "data" / "gamestate.sav"), "old");
    EXPECT_FALSE(fs::exists(root / "data" / "gamestate.sav.tmp"));
}

// A disk that fills up mid-save, made by a file-size limit: the writes fail, the old file stays.
TEST_F(FilesTest, FailedWritesLeaveTheOldFile) {
    ASSERT_TRUE(save("gameconfig.sav", "old"));
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    File file;
    bool created = createFile(file, "gameconfig.sav");
    std::string block(100000, 'x');
    writeFile(file, block.data(), static_cast<int>(block.size()));
    bool committed = closeFile(file);

    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_TRUE(created);
    EXPECT_FALSE(committed);
    EXPECT_EQ(lastWriteFailure().error, EFBIG);
    EXPECT_EQ(contents(root / "data" / "gameconfig.sav"), "old");
    EXPECT_FALSE(fs::exists(root / "data" / "gameconfig.sav.tmp"));
}

TEST_F(FilesTest, SaveFailsWhenTheDataFolderCannotHoldFiles) {
    std::ofstream(root / "blocker") << "a file where the folder should be";
    EXPECT_FALSE(setFolders((root / "game").string(), (root / "blocker").string()));
    File file;
    EXPECT_FALSE(createFile(file, "gamestate.sav"));
    EXPECT_EQ(writeFile(file, "x", 1), 0);
    EXPECT_FALSE(closeFile(file));
}

TEST_F(FilesTest, APathTooLongForTheBufferIsRefused) {
    std::string name(kPathCapacity, 'a');
    name.back() = '\0';
    char path[kPathCapacity] = "x";
    EXPECT_FALSE(resolveName(name.c_str(), path));
    EXPECT_STREQ(path, "");
    File file;
    EXPECT_FALSE(createFile(file, name.c_str()));
    EXPECT_FALSE(fileExists(name.c_str()));
}

// A link where the temporary file goes, to the player's own file or to a full disk: the save
// must neither write through it nor rename the link over the save.
TEST_F(FilesTest, ALinkedTemporaryFileIsReplacedNotFollowed) {
    std::ofstream(root / "victim") << "mine";
    for (const fs::path& aim : {root / "victim", fs::path("/dev/full"), root / "nowhere"}) {
        SCOPED_TRACE(aim.string());
        fs::create_symlink(aim, root / "data" / "gamestate.sav.tmp");
        ASSERT_TRUE(save("gamestate.sav", "game"));
        EXPECT_FALSE(fs::is_symlink(root / "data" / "gamestate.sav"));
        EXPECT_EQ(contents(root / "data" / "gamestate.sav"), "game");
        EXPECT_FALSE(fs::exists(fs::symlink_status(root / "data" / "gamestate.sav.tmp")));
    }
    EXPECT_EQ(contents(root / "victim"), "mine");
    EXPECT_FALSE(fs::exists(root / "nowhere"));
}

TEST_F(FilesTest, AStaleTemporaryFileIsStartedAfresh) {
    std::ofstream(root / "data" / "gamestate.sav.tmp") << "left by an interrupted save";
    ASSERT_TRUE(save("gamestate.sav", "new"));
    EXPECT_EQ(contents(root / "data" / "gamestate.sav"), "new");
}

// A folder in the way of the temporary file is not ours to remove: the save fails and says so.
TEST_F(FilesTest, AFolderNamedLikeTheTemporaryFileFailsTheSaveWithItsReason) {
    ASSERT_TRUE(save("gameconfig.sav", "old"));
    fs::create_directories(root / "data" / "gameconfig.sav.tmp" / "inside");
    EXPECT_FALSE(save("gameconfig.sav", "new"));
    EXPECT_EQ(contents(root / "data" / "gameconfig.sav"), "old");
    EXPECT_TRUE(fs::is_directory(root / "data" / "gameconfig.sav.tmp" / "inside"));
    const WriteFailure& failure = lastWriteFailure();
    EXPECT_EQ(failure.error, EISDIR);
    EXPECT_EQ(std::string(failure.savePath), (root / "data" / "gameconfig.sav").string());
    EXPECT_EQ(std::string(failure.stepPath), (root / "data" / "gameconfig.sav.tmp").string());

    testing::internal::CaptureStderr();
    reportSaveFailure();
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(message, "morvane: cannot save " + (root / "data" / "gameconfig.sav").string() +
                           ": " + (root / "data" / "gameconfig.sav.tmp").string() + ": " +
                           std::strerror(EISDIR) + "\n");
}

// Each way a save can fail leaves its reason; a save that works clears it.
TEST_F(FilesTest, AFailedSaveKeepsTheSystemsReason) {
    fs::create_directories(root / "data" / "gamestate4.sav");  // the target is a folder
    EXPECT_FALSE(save("gamestate4.sav", "x"));
    EXPECT_EQ(lastWriteFailure().error, EISDIR);
    EXPECT_EQ(std::string(lastWriteFailure().stepPath),
              (root / "data" / "gamestate4.sav").string());
    EXPECT_FALSE(fs::exists(root / "data" / "gamestate4.sav.tmp"));

    EXPECT_FALSE(save("../outside", "x"));
    EXPECT_EQ(lastWriteFailure().error, EINVAL);
    EXPECT_STREQ(lastWriteFailure().savePath, "../outside");

    fs::remove_all(root / "data");
    EXPECT_FALSE(save("gamestate.sav", "x"));
    EXPECT_EQ(lastWriteFailure().error, ENOENT);
    testing::internal::CaptureStderr();
    reportSaveFailure();
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("gamestate.sav.tmp: " + std::string(std::strerror(ENOENT))),
              std::string::npos)
        << message;

    fs::create_directories(root / "data");
    EXPECT_TRUE(save("gamestate.sav", "x"));
    EXPECT_EQ(lastWriteFailure().error, 0);
}

// A save replaces only a regular file or nothing: a link (to a file, dangling, or looping) or a
// FIFO at the name stays as it is, and the save fails with its reason.
TEST_F(FilesTest, ASaveReplacesOnlyARegularFile) {
    const fs::path data = root / "data";
    std::ofstream(root / "decoy") << "precious";
    fs::create_symlink(root / "decoy", data / "gamestate1.sav");
    fs::create_symlink(root / "nowhere", data / "gamestate2.sav");
    fs::create_symlink(data / "gamestate3.sav", data / "gamestate3.sav");
    ASSERT_EQ(mkfifo((data / "gamestate4.sav").c_str(), 0600), 0);
    for (const char* name : {"gamestate1.sav", "gamestate2.sav", "gamestate3.sav"}) {
        EXPECT_FALSE(save(name, "x")) << name;
        EXPECT_EQ(lastWriteFailure().error, ENOTREG) << name;
        EXPECT_TRUE(fs::is_symlink(data / name)) << name;
    }
    EXPECT_FALSE(save("gamestate4.sav", "x"));
    EXPECT_TRUE(fs::is_fifo(data / "gamestate4.sav"));
    testing::internal::CaptureStderr();
    reportSaveFailure();
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "morvane: cannot save " + (data / "gamestate4.sav").string() + ": not a regular file\n");
    EXPECT_EQ(contents(root / "decoy"), "precious");
    EXPECT_FALSE(fs::exists(root / "nowhere"));
    EXPECT_FALSE(fs::exists(data / "gamestate1.sav.tmp"));
}

// Only "no such file" is missing: a link, a FIFO (without waiting on it), a folder or a file
// that cannot be read is said to be there.
TEST_F(FilesTest, OpeningASaveTellsMissingFromUnreadable) {
    const fs::path data = root / "data";
    fs::create_symlink(root / "nowhere", data / "gamestate1.sav");
    ASSERT_EQ(mkfifo((data / "gamestate2.sav").c_str(), 0600), 0);
    fs::create_directories(data / "gamestate3.sav");
    std::ofstream(data / "gamestate4.sav") << "x";
    File file;
    int error = 0;
    EXPECT_EQ(openSaveFile(file, "gamestate.sav", error), SaveOpen::Missing);
    EXPECT_EQ(error, ENOENT);
    for (const char* name : {"gamestate1.sav", "gamestate2.sav", "gamestate3.sav"}) {
        EXPECT_EQ(openSaveFile(file, name, error), SaveOpen::NotRegular) << name;
        EXPECT_EQ(error, ENOTREG) << name;
    }
    EXPECT_EQ(openSaveFile(file, "gamestate4.sav", error), SaveOpen::Opened);
    EXPECT_TRUE(closeFile(file));
    EXPECT_EQ(openSaveFile(file, "../outside", error), SaveOpen::Unreadable);
}

// A word written in place keeps the file and every other byte. Only an existing regular file of
// the size the caller expects is written: a link, a FIFO (not waited on), a folder, a missing
// file or one of another size is refused and stays as it was, and so is a write past the end.
TEST_F(FilesTest, OverwritingInPlaceWritesOnlyIntoARegularFileOfItsSize) {
    const fs::path data = root / "data";
    ASSERT_TRUE(save("gamestate.sav", "abcdefgh"));
    struct stat before {};
    ASSERT_EQ(stat((data / "gamestate.sav").c_str(), &before), 0);
    EXPECT_TRUE(overwriteInPlace("gamestate.sav", 8, 4, "WXYZ", 4));
    EXPECT_EQ(contents(data / "gamestate.sav"), "abcdWXYZ");
    struct stat after {};
    ASSERT_EQ(stat((data / "gamestate.sav").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "written into the same file";
    EXPECT_FALSE(fs::exists(data / "gamestate.sav.tmp"));

    std::ofstream(root / "decoy") << "precious";  // 8 bytes, as expected
    fs::create_symlink(root / "decoy", data / "gamestate1.sav");
    ASSERT_EQ(mkfifo((data / "gamestate2.sav").c_str(), 0600), 0);
    fs::create_directories(data / "gamestate3.sav");
    ASSERT_TRUE(save("gamestate4.sav", "short"));
    // ln D/gamestate6.sav notes: a word written in place would land in the notes too.
    std::ofstream(root / "notes") << "precious";
    fs::create_hard_link(root / "notes", data / "gamestate6.sav");
    const struct {
        const char* name;
        long offset;
        const char* what;
    } refused[] = {
        {"gamestate1.sav", 0, "a link to a file of the size"},
        {"gamestate2.sav", 0, "a FIFO"},
        {"gamestate3.sav", 0, "a folder"},
        {"gamestate4.sav", 0, "a file of another size"},
        {"gamestate5.sav", 0, "a missing file"},
        {"gamestate6.sav", 0, "a file with a second name"},
        {"gamestate.sav", 6, "a write past the end"},
        {"gamestate.sav", -1, "a write before the start"},
    };
    for (const auto& one : refused)
        EXPECT_FALSE(overwriteInPlace(one.name, 8, one.offset, "WXYZ", 4)) << one.what;
    EXPECT_EQ(contents(root / "decoy"), "precious");
    EXPECT_EQ(contents(root / "notes"), "precious");
    EXPECT_TRUE(fs::is_symlink(data / "gamestate1.sav"));
    EXPECT_TRUE(fs::is_fifo(data / "gamestate2.sav"));
    EXPECT_EQ(contents(data / "gamestate4.sav"), "short");
    EXPECT_FALSE(fs::exists(data / "gamestate5.sav")) << "nothing is made";
    EXPECT_EQ(contents(data / "gamestate.sav"), "abcdWXYZ");
}

// The file stays open between words, yet a word always goes into the file that has the name
// now: one replaced since the last word (by a save, or by another program's rename) takes it,
// and a removed one is refused, not written where nobody can read it, nor made anew.
TEST_F(FilesTest, OverwritingInPlaceFollowsTheNameAcrossReplacements) {
    const fs::path data = root / "data";
    ASSERT_TRUE(save("gamestate.sav", "abcdefgh"));
    ASSERT_TRUE(overwriteInPlace("gamestate.sav", 8, 0, "1111", 4));
    ASSERT_TRUE(save("gamestate.sav", "ijklmnop"));
    EXPECT_TRUE(overwriteInPlace("gamestate.sav", 8, 4, "2222", 4));
    EXPECT_EQ(contents(data / "gamestate.sav"), "ijkl2222") << "after a save";

    std::ofstream(data / "elsewhere") << "qrstuvwx";
    fs::rename(data / "elsewhere", data / "gamestate.sav");
    EXPECT_TRUE(overwriteInPlace("gamestate.sav", 8, 0, "3333", 4));
    EXPECT_EQ(contents(data / "gamestate.sav"), "3333uvwx") << "after a rename over it";

    ASSERT_TRUE(save("config.sav", "12345678"));
    EXPECT_TRUE(overwriteInPlace("config.sav", 8, 0, "4444", 4));
    EXPECT_TRUE(overwriteInPlace("gamestate.sav", 8, 4, "5555", 4));
    EXPECT_EQ(contents(data / "config.sav"), "44445678");
    EXPECT_EQ(contents(data / "gamestate.sav"), "33335555") << "after a word into another file";

    fs::remove(data / "gamestate.sav");
    EXPECT_FALSE(overwriteInPlace("gamestate.sav", 8, 0, "6666", 4));
    EXPECT_FALSE(fs::exists(data / "gamestate.sav"));

    // A FIFO that has a reader opens for writing, but is refused and let go at once: its
    // reader sees the end of it, not a writer that stays.
    ASSERT_EQ(mkfifo((data / "gamestate.sav").c_str(), 0600), 0);
    const int reader = open((data / "gamestate.sav").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(overwriteInPlace("gamestate.sav", 8, 0, "7777", 4));
    char byte;
    EXPECT_EQ(read(reader, &byte, 1), 0) << "no writer left open";
    close(reader);
}

TEST_F(FilesTest, NamesThatLeaveTheFoldersAreRefused) {
    fs::create_directories(root / "game" / "resource");
    std::ofstream(root / "outside") << "secret";
    const char* refused[] = {
        "",
        "/etc/passwd",
        "..",
        ".",
        "../outside",
        "resource/../../outside",
        "./gamestate.sav",
        "resource//fonts.epk",
        "resource/",
        "a\\b",
        "resource/./x",
    };
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        File file;
        EXPECT_FALSE(createFile(file, name));
        EXPECT_FALSE(openFile(file, name));
        EXPECT_FALSE(fileExists(name));
        FileInfo info;
        EXPECT_FALSE(getFileInfo(name, info));
        EXPECT_FALSE(renameFile(name, "moved.sav"));
        EXPECT_FALSE(overwriteInPlace(name, 6, 0, "abcd", 4));
        char path[kPathCapacity] = "x";
        EXPECT_FALSE(resolveName(name, path));
        EXPECT_STREQ(path, "");
    }
    File file;
    EXPECT_FALSE(createFile(file, nullptr));
    EXPECT_FALSE(fileExists(nullptr));
    EXPECT_EQ(contents(root / "outside"), "secret");
}

TEST_F(FilesTest, FileInfoIsTheLastWriteInLocalTime) {
    // A zone away from UTC, so a time read as UTC would show.
    std::string oldZone = std::getenv("TZ") ? std::getenv("TZ") : "";
    bool hadZone = std::getenv("TZ") != nullptr;
    setenv("TZ", "XYZ-5:30", 1);
    tzset();
    std::tm local{};
    local.tm_year = 2021 - 1900;
    local.tm_mon = 2;  // March
    local.tm_mday = 3;
    local.tm_hour = 9;
    local.tm_min = 5;
    local.tm_sec = 7;
    local.tm_isdst = -1;
    time_t when = mktime(&local);
    ASSERT_TRUE(save("gamestate3.sav", "slot"));
    utimbuf times{when, when};
    ASSERT_EQ(utime((root / "data" / "gamestate3.sav").c_str(), &times), 0);

    FileInfo info;
    bool found = getFileInfo("gamestate3.sav", info);
    if (hadZone) setenv("TZ", oldZone.c_str(), 1);
    else unsetenv("TZ");
    tzset();
    ASSERT_TRUE(found);
    EXPECT_EQ(info.month, 3);
    EXPECT_EQ(info.day, 3);
    EXPECT_EQ(info.hour, 9);
    EXPECT_EQ(info.minute, 5);
    EXPECT_EQ(info.second, 7);
}

TEST_F(FilesTest, RenameReplacesTheTarget) {
    ASSERT_TRUE(save("gamestate.sav", "damaged"));
    ASSERT_TRUE(save("gamestate.sav.damaged", "older"));
    EXPECT_TRUE(renameFile("gamestate.sav", "gamestate.sav.damaged"));
    EXPECT_FALSE(fileExists("gamestate.sav"));
    EXPECT_EQ(contents(root / "data" / "gamestate.sav.damaged"), "damaged");
    EXPECT_FALSE(renameFile("gamestate.sav", "other.sav"));  // gone now
}

// A folder, a link or a FIFO at the target is someone's and stays; the rename to a new name
// never replaces anything, a regular file included.
TEST_F(FilesTest, RenamesReplaceNothingButARegularFile) {
    const fs::path data = root / "data";
    fs::create_directories(data / "a.damaged");
    fs::create_symlink(root / "nowhere", data / "b.damaged");
    ASSERT_EQ(mkfifo((data / "c.damaged").c_str(), 0600), 0);
    for (const char* name : {"a", "b", "c"}) {
        ASSERT_TRUE(save(name, "damaged"));
        EXPECT_FALSE(renameFile(name, (std::string(name) + ".damaged").c_str())) << name;
        EXPECT_EQ(contents(data / name), "damaged") << name;
    }
    EXPECT_TRUE(fs::is_directory(data / "a.damaged"));
    EXPECT_TRUE(fs::is_symlink(data / "b.damaged"));
    EXPECT_TRUE(fs::is_fifo(data / "c.damaged"));

    ASSERT_TRUE(save("a.damaged.1", "older"));
    EXPECT_FALSE(renameToNewName("a", "a.damaged.1"));
    EXPECT_EQ(contents(data / "a.damaged.1"), "older");
    EXPECT_TRUE(renameToNewName("a", "a.damaged.2"));
    EXPECT_EQ(contents(data / "a.damaged.2"), "damaged");
    EXPECT_FALSE(fs::exists(data / "a"));
}

TEST(Folders, DefaultDataDirFollowsXdg) {
    std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    bool hadXdg = std::getenv("XDG_DATA_HOME") != nullptr;
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(defaultDataDir(), "/srv/data/morvane");
    setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    if (!home.empty() && home[0] == '/') {
        EXPECT_EQ(defaultDataDir(), home + "/.local/share/morvane");
    }
    if (hadXdg) setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

}  // namespace
