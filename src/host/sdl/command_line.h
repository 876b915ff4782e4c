// SPDX-License-Identifier: MIT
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
    std::string dataDir;     // empty: the default data folder
    std::string puzzle;      // --puzzle LINE|FILE[:N], both hosts; empty: none
    std::string recordPath;  // --record FILE, both hosts; empty: none
    // --current: print the game of the data folder and end; --json its JSON line.
    bool current = false;
    bool json = false;
    // The window.
    int scale = 0;  // 0: the default for the display; headless: the screen's scale, 0 is 1
    bool fullScreen = false;
    int32_t frames = -1;  // -1: until the player ends the game
    // The headless host.
    uint32_t startTick = 0;
    bool tickGiven = false;  // a recording's own start tick gives way to --tick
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
