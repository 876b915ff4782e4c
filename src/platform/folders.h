// SPDX-License-Identifier: MIT
// Where the game's names lead: the game folder (program, resource/, sounds/) and the player's
// data folder (the save files). The host sets both once at start.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Sets the two folders that files.h resolves names against, and creates the data folder (with
// its parents) when it is missing. False when the data folder cannot be created; the folders
// are set all the same. Until it is called both are the current directory.
bool setFolders(const std::string& gameDir, const std::string& dataDir);

const std::string& gameFolder();
const std::string& dataFolder();

// $XDG_DATA_HOME/morvane when that variable holds an absolute path, else
// $HOME/.local/share/morvane; "" when neither can be found. Not created here.
std::string defaultDataDir();

// Why defaultDataDir found nothing, naming each variable and what is wrong with it, e.g.
// "XDG_DATA_HOME is 'data', not an absolute path, and HOME is not set".
std::string whyNoDefaultDataDir();

// The folders that may hold the game's data, in the order they are tried: the folder of the
// running program (/proc/self/exe, else argv0), so that a build tree runs in place; then
// `fromProgram` taken from that folder, so that an installed tree can be moved whole; then
// `installed`, the data folder the build was configured with. Empty arguments are left out.
std::vector<std::string> gameDirCandidates(const char* argv0, const std::string& fromProgram,
                                           const std::string& installed);

// The first candidate that holds a "resource" folder; "" when none does.
std::string findGameDir(const std::vector<std::string>& candidates);

// Creates `path` and its missing parents; true when it exists as a folder afterwards.
bool ensureFolder(const std::string& path);

}  // namespace platform
