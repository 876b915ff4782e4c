// SPDX-License-Identifier: MIT
// The save technique of the game's own files: a temporary file in the same folder, flushed to
// the disk, then renamed over the target, so a full disk or a crash never leaves half a sheet.
#include "cli/print_output.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

OutputFile::~OutputFile() { abandon(); }

namespace {

enum class TargetKind { Replaceable, Stream, StandardOutput, Refused };

// A regular file (or none) is replaced whole; a device or a FIFO (a terminal, /dev/null, a
// pipe reached through /dev/stdout) is written into, since renaming over it would destroy it.
// A name that leads through links to a regular file is replaced where the links lead, so the
// temporary file is made beside the real file and the links stay.
TargetKind kindOf(const std::string& path, std::string& real, std::string& error) {
    real = path;
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return TargetKind::Replaceable;  // the rename says why
    // /dev/stdout and its kin are the descriptor the caller opened: written as "-" is.
    struct stat output {};
    if (fstat(STDOUT_FILENO, &output) == 0 && output.st_dev == status.st_dev &&
        output.st_ino == status.st_ino)
        return TargetKind::StandardOutput;
    if (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode)) return TargetKind::Stream;
    if (S_ISDIR(status.st_mode)) {
        error = "cannot write " + path + ": it is a folder";
        return TargetKind::Refused;
    }
    if (!S_ISREG(status.st_mode)) {
        error = "cannot write " + path + ": it is not a regular file, a character device or a FIFO";
        return TargetKind::Refused;
    }
    struct stat link {};
    if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char resolved[PATH_MAX];
        if (realpath(path.c_str(), resolved) != nullptr) real = resolved;
    }
    return TargetKind::Replaceable;
}

// How long a FIFO may go without a reader before print gives up on it.
constexpr int kReaderWaitMilliseconds = 5000;
constexpr int kReaderPollMilliseconds = 20;

// A device, or a FIFO once it has a reader: opening a FIFO without O_NONBLOCK would wait for
// one for ever, so it is tried without waiting until one comes or the time is up.
int openStream(const std::string& path, std::string& error) {
    for (int waited = 0;; waited += kReaderPollMilliseconds) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0) {
            // Written as a blocking file from here, so a slow reader is waited for.
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            return fd;
        }
        if (errno != ENXIO) {
            error = "cannot write " + path + ": " + std::strerror(errno);
            return -1;
        }
        if (waited >= kReaderWaitMilliseconds) {
            error = "cannot write " + path + ": no program opened the FIFO to read it within " +
                    std::to_string(kReaderWaitMilliseconds / 1000) + " seconds";
            return -1;
        }
        usleep(kReaderPollMilliseconds * 1000);
    }
}

}  // namespace

bool OutputFile::open(const std::string& path, std::string& error) {
    abandon();
    path_ = path;
    if (path == "-") {
        toStandardOutput_ = true;
        return true;
    }
    std::string target;
    TargetKind kind = kindOf(path, target, error);
    if (kind == TargetKind::Refused) return false;
    if (kind == TargetKind::StandardOutput) {
        toStandardOutput_ = true;
        return true;
    }
    if (kind == TargetKind::Stream) {
        int fd = openStream(path, error);
        if (fd < 0) return false;
        stream_ = fdopen(fd, "wb");
        if (stream_ == nullptr) {
            error = "cannot write " + path + ": " + std::strerror(errno);
            close(fd);
            return false;
        }
        direct_ = true;
        return true;
    }
    targetPath_ = target;
    std::string work = target + ".XXXXXX";
    int fd = mkstemp(work.data());
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    // mkstemp makes it private to us; a sheet is as readable as any file the user writes.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    stream_ = fdopen(fd, "wb");
    if (stream_ == nullptr) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        close(fd);
        std::remove(work.c_str());
        return false;
    }
    workPath_ = work;
    return true;
}

bool OutputFile::write(const unsigned char* data, size_t length) {
    if (failed_) return false;
    if (toStandardOutput_) {
        standardOutput_.write(reinterpret_cast<const char*>(data),
                              static_cast<std::streamsize>(length));
        failed_ = !standardOutput_;
        if (failed_) error_ = EPIPE;
    } else if (stream_ == nullptr || std::fwrite(data, 1, length, stream_) != length) {
        failed_ = true;
        error_ = errno;
    }
    return !failed_;
}

bool OutputFile::commit(std::string& error) {
    auto fail = [&](int code) {
        error = "cannot write " + (path_ == "-" ? std::string("standard output") : path_) + ": " +
                std::strerror(code ? code : EIO);
        abandon();
        return false;
    };
    if (toStandardOutput_) {
        standardOutput_.flush();
        if (failed_ || !standardOutput_) return fail(error_ ? error_ : EPIPE);
        toStandardOutput_ = false;
        return true;
    }
    if (stream_ == nullptr) return fail(EBADF);
    bool good = !failed_;
    good = std::fflush(stream_) == 0 && good;
    if (!good && error_ == 0) error_ = errno;
    // A device or a pipe has no disk to wait for.
    if (!direct_) good = fsync(fileno(stream_)) == 0 && good;
    if (!good && error_ == 0) error_ = errno;
    good = std::fclose(stream_) == 0 && good;
    if (!good && error_ == 0) error_ = errno;
    stream_ = nullptr;
    if (!good) return fail(error_);
    if (direct_) {
        direct_ = false;
        return true;
    }
    if (std::rename(workPath_.c_str(), targetPath_.c_str()) != 0) return fail(errno);
    workPath_.clear();
    return true;
}

cairo_status_t OutputFile::cairoWrite(void* closure, const unsigned char* data,
                                      unsigned int length) {
    return static_cast<OutputFile*>(closure)->write(data, length) ? CAIRO_STATUS_SUCCESS
                                                                  : CAIRO_STATUS_WRITE_ERROR;
}

void OutputFile::abandon() {
    if (stream_ != nullptr) std::fclose(stream_);
    if (!workPath_.empty()) std::remove(workPath_.c_str());
    stream_ = nullptr;
    workPath_.clear();
    toStandardOutput_ = false;
    direct_ = false;
    failed_ = false;
    error_ = 0;
}

}  // namespace cli
