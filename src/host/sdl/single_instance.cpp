// SPDX-License-Identifier: MIT
// The lock and the FIFO of the data folder.
#include "host/sdl/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace desktop {
namespace {

std::string reason(const std::string& what, const std::string& path) {
    return what + " '" + path + "': " + std::strerror(errno);
}

// A raise request is a few bytes; more than this in one frame is someone else's stream, and
// the rest waits for the next frame instead of holding this one up.
constexpr size_t kMostRequestBytes = 4096;

// The FIFO at `path`: made with mode 0600 when nothing stands there. Whatever else stands there
// is refused, with the reason in `error`: it is not ours to remove.
bool ensureFifo(const std::string& path, std::string& error) {
    if (mkfifo(path.c_str(), 0600) != 0 && errno != EEXIST) {
        error = reason("cannot make the FIFO", path);
        return false;
    }
    return true;
}

// Only our own file of the expected kind, reached without a link, may serve.
bool isOurs(int fd, bool fifo, const std::string& path, std::string& error) {
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        error = reason("cannot look at", path);
        return false;
    }
    bool kind = fifo ? S_ISFIFO(status.st_mode) : S_ISREG(status.st_mode);
    if (!kind) {
        error = "'" + path + "' is not a " + (fifo ? "FIFO" : "regular file");
        return false;
    }
    if (status.st_uid != geteuid()) {
        error = "'" + path + "' belongs to another user";
        return false;
    }
    return true;
}

}  // namespace

SingleInstance::~SingleInstance() { release(); }

SingleInstance::Claim SingleInstance::claim(const std::string& folder, std::string& error,
                                            bool answerRaises) {
    release();
    std::string lockPath = folder + "/" + kLockName;
    // No link is followed: a link planted at the name would have the process id written
    // wherever it leads.
    lockFd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lockFd < 0) {
        const int failure = errno;
        if (failure == ELOOP) error = "'" + lockPath + "' is a symbolic link";
        else if (failure == EISDIR) error = "'" + lockPath + "' is not a regular file";
        else error = reason("cannot make the lock file", lockPath);
        return failure == ELOOP || failure == EISDIR ? Claim::Refused : Claim::Failed;
    }
    if (!isOurs(lockFd, false, lockPath, error)) {
        release();
        return Claim::Refused;
    }
    if (flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        Claim claimed = errno == EWOULDBLOCK ? Claim::HeldByAnother : Claim::Failed;
        if (claimed == Claim::Failed) error = reason("cannot lock", lockPath);
        release();
        return claimed;
    }
    // The holder's process id, for a person who looks; nothing reads it.
    std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(lockFd, 0) == 0) {
        ssize_t written = write(lockFd, pid.data(), pid.size());
        (void)written;
    }

    if (!answerRaises) return Claim::Ours;
    std::string path = folder + "/" + kRaiseFifoName;
    if (!ensureFifo(path, error)) {
        release();
        return Claim::Failed;
    }
    // Read and write: the game is a writer of its own FIFO, so the FIFO never reports a hang-up
    // when a second start's end closes the other side, and the idle wait can poll it.
    fifoFd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fifoFd < 0) {
        error = errno == ELOOP ? "'" + path + "' is a symbolic link"
                               : reason("cannot open the FIFO", path);
        release();
        return Claim::Failed;
    }
    if (!isOurs(fifoFd, true, path, error)) {
        close(fifoFd);  // not ours: it stays where it is
        fifoFd = -1;
        release();
        return Claim::Failed;
    }
    fifoPath = path;
    return Claim::Ours;
}

bool SingleInstance::takeRaiseRequest() {
    if (fifoFd < 0) return false;
    char bytes[512];
    bool asked = false;
    for (size_t taken = 0; taken < kMostRequestBytes; taken += sizeof bytes) {
        if (read(fifoFd, bytes, sizeof bytes) <= 0) break;
        asked = true;
    }
    return asked;
}

bool SingleInstance::askToRaise(const std::string& folder, int patienceMillis) {
    std::string path = folder + "/" + kRaiseFifoName;
    constexpr int kRetryMillis = 20;
    for (int waited = 0;; waited += kRetryMillis) {
        // Non-blocking: a FIFO without a reader fails at once (ENXIO) instead of hanging.
        int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            bool sent = write(fd, "raise\n", 6) == 6;
            close(fd);
            return sent;
        }
        if (waited >= patienceMillis) return false;
        timespec pause{0, kRetryMillis * 1000000L};
        nanosleep(&pause, nullptr);
    }
}

void SingleInstance::release() {
    if (fifoFd >= 0) {
        unlink(fifoPath.c_str());
        close(fifoFd);
        fifoFd = -1;
    }
    fifoPath.clear();
    if (lockFd >= 0) {
        close(lockFd);  // closing the last descriptor releases the lock
        lockFd = -1;
    }
}

}  // namespace desktop
