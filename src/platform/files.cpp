// SPDX-License-Identifier: MIT
// File operations on the game's relative names. Writing goes through a temporary file that
// replaces the target only once every byte is safely on the disk.
#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/folders.h"

namespace platform {

namespace {

bool isAcceptedPart(std::string_view part) { return !part.empty() && part != "." && part != ".."; }

bool isAcceptedName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos)
        return false;
    size_t start = 0;
    for (;;) {
        size_t slash = name.find('/', start);
        if (!isAcceptedPart(name.substr(start, slash - start))) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

bool isRegularFile(const char* path) {
    struct stat status;
    return stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

WriteFailure& writeFailure() {
    static WriteFailure record;
    return record;
}

void copyPath(char (&to)[kPathCapacity], const char* from) {
    std::snprintf(to, sizeof to, "%s", from);
}

// Keeps errno, as the failing call left it, with the paths it concerns.
void noteFailure(const char* savePath, const char* stepPath) {
    WriteFailure& record = writeFailure();
    record.error = errno != 0 ? errno : EIO;
    copyPath(record.savePath, savePath);
    copyPath(record.stepPath, stepPath);
}

// The rename is only durable once the folder itself is on the disk.
void syncFolderOf(const char* path) {
    char folder[kPathCapacity];
    const char* slash = std::strrchr(path, '/');
    if (slash == nullptr) copyPath(folder, ".");
    else std::snprintf(folder, sizeof folder, "%.*s", static_cast<int>(slash - path), path);
    int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// A new, empty work file that no link leads to and no one else holds. A stale file or link
// of the name goes first; a folder of the name stays, and the save fails with EISDIR.
std::FILE* openWorkFile(const char* work) {
    if (unlink(work) != 0 && errno != ENOENT) return nullptr;
    int fd = open(work, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    std::FILE* stream = fdopen(fd, "wb");
    if (stream == nullptr) {
        int error = errno;
        close(fd);
        unlink(work);
        errno = error;
    }
    return stream;
}

// Flushes and closes the work file; true when every byte reached the disk.
bool finishWorkFile(File& file) {
    // Each step runs whatever came before, so the stream is always closed; the first failure
    // is the one kept.
    bool good = !file.writeFailed;
    auto step = [&](bool done) {
        if (!done && good) noteFailure(file.targetPath, file.workPath);
        good = good && done;
    };
    step(std::fflush(file.stream) == 0);
    step(std::ferror(file.stream) == 0);
    step(fsync(fileno(file.stream)) == 0);
    step(std::fclose(file.stream) == 0);
    file.stream = nullptr;
    return good;
}

// Drops whatever the file holds without committing anything.
void abandon(File& file) {
    if (file.stream != nullptr) std::fclose(file.stream);
    if (file.writing && file.workPath[0] != '\0') std::remove(file.workPath);
    file.stream = nullptr;
    file.writing = false;
    file.writeFailed = false;
    file.sync = FileSync::DataAndFolder;
    file.targetPath[0] = '\0';
    file.workPath[0] = '\0';
}

// A save replaces only a regular file or nothing; a link, a folder or a FIFO at its name is
// the player's (or someone's) doing and stays where it is.
bool isReplaceable(const char* path) {
    struct stat status;
    if (lstat(path, &status) == 0) {
        if (S_ISREG(status.st_mode)) return true;
        errno = S_ISDIR(status.st_mode) ? EISDIR : ENOTREG;
        return false;
    }
    return errno == ENOENT;
}

}  // namespace

File::File(File&& other) noexcept { *this = std::move(other); }

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        abandon(*this);
        stream = std::exchange(other.stream, nullptr);
        writing = std::exchange(other.writing, false);
        writeFailed = std::exchange(other.writeFailed, false);
        sync = std::exchange(other.sync, FileSync::DataAndFolder);
        copyPath(targetPath, other.targetPath);
        copyPath(workPath, other.workPath);
        other.targetPath[0] = '\0';
        other.workPath[0] = '\0';
    }
    return *this;
}

File::~File() { abandon(*this); }

bool resolveName(const char* name, char (&path)[kPathCapacity]) {
    path[0] = '\0';
    if (name == nullptr || !isAcceptedName(name)) return false;
    const std::string& folder = std::strchr(name, '/') == nullptr ? dataFolder() : gameFolder();
    int length = std::snprintf(path, sizeof path, "%s/%s", folder.c_str(), name);
    if (length < 0 || static_cast<size_t>(length) >= sizeof path) {
        path[0] = '\0';
        return false;
    }
    return true;
}

const WriteFailure& lastWriteFailure() { return writeFailure(); }

const char* errorText(int error) {
    if (error == ENOTREG) return "not a regular file";
    if (error == ENOTLOADABLE) return "the game could not read it back";
    return error != 0 ? std::strerror(error) : "unknown reason";
}

void noteRefusedSave(const char* name, int error) {
    char path[kPathCapacity];
    if (!resolveName(name, path)) copyPath(path, name != nullptr ? name : "");
    writeFailure() = WriteFailure{};
    errno = error;
    noteFailure(path, path);
}

void reportSaveFailure() {
    const WriteFailure& record = writeFailure();
    const char* reason = errorText(record.error);
    if (record.stepPath[0] != '\0' && std::strcmp(record.stepPath, record.savePath) != 0)
        std::fprintf(stderr, "morvane: cannot save %s: %s: %s\n", record.savePath, record.stepPath,
                     reason);
    else std::fprintf(stderr, "morvane: cannot save %s: %s\n", record.savePath, reason);
}

bool createFile(File& file, const char* name) {
    abandon(file);
    writeFailure() = WriteFailure{};
    char path[kPathCapacity];
    char work[kPathCapacity];
    if (!resolveName(name, path)) {
        errno = EINVAL;
        noteFailure(name != nullptr ? name : "", "");
        return false;
    }
    int length = std::snprintf(work, sizeof work, "%s.tmp", path);
    if (length < 0 || static_cast<size_t>(length) >= sizeof work) {
        errno = ENAMETOOLONG;
        noteFailure(path, "");
        return false;
    }
    if (!isReplaceable(path)) {
        noteFailure(path, path);
        return false;
    }
    std::FILE* stream = openWorkFile(work);
    if (stream == nullptr) {
        noteFailure(path, work);
        return false;
    }
    file.stream = stream;
    file.writing = true;
    copyPath(file.targetPath, path);
    copyPath(file.workPath, work);
    return true;
}

SaveOpen openSaveFile(File& file, const char* name, int& error) {
    abandon(file);
    error = 0;
    char path[kPathCapacity];
    if (!resolveName(name, path)) {
        error = EINVAL;
        return SaveOpen::Unreadable;
    }
    int fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status;
    if (fd < 0) {
        error = errno;
        // O_NOFOLLOW refuses a link, dangling or looping ones included, with ELOOP.
        if (error == ELOOP && lstat(path, &status) == 0 && S_ISLNK(status.st_mode)) {
            error = ENOTREG;
            return SaveOpen::NotRegular;
        }
        return error == ENOENT ? SaveOpen::Missing : SaveOpen::Unreadable;
    }
    if (fstat(fd, &status) != 0) {
        error = errno;
        close(fd);
        return SaveOpen::Unreadable;
    }
    if (!S_ISREG(status.st_mode)) {
        error = ENOTREG;
        close(fd);
        return SaveOpen::NotRegular;
    }
    file.stream = fdopen(fd, "rb");
    if (file.stream == nullptr) {
        error = errno;
        close(fd);
        return SaveOpen::Unreadable;
    }
    return SaveOpen::Opened;
}

bool openFile(File& file, const char* name) {
    abandon(file);
    char path[kPathCapacity];
    if (!resolveName(name, path) || !isRegularFile(path)) return false;
    file.stream = std::fopen(path, "rbe");
    return file.stream != nullptr;
}

int readFile(File& file, void* buffer, int bytes) {
    if (file.stream == nullptr || file.writing || buffer == nullptr || bytes <= 0) return 0;
    return static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(bytes), file.stream));
}

