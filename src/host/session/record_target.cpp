// SPDX-License-Identifier: MIT
// Opening the file a recording goes to.
#include "host/session/record_target.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/folders.h"

namespace headless {
namespace {

std::string quoted(const std::string& path) { return "'" + path + "'"; }

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The data folder holds the saves, the lock and the FIFO: a recording put there, or reaching
// one of its files by another name, would be written over the player's game.
bool isInDataFolder(const std::string& path, const struct stat* target) {
    const std::string& data = platform::dataFolder();
    struct stat folder {
    }, parent{};
    if (data.empty() || stat(data.c_str(), &folder) != 0) return false;
    if (stat(folderOf(path).c_str(), &parent) == 0 && sameFile(parent, folder)) return true;
    if (target == nullptr) return false;
    DIR* entries = opendir(data.c_str());
    if (entries == nullptr) return false;
    bool found = false;
    while (const dirent* entry = readdir(entries)) {
        struct stat status {};
        if (fstatat(dirfd(entries), entry->d_name, &status, 0) == 0 && sameFile(status, *target))
            found = true;
    }
    closedir(entries);
    return found;
}

// A FIFO or a device: opened as it is, without waiting forever for a FIFO's reader. Writes
// then wait for the reader again, so no line is dropped.
int openStream(const std::string& path, int patienceMillis, const std::string& what,
               std::string& error) {
    constexpr int kRetryMillis = 20;
    for (int waited = 0;; waited += kRetryMillis) {
        int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            return fd;
        }
        if (errno != ENXIO) {
            error = "cannot write " + what + " " + quoted(path) + ": " + std::strerror(errno);
            return -1;
        }
        if (waited >= patienceMillis) {
            error = "nobody reads the FIFO " + quoted(path) + "; " + what + " is not written";
            return -1;
        }
        timespec pause{0, kRetryMillis * 1000000L};
        nanosleep(&pause, nullptr);
    }
}

// A new file beside `path`, renamed over it: what stood there is replaced whole, never cut.
int openFresh(const std::string& path, const std::string& what, std::string& error) {
    std::string fresh = path + ".XXXXXX";
    int fd = mkostemp(fresh.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "cannot write " + what + " " + quoted(path) + ": " + std::strerror(errno);
        return -1;
    }
    // mkostemp makes it for this user alone; a recording is as readable as any file made here.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    if (rename(fresh.c_str(), path.c_str()) != 0) {
        error = "cannot write " + what + " " + quoted(path) + ": " + std::strerror(errno);
        unlink(fresh.c_str());
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

int openRecordTarget(const std::string& path, std::string& error, int readerPatienceMillis,
                     const char* what) {
    struct stat target {
    }, name{};
    const bool exists = stat(path.c_str(), &target) == 0;
    if (!exists && errno != ENOENT) {
        error =
            std::string("cannot write ") + what + " " + quoted(path) + ": " + std::strerror(errno);
        return -1;
    }
    const bool isLink = lstat(path.c_str(), &name) == 0 && S_ISLNK(name.st_mode);
    if (isInDataFolder(path, exists ? &target : nullptr)) {
        error = quoted(path) +
                " is in the game's data folder, whose files are the game's own; "
                "write elsewhere";
        return -1;
    }
    if (exists && (S_ISFIFO(target.st_mode) || S_ISCHR(target.st_mode)))
        return openStream(path, readerPatienceMillis, what, error);
    if (isLink) {
        error = quoted(path) + " is a symbolic link; name the file itself";
        return -1;
    }
    if (exists && !S_ISREG(target.st_mode)) {
        error = quoted(path) + " is not a regular file";
        return -1;
    }
    return openFresh(path, what, error);
}

}  // namespace headless
