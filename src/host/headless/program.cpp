// SPDX-License-Identifier: MIT
// The headless mode of the morvane program: the script file, then the run.
#include "host/headless/program.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace headless {

bool readScriptFile(const std::string& path, std::vector<Command>& script, RecordingHeader& header,
                    std::ostream& err) {
    ScriptError error;
    bool fromStdin = path == "-";
    std::ifstream file;
    if (!fromStdin) {
        file.open(path);
        if (!file) {
            err << "morvane: cannot read the script '" << path << "'\n";
            return false;
        }
    }
    bool parsed = parseScript(fromStdin ? std::cin : file, script, error, &header);
    // Standard input reads through C stdio, whose read errors look like a plain end to cin.
    if (parsed && fromStdin && std::ferror(stdin)) {
        err << "morvane: cannot read the script from standard input\n";
        return false;
    }
    if (parsed) return true;
    err << "morvane: " << (fromStdin ? std::string("standard input") : path) << ", line "
        << error.line << ": " << error.message << '\n';
    return false;
}

int runGame(const std::vector<Command>& script, RunSettings settings,
            const platform::CommandLine& commandLine) {
    settings.commandLine = commandLine;
    // The game's own GameApp, as it is: the host dumps its state.
    return runScript(script, app::makeGameApp, settings, std::cout, std::cerr);
}

}  // namespace headless