int writeFile(File& file, const void* buffer, int bytes) {
    if (file.stream == nullptr || !file.writing || buffer == nullptr || bytes <= 0) return 0;
    size_t written = std::fwrite(buffer, 1, static_cast<size_t>(bytes), file.stream);
    if (written != static_cast<size_t>(bytes) && !file.writeFailed) {
        file.writeFailed = true;
        noteFailure(file.targetPath, file.workPath);
    }
    return static_cast<int>(written);
}

long fileSize(File& file) {
    struct stat status;
    if (file.stream == nullptr || fstat(fileno(file.stream), &status) != 0) return -1;
    return static_cast<long>(status.st_size);
}

bool seekFile(File& file, long offset) {
    if (file.stream == nullptr || file.writing || offset < 0 || offset > fileSize(file))
        return false;
    return std::fseek(file.stream, offset, SEEK_SET) == 0;
}

bool closeFile(File& file) {
    if (file.stream == nullptr) return false;
    if (!file.writing) {
        abandon(file);
        return true;
    }
    bool committed = finishWorkFile(file);
    // Checked again at the last moment: something may have been put there since createFile.
    if (committed && !isReplaceable(file.targetPath)) {
        noteFailure(file.targetPath, file.targetPath);
        committed = false;
    }
    if (committed && std::rename(file.workPath, file.targetPath) != 0) {
        noteFailure(file.targetPath, file.targetPath);
        committed = false;
    }
    if (committed) {
        if (file.sync == FileSync::DataAndFolder) syncFolderOf(file.targetPath);
        file.workPath[0] = '\0';  // renamed: nothing left to remove
    }
    abandon(file);
    return committed;
}

