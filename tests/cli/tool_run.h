// SPDX-License-Identifier: MIT
// Running the built morvane-sudoku, or another program, as a separate process: its exit status,
// standard output and standard error.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace tool_run {

struct ToolRun {
    int status;
    std::string out;
    std::string errors;
};

inline std::string readWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the shell command line `command`, feeding `input` on standard input.
inline ToolRun runCommand(const std::string& command, const std::string& input = "") {
    char directory[] = "/tmp/morvane-cli-XXXXXX";
    if (!mkdtemp(directory)) return {-1, "", "no temporary folder"};
    std::string base = directory;
    std::ofstream(base + "/in") << input;
    std::string line = command + " <" + base + "/in >" + base + "/out 2>" + base + "/err";
    int raw = std::system(line.c_str());
    ToolRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readWhole(base + "/out"),
                readWhole(base + "/err")};
    for (const char* name : {"/in", "/out", "/err"}) std::remove((base + name).c_str());
    rmdir(directory);
    return run;
}

// Runs the tool with `arguments`.
inline ToolRun runTool(const std::string& arguments, const std::string& input = "") {
    return runCommand(std::string("'") + MORVANE_SUDOKU + "' " + arguments, input);
}

}  // namespace tool_run
