// SPDX-License-Identifier: MIT
// morvane: the game in a window, or with --headless the scripted host for tests.
#include <algorithm>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include <filesystem>

#include "host/headless/current_game.h"
#include "host/headless/program.h"
#include "host/session/recording.h"
#include "host/sdl/command_line.h"
#include "host/sdl/run.h"
#include "host/sdl/single_instance.h"
#include "host/sdl/stream_read.h"
#include "platform/folders.h"
#include "play/puzzle_import.h"

namespace {

// The exit status when the folders cannot be set up, kExitOk when they are: a --data-dir that
// cannot be a folder is a wrong argument; a default one that fails is the system's doing.
int setUpFolders(const desktop::Options& options, const char* argv0) {
    std::string dataDir = options.dataDir.empty() ? platform::defaultDataDir() : options.dataDir;
    if (dataDir.empty()) {
        std::cerr << "morvane: no data folder: " << platform::whyNoDefaultDataDir()
                  << "; give --data-dir DIR\n";
        return desktop::kExitFailed;
    }
    // The game's pictures and sounds: beside the program, or where it was installed.
    const std::vector<std::string> tried =
        platform::gameDirCandidates(argv0, MORVANE_DATA_DIR_FROM_PROGRAM, MORVANE_DATA_DIR);
    const std::string gameDir = platform::findGameDir(tried);
    if (gameDir.empty()) {
        std::cerr << "morvane: the game's data (a folder named resource) is in none of:\n";
        for (const std::string& folder : tried) std::cerr << "  " << folder << "\n";
        return desktop::kExitFailed;
    }
    if (!platform::setFolders(gameDir, dataDir)) {
        std::cerr << "morvane: cannot create the data folder '" << dataDir << "'\n";
        return options.dataDir.empty() ? desktop::kExitFailed : desktop::kExitBadInput;
    }
    return desktop::kExitOk;
}

// --current reads the folder as it is: one that does not exist has no game, and is not made.
int printCurrentGame(const desktop::Options& options, const char* argv0) {
    std::string dataDir = options.dataDir.empty() ? platform::defaultDataDir() : options.dataDir;
    std::error_code error;
    if (dataDir.empty() || !std::filesystem::is_directory(dataDir, error)) {
        std::cerr << "morvane: no game in progress in '" << dataDir << "'\n";
        return desktop::kExitFailed;
    }
    int folders = setUpFolders(options, argv0);
    if (folders != desktop::kExitOk) return folders;
    return headless::printCurrentGame(options.json, std::cout, std::cerr);
}

// --puzzle naming a FIFO or a device, as FILE or FILE:N: read for a bounded time, so that a
// FIFO nobody writes to, or a device without end, cannot hold the start for ever. False when
// the argument names neither.
bool readStreamPuzzle(const std::string& argument, play::Givens& givens, bool& read,
                      std::string& reason) {
    std::string path = argument;
    int number = 1;
    const size_t colon = argument.rfind(':');
    if (!desktop::isStream(path) && colon != std::string::npos && colon > 0 &&
        colon + 1 < argument.size() &&
        argument.find_first_not_of("0123456789", colon + 1) == std::string::npos &&
        argument.size() - colon <= 7) {
        path = argument.substr(0, colon);
        number = std::stoi(argument.substr(colon + 1));
    }
    if (!desktop::isStream(path)) return false;
    std::string text;
    read = number >= 1 &&
           desktop::readStream(path, play::kMaxPuzzleTextBytes, desktop::kStreamPatienceMillis,
                               text, reason) &&
           play::readPuzzleText(text, number, givens, reason);
    if (number < 1) reason = "in '" + argument + "', N of FILE:N counts from 1";
    return true;
}

// The puzzle of --puzzle, read and checked before anything starts: false, said why, when it
// is not a puzzle with exactly one solution.
bool readStartPuzzle(const std::string& argument, play::Givens& givens) {
    std::string reason;
    bool read = false;
    if (!readStreamPuzzle(argument, givens, read, reason))
        read = play::readPuzzleArgument(argument, givens, reason);
    if (!read) {
        std::cerr << "morvane: --puzzle: " << reason << '\n';
        return false;
    }
    play::GradedPuzzle graded;
    play::ImportVerdict verdict = play::gradePuzzle(givens, graded);
    if (verdict == play::ImportVerdict::Accepted) return true;
    std::cerr << "morvane: --puzzle: " << play::verdictText(verdict, givens) << '\n';
    return false;
}

// A recording starts from its own files, in a folder that holds none of the game's.
bool restoreRecording(const desktop::Options& options, const headless::RecordingHeader& header) {
    if (!header.hasTick) return true;
    std::string error =
        "the script is a recording; give --data-dir with a new folder to replay it in";
    if (!options.dataDir.empty() && headless::restoreStartFiles(header, error)) return true;
    std::cerr << "morvane: " << error << '\n';
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // A reader of the dumps that goes away early must not kill the run before it saves: the
    // failed write is reported and the game still ends orderly.
    std::signal(SIGPIPE, SIG_IGN);
    desktop::Options options;
    std::string error;
    if (!desktop::parseCommandLine(argc, argv, options, error)) {
        std::cerr << "morvane: " << error << '\n' << desktop::usage();
        return desktop::kExitBadInput;
    }
    if (options.help) {
        std::cout << desktop::usage() << desktop::keyHelp();
        return desktop::kExitOk;
    }
    if (options.version) {
        std::cout << "morvane " MORVANE_VERSION "\n";
        return desktop::kExitOk;
    }
    const char* argv0 = argc > 0 ? argv[0] : "morvane";
    if (options.current) return printCurrentGame(options, argv0);
    play::Givens puzzle;
    if (!options.puzzle.empty() && !readStartPuzzle(options.puzzle, puzzle))
        return desktop::kExitBadInput;
    const play::Givens* startPuzzle = options.puzzle.empty() ? nullptr : &puzzle;
    platform::CommandLine commandLine{argc, argv};
    if (!options.headless) {
        int folders = setUpFolders(options, argv0);
        if (folders != desktop::kExitOk) return folders;
        return desktop::runDesktop(options, commandLine, startPuzzle);
    }
    // A script with a mistake is refused before anything, the data folder included, is made.
    std::vector<headless::Command> script;
    headless::RecordingHeader header;
    if (!headless::readScriptFile(options.scriptPath, script, header, std::cerr))
        return desktop::kExitBadInput;
    int folders = setUpFolders(options, argv0);
    if (folders != desktop::kExitOk) return folders;
    // The same lock as the window's, so the two never save over each other's files.
    desktop::SingleInstance instance;
    const std::string& folder = platform::dataFolder();
    switch (instance.claim(folder, error, false)) {
    case desktop::SingleInstance::Claim::Ours: break;
    case desktop::SingleInstance::Claim::HeldByAnother:
        std::cerr << "morvane: the data folder '" << folder << "' is in use by a running game\n";
        return desktop::kExitFailed;
    case desktop::SingleInstance::Claim::Refused:
        std::cerr << "morvane: " << error << "; not starting\n";
        return desktop::kExitFailed;
    case desktop::SingleInstance::Claim::Unraisable:  // it has no FIFO to open
    case desktop::SingleInstance::Claim::Failed:
        std::cerr << "morvane: " << error << "; another start will not see this one\n";
        break;
    }
    if (!restoreRecording(options, header)) return desktop::kExitBadInput;
    headless::RunSettings settings;
    settings.startTick = header.hasTick && !options.tickGiven ? header.tick : options.startTick;
    settings.scale = std::max(options.scale, 1);
    settings.puzzle = startPuzzle;
    settings.recordPath = options.recordPath;
    return headless::runGame(script, settings, commandLine);
}