bool fileExists(const char* name) {
    char path[kPathCapacity];
    return resolveName(name, path) && isRegularFile(path);
}

bool getFileInfo(const char* name, FileInfo& info) {
    char path[kPathCapacity];
    struct stat status;
    if (!resolveName(name, path) || stat(path, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    std::tm local;
    if (localtime_r(&status.st_mtime, &local) == nullptr) return false;
    info.month = local.tm_mon + 1;
    info.day = local.tm_mday;
    info.hour = local.tm_hour;
    info.minute = local.tm_min;
    info.second = local.tm_sec;
    return true;
}

namespace {

// The file last written in place stays open: the autosave writes a word into the same file
// every second, and opening it anew each time cost more than the write. A file replaced or
// removed since has no name left (no link), and the name is opened again.
struct InPlaceFile {
    char path[kPathCapacity] = "";
    int fd = -1;
};

InPlaceFile& inPlaceFile() {
    static InPlaceFile kept;
    return kept;
}

}  // namespace

bool overwriteInPlace(const char* name, long size, long offset, const void* bytes, int count) {
    char path[kPathCapacity];
    if (!resolveName(name, path) || bytes == nullptr || count <= 0 || offset < 0 ||
        offset > size - count)
        return false;
    InPlaceFile& kept = inPlaceFile();
    struct stat status;
    const bool stillNamed = kept.fd >= 0 && std::strcmp(kept.path, path) == 0 &&
                            fstat(kept.fd, &status) == 0 && status.st_nlink > 0;
    if (!stillNamed) {
        if (kept.fd >= 0) close(kept.fd);
        copyPath(kept.path, path);
        // No O_CREAT: only a file that is there is written. O_NONBLOCK: a FIFO is not waited on.
        kept.fd = open(path, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (kept.fd < 0) return false;
        // Only a regular file is kept: a FIFO's reader must not wait on a writer that stays.
        if (fstat(kept.fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            close(kept.fd);
            kept.fd = -1;
            return false;
        }
    }
    // A second name would make the write land in another file of the player's as well.
    return status.st_size == size && status.st_nlink == 1 &&
           pwrite(kept.fd, bytes, static_cast<size_t>(count), offset) == count;
}

bool removeFile(const char* name) {
    writeFailure() = WriteFailure{};
    char path[kPathCapacity];
    if (!resolveName(name, path)) {
        errno = EINVAL;
        noteFailure(name != nullptr ? name : "", "");
        return false;
    }
    if (!isReplaceable(path) || (unlink(path) != 0 && errno != ENOENT)) {
        noteFailure(path, path);
        return false;
    }
    return true;
}

namespace {

// A regular file that stands at `from`, not reached through a link.
bool isPlainFile(const char* path) {
    struct stat status;
    return lstat(path, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

bool renameFile(const char* from, const char* to) {
    char source[kPathCapacity];
    char target[kPathCapacity];
    if (!resolveName(from, source) || !resolveName(to, target) || !isPlainFile(source) ||
        !isReplaceable(target))
        return false;
    if (std::rename(source, target) != 0) return false;
    syncFolderOf(target);
    return true;
}

bool renameToNewName(const char* from, const char* to) {
    char source[kPathCapacity];
    char target[kPathCapacity];
    if (!resolveName(from, source) || !resolveName(to, target) || !isPlainFile(source))
        return false;
    // A second name first, then the old one goes: link never replaces what stands at `to`.
    if (link(source, target) != 0) return false;
    if (unlink(source) != 0) {
        unlink(target);
        return false;
    }
    syncFolderOf(target);
    return true;
}

}  // namespace platform
