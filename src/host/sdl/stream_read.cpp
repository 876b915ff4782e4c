// SPDX-License-Identifier: MIT
// A bounded read of a FIFO or a device.
#include "host/sdl/stream_read.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace desktop {
namespace {

// Monotonic, so setting the system clock during a read neither shortens nor lengthens the wait.
int64_t nowMillis() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

bool isStream(const std::string& path) {
    struct stat status {};
    // stat follows links, so the kind is that of the link's target; a path that cannot be looked
    // at is no stream.
    return stat(path.c_str(), &status) == 0 &&
           (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode));
}

bool readStream(const std::string& path, size_t mostBytes, int patienceMillis, std::string& text,
                std::string& reason) {
    // Non-blocking: opening a FIFO does not wait for a writer; the wait is the poll's, bounded.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = "cannot read '" + path + "': " + std::strerror(errno);
        return false;
    }
    text.clear();
    // One deadline for the whole read, so a writer that drips bytes cannot stretch it: with 5000
    // ms of patience, 3000 spent in the first poll leave 2000.
    const int64_t deadline = nowMillis() + patienceMillis;
    bool ended = false, failed = false;
    char bytes[65536];
    // A text of exactly mostBytes goes round again, since its end has not been seen yet; one byte
    // more stops the loop.
    while (!ended && !failed && text.size() <= mostBytes) {
        const int64_t left = deadline - nowMillis();
        if (left <= 0) break;
        // Polling comes before reading because a read from a FIFO without a writer returns 0,
        // which would pass for the end.
        pollfd ready{fd, POLLIN, 0};
        const int woke = poll(&ready, 1, static_cast<int>(left));
        if (woke < 0 && errno == EINTR) continue;
        if (woke <= 0) break;
        const ssize_t got = read(fd, bytes, sizeof bytes);
        if (got > 0) text.append(bytes, static_cast<size_t>(got));
        else if (got == 0) ended = true;  // the writer is gone: the whole text is here
        else if (errno != EAGAIN && errno != EINTR) failed = true;
    }
    close(fd);
    if (failed) reason = "cannot read '" + path + "'";
    else if (text.size() > mostBytes)
        reason = "'" + path + "' gives more than 1 MB, too much for a puzzle file";
    else if (!ended)
        reason = "'" + path + "' gave no end within " + std::to_string(patienceMillis / 1000) +
                 " seconds";
    // After a failure past the open, text may still hold part of the stream.
    return ended && !failed && text.size() <= mostBytes;
}

}  // namespace desktop
