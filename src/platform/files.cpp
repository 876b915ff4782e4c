// File operations on the game's relative names. Writing goes through a temporary file that
// replaces the target only once every byte is safely on the disk.
#include "platform/files.h"

#include <ctime>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/folders.h"

namespace platform {

namespace {

bool isAcceptedPart(std::string_view part)
{
    return !part.empty() && part != "." && part != "..";
}

bool isAcceptedName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos)
        return false;
    size_t start = 0;
    for (;;) {
        size_t slash = name.find('/', start);
        if (!isAcceptedPart(name.substr(start, slash - start)))
            return false;
        if (slash == std::string_view::npos)
            return true;
        start = slash + 1;
    }
}

bool isRegularFile(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The rename is only durable once the folder itself is on the disk.
void syncFolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// Flushes and closes the work file; true when every byte reached the disk.
bool finishWorkFile(File& file)
{
    bool good = !file.writeFailed;
    good = std::fflush(file.stream) == 0 && good;
    good = std::ferror(file.stream) == 0 && good;
    good = fsync(fileno(file.stream)) == 0 && good;
    good = std::fclose(file.stream) == 0 && good;
    file.stream = nullptr;
    return good;
}

// Drops whatever the file holds without committing anything.
void abandon(File& file)
{
    if (file.stream != nullptr)
        std::fclose(file.stream);
    if (file.writing && !file.workPath.empty())
        std::remove(file.workPath.c_str());
    file.stream = nullptr;
    file.writing = false;
    file.writeFailed = false;
    file.targetPath.clear();
    file.workPath.clear();
}

}  // namespace

File::File(File&& other) noexcept
    : stream(std::exchange(other.stream, nullptr)),
      writing(std::exchange(other.writing, false)),
      writeFailed(std::exchange(other.writeFailed, false)),
      targetPath(std::move(other.targetPath)),
      workPath(std::move(other.workPath))
{
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        abandon(*this);
        stream = std::exchange(other.stream, nullptr);
        writing = std::exchange(other.writing, false);
        writeFailed = std::exchange(other.writeFailed, false);
        targetPath = std::move(other.targetPath);
        workPath = std::move(other.workPath);
    }
    return *this;
}

File::~File()
{
    abandon(*this);
}

std::string resolveName(const char* name)
{
    if (name == nullptr || !isAcceptedName(name))
        return "";
    std::string_view relative(name);
    const std::string& folder =
        relative.find('/') == std::string_view::npos ? dataFolder() : gameFolder();
    return folder + "/" + name;
}

bool createFile(File& file, const char* name)
{
    abandon(file);
    std::string path = resolveName(name);
    if (path.empty())
        return false;
    std::string work = path + ".tmp";
    std::FILE* stream = std::fopen(work.c_str(), "wbe");
    if (stream == nullptr)
        return false;
    file.stream = stream;
    file.writing = true;
    file.targetPath = std::move(path);
    file.workPath = std::move(work);
    return true;
}

bool openFile(File& file, const char* name)
{
    abandon(file);
    std::string path = resolveName(name);
    if (path.empty() || !isRegularFile(path))
        return false;
    file.stream = std::fopen(path.c_str(), "rbe");
    return file.stream != nullptr;
}

int readFile(File& file, void* buffer, int bytes)
{
    if (file.stream == nullptr || file.writing || buffer == nullptr || bytes <= 0)
        return 0;
    return static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(bytes), file.stream));
}

int writeFile(File& file, const void* buffer, int bytes)
{
    if (file.stream == nullptr || !file.writing || buffer == nullptr || bytes <= 0)
        return 0;
    size_t written = std::fwrite(buffer, 1, static_cast<size_t>(bytes), file.stream);
    if (written != static_cast<size_t>(bytes))
        file.writeFailed = true;
    return static_cast<int>(written);
}

long fileSize(File& file)
{
    struct stat status;
    if (file.stream == nullptr || fstat(fileno(file.stream), &status) != 0)
        return -1;
    return static_cast<long>(status.st_size);
}

bool seekFile(File& file, long offset)
{
    if (file.stream == nullptr || file.writing || offset < 0 || offset > fileSize(file))
        return false;
    return std::fseek(file.stream, offset, SEEK_SET) == 0;
}

bool closeFile(File& file)
{
    if (file.stream == nullptr)
        return false;
    if (!file.writing) {
        abandon(file);
        return true;
    }
    bool committed = finishWorkFile(file) &&
                     std::rename(file.workPath.c_str(), file.targetPath.c_str()) == 0;
    if (committed) {
        syncFolderOf(file.targetPath);
        file.workPath.clear();  // renamed: nothing left to remove
    }
    abandon(file);
    return committed;
}

bool fileExists(const char* name)
{
    std::string path = resolveName(name);
    return !path.empty() && isRegularFile(path);
}

bool getFileInfo(const char* name, FileInfo& info)
{
    std::string path = resolveName(name);
    struct stat status;
    if (path.empty() || stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    std::tm local;
    if (localtime_r(&status.st_mtime, &local) == nullptr)
        return false;
    info.month = local.tm_mon + 1;
    info.day = local.tm_mday;
    info.hour = local.tm_hour;
    info.minute = local.tm_min;
    info.second = local.tm_sec;
    return true;
}

bool renameFile(const char* from, const char* to)
{
    std::string source = resolveName(from);
    std::string target = resolveName(to);
    if (source.empty() || target.empty() || !isRegularFile(source))
        return false;
    if (std::rename(source.c_str(), target.c_str()) != 0)
        return false;
    syncFolderOf(target);
    return true;
}

}  // namespace platform
