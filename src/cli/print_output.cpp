// The save technique of the game's own files: a temporary file in the same folder, flushed to
// the disk, then renamed over the target, so a full disk or a crash never leaves half a sheet.
#include "cli/print_output.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

OutputFile::~OutputFile() { abandon(); }

bool OutputFile::open(const std::string& path, std::string& error) {
    abandon();
    path_ = path;
    if (path == "-") {
        toStandardOutput_ = true;
        return true;
    }
    std::string work = path + ".XXXXXX";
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
    good = fsync(fileno(stream_)) == 0 && good;
    if (!good && error_ == 0) error_ = errno;
    good = std::fclose(stream_) == 0 && good;
    if (!good && error_ == 0) error_ = errno;
    stream_ = nullptr;
    if (!good) return fail(error_);
    if (std::rename(workPath_.c_str(), path_.c_str()) != 0) return fail(errno);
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
    failed_ = false;
    error_ = 0;
}

}  // namespace cli
