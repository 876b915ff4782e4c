// The morvane program's command line: the window's options, the headless host's, and the two
// they share.
#pragma once

#include <cstdint>
#include <string>

namespace desktop {

struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::string dataDir;  // empty: the default data folder
    // The window.
    int scale = 0;  // 0: the default for the display; headless: the screen's scale, 0 is 1
    bool fullScreen = false;
    int32_t frames = -1;  // -1: until the player ends the game
    // The headless host.
    uint32_t startTick = 0;
    std::string scriptPath = "-";
};

// The usage, ending in a line break; and the keys of the window, for --help.
std::string usage();
std::string keyHelp();

// False, with a one-line reason in `error`, for a command line this program does not take:
// an unknown argument, a missing or wrong value, an option given twice, or an option of one
// host given to the other.
bool parseCommandLine(int argc, char** argv, Options& options, std::string& error);

}  // namespace desktop
