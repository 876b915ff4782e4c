// Where the game's names lead: the game folder (program, resource/, sounds/) and the player's
// data folder (the save files). The host sets both once at start.
#pragma once

#include <string>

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

// The folder of the running program (/proc/self/exe, else argv0) when it holds "resource" or
// "sounds"; otherwise <prefix>/share/morvane beside an installed program's bin/ when that
// exists; otherwise the program's folder.
std::string findGameDir(const char* argv0);

// Creates `path` and its missing parents; true when it exists as a folder afterwards.
bool ensureFolder(const std::string& path);

}  // namespace platform
