// SPDX-License-Identifier: MIT
// The game folder and the player's data folder, and how a host finds them.
#include "platform/folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Both folders start as ".", so names resolve against the current directory until setFolders runs.
struct Folders {
    std::string game = ".";
    std::string data = ".";
};

// The instance is built on the first call and then changed in place, so a reference from
// gameFolder or dataFolder shows what a later setFolders stores.
Folders& folders() {
    static Folders instance;
    return instance;
}

// The error_code overload keeps a missing or unreadable path from throwing; it simply gives false.
bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

fs::path programFolder(const char* argv0) {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    // A bare argv0 such as "game" is taken from the current directory; PATH is not searched.
    if (error && argv0 != nullptr && *argv0 != '\0')
        program = fs::weakly_canonical(fs::absolute(argv0, error), error);
    // An empty path means both lookups failed.
    if (program.empty()) return fs::current_path(error);
    return program.parent_path();
}

}  // namespace

bool setFolders(const std::string& gameDir, const std::string& dataDir) {
    folders().game = gameDir.empty() ? "." : gameDir;
    folders().data = dataDir.empty() ? "." : dataDir;
    return ensureFolder(folders().data);
}

const std::string& gameFolder() { return folders().game; }

const std::string& dataFolder() { return folders().data; }

std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, as its meaning would change with the current directory:
    // "data" here leads on to HOME.
    if (xdg != nullptr && xdg[0] == '/') return (fs::path(xdg) / "morvane").string();
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return (fs::path(home) / ".local" / "share" / "morvane").string();
    return "";
}

namespace {

// Expects a variable that defaultDataDir has turned down: an absolute value would also be reported
// as not absolute.
std::string variableProblem(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::string(name) + " is not set";
    if (value[0] == '\0') return std::string(name) + " is empty";
    return std::string(name) + " is '" + value + "', not an absolute path";
}

}  // namespace

std::string whyNoDefaultDataDir() {
    return variableProblem("XDG_DATA_HOME") + ", and " + variableProblem("HOME");
}

std::vector<std::string> gameDirCandidates(const char* argv0, const std::string& fromProgram,
                                           const std::string& installed) {
    const fs::path here = programFolder(argv0);
    std::vector<std::string> candidates = {here.string()};
    // From /opt/m/bin, "../share/m" becomes /opt/m/share/m. The ".." is folded textually, without
    // consulting the disk, and an absolute fromProgram replaces the program's folder entirely.
    if (!fromProgram.empty())
        candidates.push_back((here / fromProgram).lexically_normal().string());
    if (!installed.empty()) candidates.push_back(installed);
    return candidates;
}

std::string findGameDir(const std::vector<std::string>& candidates) {
    for (const std::string& candidate : candidates)
        if (isFolder(fs::path(candidate) / "resource")) return candidate;
    return "";
}

bool ensureFolder(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    // The error is ignored because the check below decides: a folder that already existed counts
    // as success, a plain file at the path does not.
    fs::create_directories(path, error);
    return isFolder(path);
}

}  // namespace platform
