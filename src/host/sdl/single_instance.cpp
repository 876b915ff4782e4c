// SPDX-License-Identifier: MIT
// The lock and the FIFO of the data folder.
#include "host/sdl/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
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
// A request is "raise" or "puzzle " and a line of givens: a longer line is no request.
constexpr size_t kMostRequestLine = 256;
constexpr const char* kPuzzleRequest = "puzzle ";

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
    // A second name for the lock would be some other file of the player's, which the process
    // id would overwrite.
    if (!fifo && status.st_nlink > 1) {
        error = "'" + path + "' is a hard link to another file";
        return false;
    }
    return true;
}

bool stopped(const volatile std::sig_atomic_t* stop) { return stop != nullptr && *stop != 0; }

// Waits until the reader has taken everything written into the FIFO: the running game's
// answer. False when it is still there after `millis`, or once `*stop` is set.
bool waitForReader(int fd, int millis, const volatile std::sig_atomic_t* stop) {
    constexpr int kLookMillis = 5;
    for (int waited = 0;; waited += kLookMillis) {
        int waiting = 0;
        if (ioctl(fd, FIONREAD, &waiting) != 0) return false;
        if (waiting == 0) return true;
        // The holder has closed its end (it is ending): nobody will read.
        pollfd end{fd, POLLOUT, 0};
        if (poll(&end, 1, 0) == 1 && (end.revents & POLLERR) != 0) return false;
        if (waited >= millis || stopped(stop)) return false;
        timespec pause{0, kLookMillis * 1000000L};
        nanosleep(&pause, nullptr);
    }
}

// Whether a game holds the folder's lock now; a lock file that cannot be looked at counts as
// held, so that the caller waits as it would have.
bool isHeld(const std::string& lockPath) {
    const int fd = open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno != ENOENT;
    const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0;
    close(fd);
    return held;
}

// Reads back what still waits in the FIFO open as `writer`, through a reader of the same FIFO.
void takeBack(const std::string& path, int writer) {
    int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (reader < 0) return;
    struct stat written {
    }, read{};
    if (fstat(writer, &written) == 0 && fstat(reader, &read) == 0 &&
        written.st_ino == read.st_ino && written.st_dev == read.st_dev) {
        char bytes[kMostRequestBytes];
        while (::read(reader, bytes, sizeof bytes) > 0) {}
    }
    close(reader);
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
    // Looked at again under the lock: a link made since the first look must not be written.
    if (!isOurs(lockFd, false, lockPath, error)) {
        release();
        return Claim::Refused;
    }
    // The holder's process id, for a person who looks; nothing reads it.
    std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(lockFd, 0) == 0) {
        ssize_t written = write(lockFd, pid.data(), pid.size());
        (void)written;
    }

    if (!answerRaises) return Claim::Ours;
    // From here on a failure costs only the raising: the lock stays held, so a second start is
    // still refused while this game runs.
    std::string path = folder + "/" + kRaiseFifoName;
    if (!ensureFifo(path, error)) return Claim::Unraisable;
    // Read and write: the game is a writer of its own FIFO, so the FIFO never reports a hang-up
    // when a second start's end closes the other side, and the idle wait can poll it.
    fifoFd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fifoFd < 0) {
        error = errno == ELOOP ? "'" + path + "' is a symbolic link"
                               : reason("cannot open the FIFO", path);
        return Claim::Unraisable;
    }
    if (!isOurs(fifoFd, true, path, error)) {
        close(fifoFd);  // not ours: it stays where it is
        fifoFd = -1;
        return Claim::Unraisable;
    }
    fifoPath = path;
    partLine.clear();
    droppingLine = false;
    return Claim::Ours;
}

SingleInstance::Requests SingleInstance::takeRequests() {
    Requests requests;
    if (fifoFd < 0) return requests;
    char bytes[512];
    for (size_t taken = 0; taken < kMostRequestBytes; taken += sizeof bytes) {
        const ssize_t got = read(fifoFd, bytes, sizeof bytes);
        if (got <= 0) break;
        // Whatever comes is a knock on the door, whether or not it reads as a request.
        requests.raise = true;
        for (ssize_t i = 0; i < got; ++i) {
            if (bytes[i] != '\n') {
                if (partLine.size() < kMostRequestLine) partLine += bytes[i];
                else droppingLine = true;
                continue;
            }
            const size_t prefix = std::strlen(kPuzzleRequest);
            if (!droppingLine && partLine.compare(0, prefix, kPuzzleRequest) == 0)
                requests.puzzle = partLine.substr(prefix);
            partLine.clear();
            droppingLine = false;
        }
    }
    return requests;
}

bool SingleInstance::askToRaise(const std::string& folder, int patienceMillis, int answerMillis,
                                const std::string& puzzleLine,
                                const volatile std::sig_atomic_t* stop) {
    const std::string request =
        puzzleLine.empty() ? std::string("raise\n") : kPuzzleRequest + puzzleLine + "\n";
    if (request.size() > kMostRequestLine || puzzleLine.find('\n') != std::string::npos)
        return false;
    std::string path = folder + "/" + kRaiseFifoName;
    constexpr int kRetryMillis = 20;
    for (int waited = 0;; waited += kRetryMillis) {
        // Non-blocking: a FIFO without a reader fails at once (ENXIO) instead of hanging. No
        // link is followed, and nothing is written before the FIFO is known to be this user's.
        int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            std::string ignored;
            // One write of less than a pipe's atomic size: the request arrives whole or not.
            bool sent =
                isOurs(fd, true, path, ignored) &&
                write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size());
            if (sent && answerMillis > 0 && !waitForReader(fd, answerMillis, stop)) {
                // Taken back, so that a holder that wakes up later does not act on a request
                // its sender has given up on.
                takeBack(path, fd);
                sent = false;
            }
            close(fd);
            return sent;
        }
        // Only a holder still starting is waited for: nothing there yet, or no reader yet. One
        // that has ended since, its lock let go, is not.
        if ((errno != ENOENT && errno != ENXIO) || waited >= patienceMillis || stopped(stop) ||
            !isHeld(folder + "/" + kLockName))
            return false;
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
