// SPDX-License-Identifier: MIT
// The headless mode of the morvane program: reading the script file and running the game on it.
// The command line itself is the program's (host/sdl/command_line.h).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "host/headless/runner.h"
#include "host/headless/script.h"
#include "platform/application.h"

namespace headless {

// Reads and checks the whole script; "-" is standard input. False, with the reason on `err`,
// when it cannot be read or a line is wrong (the run then ends with kExitBadInput). A
// recording's header goes to `header`.
bool readScriptFile(const std::string& path, std::vector<Command>& script, RecordingHeader& header,
                    std::ostream& err);

// Runs the game's own GameApp on the script; the folders must be set up. The exit status.
int runGame(const std::vector<Command>& script, RunSettings settings,
            const platform::CommandLine& commandLine);

}  // namespace headless
