// The headless mode of the morvane program: reading the script file and running the game on it.
// The command line itself is the program's (host/sdl/command_line.h).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "host/headless/script.h"
#include "platform/application.h"

namespace headless {

// Reads and checks the whole script; "-" is standard input. False, with the reason on `err`,
// when it cannot be read or a line is wrong (the run then ends with kExitBadInput).
bool readScriptFile(const std::string& path, std::vector<Command>& script, std::ostream& err);

// Runs the game's own GameApp on the script; the folders must be set up. The exit status.
int runGame(const std::vector<Command>& script, uint32_t startTick, int32_t scale,
            const platform::CommandLine& commandLine);

}  // namespace headless
