// SPDX-License-Identifier: MIT
// morvane-sudoku: generates, solves and grades puzzles with the game's own engine.
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/print_module.h"
#include "cli/usage.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

// The print library: beside the program in a build tree, else where it is installed, found
// from the program's own folder and never from the environment.
int runPrint(const cli::PrintOptions& options) {
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string folder = length > 0 ? std::string(self, static_cast<size_t>(length)) : "";
    folder = folder.substr(0, folder.rfind('/') + 1);
    std::string tried;
    for (const std::string& place : {folder, folder + MORVANE_PRINT_MODULE_DIR "/"}) {
        const std::string path = place + cli::kPrintModuleName;
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            tried += std::string("\n  ") + dlerror();
            continue;
        }
        auto print = reinterpret_cast<cli::PrintFunction>(dlsym(library, cli::kPrintFunctionName));
        if (print) return print(&options);
        tried += "\n  " + path + ": no " + cli::kPrintFunctionName;
    }
    std::cerr << "morvane-sudoku: print needs its library " << cli::kPrintModuleName
              << ", which cannot be loaded:" << tried << "\n";
    return 1;
}

int runCommand(const cli::Options& options) {
    switch (options.command) {
    case cli::Command::Generate: return cli::runGenerate(options, std::cout);
    case cli::Command::Solve:
        return options.steps ? cli::runSteps(options, std::cout, std::cerr)
                             : cli::runSolve(options, std::cout, std::cerr);
    case cli::Command::Grade: return cli::runGrade(options, std::cout, std::cerr);
    case cli::Command::Print: return runPrint(options.print);
    }
    return 2;
}

// Standard output goes through C stdio, whose errors look like a plain end to the stream:
// asked here, once the command is done. The inputs are read, and their errors told, by the
// commands themselves.
int checkStandardStreams(int status) {
    std::cout.flush();
    if (std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout) {
        std::cerr << "morvane-sudoku: cannot write standard output: " << std::strerror(errno)
                  << "\n";
        status = 1;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // A message per refused line: buffered, or a million bad lines cost millions of writes.
    static char errorBuffer[1 << 16];
    std::setvbuf(stderr, errorBuffer, isatty(STDERR_FILENO) ? _IOLBF : _IOFBF, sizeof errorBuffer);
    std::cerr.unsetf(std::ios::unitbuf);

    cli::Options options;
    std::string error;
    if (!cli::parseArguments(argc, argv, options, error)) {
        std::cerr << "morvane-sudoku: " << error << "\n"
                  << cli::synopsisText(options.commandGiven, options.command)
                  << "Try 'morvane-sudoku "
                  << (options.commandGiven ? cli::commandName(options.command) : "")
                  << (options.commandGiven ? " " : "") << "--help' for more.\n";
        return 2;
    }
    if (options.help || options.version) {
        if (options.help)
            std::cout << cli::synopsisText(options.commandGiven, options.command)
                      << cli::helpText(options.commandGiven, options.command);
        else std::cout << "morvane-sudoku " MORVANE_VERSION "\n";
        return checkStandardStreams(0);
    }
    return checkStandardStreams(runCommand(options));
}
