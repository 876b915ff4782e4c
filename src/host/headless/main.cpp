// morvane: the program. For now the headless host is its only host.
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "host/headless/runner.h"
#include "host/headless/script.h"
#include "platform/folders.h"

namespace {

constexpr const char* kUsage =
    "usage: morvane --headless [--data-dir DIR] [--tick N] [--script FILE]\n"
    "  --data-dir DIR  the folder of the save files (default: $XDG_DATA_HOME/morvane,\n"
    "                  else ~/.local/share/morvane); created when missing\n"
    "  --tick N        the system milliseconds at start, 0 to 4294967295 (default 0)\n"
    "  --script FILE   the script to run; '-' or no --script reads standard input\n";

struct Options {
    bool headless = false;
    bool help = false;
    std::string dataDir;
    uint32_t startTick = 0;
    std::string scriptPath = "-";
};

bool parseTick(const char* text, uint32_t& tick) {
    const char* end = text + std::strlen(text);
    auto [stop, status] = std::from_chars(text, end, tick);
    return status == std::errc() && stop == end && stop != text;
}

// False, with the reason in `error`, for a command line this program does not take.
bool parseOptions(int argc, char** argv, Options& options, std::string& error) {
    bool seenData = false, seenTick = false, seenScript = false;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--headless") {
            options.headless = true;
            continue;
        }
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        bool takesValue = option == "--data-dir" || option == "--tick" || option == "--script";
        if (!takesValue) {
            error = "unknown argument '" + option + "'";
            return false;
        }
        if (i + 1 >= argc) {
            error = option + " needs a value";
            return false;
        }
        const char* value = argv[++i];
        bool& seen = option == "--data-dir" ? seenData : option == "--tick" ? seenTick : seenScript;
        if (seen) {
            error = option + " is given twice";
            return false;
        }
        seen = true;
        if (option == "--data-dir") {
            options.dataDir = value;
            if (options.dataDir.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
        } else if (option == "--tick") {
            if (!parseTick(value, options.startTick)) {
                error = "--tick needs a whole number from 0 to 4294967295";
                return false;
            }
        } else {
            options.scriptPath = value;
        }
    }
    return true;
}

bool readScript(const std::string& path, std::vector<headless::Command>& script) {
    headless::ScriptError error;
    bool fromStdin = path == "-";
    std::ifstream file;
    if (!fromStdin) {
        file.open(path);
        if (!file) {
            std::cerr << "morvane: cannot read the script '" << path << "'\n";
            return false;
        }
    }
    bool parsed = headless::parseScript(fromStdin ? std::cin : file, script, error);
    // Standard input reads through C stdio, whose read errors look like a plain end to cin.
    if (parsed && fromStdin && std::ferror(stdin)) {
        std::cerr << "morvane: cannot read the script from standard input\n";
        return false;
    }
    if (parsed) return true;
    std::cerr << "morvane: " << (fromStdin ? std::string("standard input") : path) << ", line "
              << error.line << ": " << error.message << '\n';
    return false;
}

// The exit status when the folders cannot be set up, kExitOk when they are: a --data-dir that
// cannot be a folder is a wrong argument; a default one that fails is the system's doing.
int setUpFolders(const Options& options, const char* argv0) {
    std::string dataDir = options.dataDir.empty() ? platform::defaultDataDir() : options.dataDir;
    if (dataDir.empty()) {
        std::cerr << "morvane: no data folder: neither XDG_DATA_HOME nor HOME is set; "
                     "give --data-dir DIR\n";
        return headless::kExitFailed;
    }
    if (!platform::setFolders(platform::findGameDir(argv0), dataDir)) {
        std::cerr << "morvane: cannot create the data folder '" << dataDir << "'\n";
        return options.dataDir.empty() ? headless::kExitFailed : headless::kExitBadInput;
    }
    return headless::kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    // A reader of the dumps that goes away early must not kill the run before it saves: the
    // failed write is reported and the game still ends orderly.
    std::signal(SIGPIPE, SIG_IGN);
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        std::cerr << "morvane: " << error << '\n' << kUsage;
        return headless::kExitBadInput;
    }
    if (options.help) {
        std::cout << kUsage;
        return headless::kExitOk;
    }
    if (!options.headless) {
        std::cerr << "morvane: the desktop window is not built yet; only the headless host is "
                     "available\n"
                  << kUsage;
        return headless::kExitBadInput;
    }
    std::vector<headless::Command> script;
    if (!readScript(options.scriptPath, script)) return headless::kExitBadInput;
    int folders = setUpFolders(options, argc > 0 ? argv[0] : "morvane");
    if (folders != headless::kExitOk) return folders;

    headless::RunSettings settings;
    settings.startTick = options.startTick;
    settings.commandLine = {argc, argv};
    // The game's factory makes a GameApp; the host needs the type to dump its state.
    auto factory = [] { return static_cast<app::GameApp*>(platform::createGameApp()); };
    return headless::runScript(script, factory, settings, std::cout, std::cerr);
}
