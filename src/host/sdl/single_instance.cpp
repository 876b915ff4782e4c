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

// The FIFO at `path`, made anew when something else stands there (a file left by an older run).
bool ensureFifo(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0) {
        if (S_ISFIFO(status.st_mode)) return true;
        if (unlink(path.c_str()) != 0) return false;
    }
    return mkfifo(path.c_str(), 0600) == 0;
}

}  // namespace

SingleInstance::~SingleInstance() { release(); }

SingleInstance::Claim SingleInstance::claim(const std::string& folder, std::string& error) {
    release();
    std::string lockPath = folder + "/" + kLockName;
    lockFd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd < 0) {
        error = reason("cannot make the lock file", lockPath);
        return Claim::Failed;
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

    std::string path = folder + "/" + kRaiseFifoName;
    if (!ensureFifo(path)) {
        error = reason("cannot make the FIFO", path);
        release();
        return Claim::Failed;
    }
    fifoFd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fifoFd < 0) {
        error = reason("cannot open the FIFO", path);
        release();
        return Claim::Failed;
    }
    fifoPath = path;
    return Claim::Ours;
}

bool SingleInstance::takeRaiseRequest() {
    if (fifoFd < 0) return false;
    char bytes[64];
    bool asked = false;
    while (read(fifoFd, bytes, sizeof bytes) > 0) asked = true;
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
