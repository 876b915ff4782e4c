// SPDX-License-Identifier: MIT
// Reading the command line, and the usage that explains it.
#include "host/sdl/command_line.h"

#include <set>
#include <string>
#include <string_view>

#include "host/parse_number.h"
#include "host/sdl/key_map.h"
#include "host/sdl/viewport.h"
#include "platform/key_names.h"

namespace desktop {
namespace {

constexpr int32_t kMaxFrames = 100000000;
constexpr int kMaxHeadlessScale = 6;  // the finest the pictures are drawn

const char* const kUsageText =
    "usage: morvane [--scale N] [--fullscreen] [--data-dir DIR] [--frames N]\n"
    "               [--puzzle LINE|FILE[:N]] [--record FILE] [FILE]\n"
    "       morvane --headless [--data-dir DIR] [--tick N] [--script FILE] [--scale K]\n"
    "               [--puzzle LINE|FILE[:N]] [--record FILE]\n"
    "       morvane --current [--json] [--data-dir DIR]\n"
    "       morvane --help | --version\n"
    "Morvane, a game of Sudoku, in a window; --headless runs it without one, from a script.\n"
    "  --scale N        the window's scale, 1 to 8 (default: the largest that fits about\n"
    "                   85 % of the screen's height); with --headless the screen's\n"
    "                   pixels per point, 1 to 6 (default 1): a shot is 240K x 320K\n"
    "  --fullscreen     start in full screen (F11 or Alt+Enter switches)\n"
    "  --data-dir DIR   the folder of the save files (default: $XDG_DATA_HOME/morvane,\n"
    "                   else ~/.local/share/morvane); created when missing\n"
    "  --frames N       run N frames, then end as the close button does (a frame that\n"
    "                   would repeat the last one counts as run)\n"
    "  --headless       no window: the scripted, deterministic host for tests\n"
    "  --tick N         the system milliseconds at start, 0 to 4294967295 (default 0)\n"
    "  --script FILE    the script to run; '-' or no --script reads standard input\n"
    "  --puzzle P       start with puzzle P as the game: an 81-character line read row by\n"
    "                   row (1-9 given, 0 . - * empty), or a file of puzzles in any format\n"
    "                   morvane-sudoku reads (the first, or FILE:N the N-th); a FIFO or a\n"
    "                   device is read for 5 seconds at most. With the game already running\n"
    "                   on the data folder, the puzzle goes to its window, which asks\n"
    "                   before it replaces a game as a paste does\n"
    "  FILE             the same as --puzzle FILE, as a file manager's 'Open with' gives it\n"
    "  --record FILE    write the session to FILE as a script; --headless --data-dir NEW\n"
    "                   --script FILE replays it from the files it started with. FILE is made\n"
    "                   anew, never in the data folder; a FIFO waits 5 seconds for a reader\n"
    "  --current        print the game in progress of the data folder: its givens as a line,\n"
    "                   then its level, score and seed as a # line (--json: one JSON line)\n";

// An option named here also needs its own branch in setValue, whose last branch stores whatever is
// left as the script path.
bool takesValue(const std::string& option) {
    return option == "--data-dir" || option == "--tick" || option == "--script" ||
           option == "--scale" || option == "--frames" || option == "--puzzle" ||
           option == "--record";
}

// Asked only about a word with '=' that cannot have one, to choose the message: `--fullscreen=1`
// is told that it takes no value, not that it is unknown.
bool takesNoValue(const std::string& option) {
    return option == "--headless" || option == "--help" || option == "--version" ||
           option == "--fullscreen";
}

// This and isWindowOnly decide which names parseCommandLine remembers for its checks after the
// loop. An option that works in both hosts, such as --scale, belongs in neither.
bool isHeadlessOnly(const std::string& option) {
    return option == "--tick" || option == "--script";
}
bool isWindowOnly(const std::string& option) {
    return option == "--frames" || option == "--fullscreen";
}

// A branch that accepts its value returns true at once; one that refuses it sets `error` and falls
// through to the single `return false` at the end. The field may have been written by then.
bool setValue(const std::string& option, const char* value, Options& options, std::string& error) {
    if (option == "--data-dir") {
        options.dataDir = value;
        if (!options.dataDir.empty()) return true;
        error = "--data-dir needs a folder";
    } else if (option == "--puzzle" || option == "--record") {
        (option == "--puzzle" ? options.puzzle : options.recordPath) = value;
        // Only emptiness is checked here, not the puzzle or the file. It has to be refused because
        // the checks after the loop read an empty string as an option not given.
        if (value[0] != '\0') return true;
        error = option + (option == "--puzzle" ? " needs a puzzle or a file" : " needs a file");
    } else if (option == "--tick") {
        // Lets a given `--tick 0` be told from no --tick at all, which the number alone could not
        // show.
        options.tickGiven = true;
        if (host::parseNumber<uint32_t>(value, 0, UINT32_MAX, options.startTick)) return true;
        error = "--tick needs a whole number from 0 to 4294967295";
    } else if (option == "--scale") {
        // The window's range, even if --headless has been seen, because it may equally come later;
        // its lower limit is checked once the loop is done.
        if (host::parseNumber<int>(value, kMinScale, kMaxScale, options.scale)) return true;
        error = "--scale needs a whole number from 1 to 8";
    } else if (option == "--frames") {
        if (host::parseNumber<int32_t>(value, 0, kMaxFrames, options.frames)) return true;
        // The limit in the message comes from the constant, unlike those of the other numbers,
        // which are written out.
        error = "--frames needs a whole number from 0 to " + std::to_string(kMaxFrames);
    } else {
        // Only --script arrives here. A '-' is stored like a file name.
        options.scriptPath = value;
        return true;
    }
    return false;
}

// "select = Return, Keypad Enter, Space", one line per logical key, from the binding table.
std::string keyLines() {
    std::string lines = "Keys (the logical key = the keyboard's):\n";
    for (const platform::KeyName& logical : platform::keyNames) {
        std::string keys;
        for (int i = 0; i < buttonBindingCount; ++i) {
            if (buttonBindings[i].code != logical.code) continue;
            keys += (keys.empty() ? "" : ", ") + std::string(SDL_GetKeyName(buttonBindings[i].key));
        }
        lines += std::string("  ") + logical.name + " = " + keys + "\n";
    }
    return lines +
           "  digits enter a digit (0 erases), * or Ctrl+Z undoes, # or Ctrl+Y redoes;\n"
           "  a click on the clock pauses too, and any key or a click on the board goes on;\n"
           "  samedigits and conflicts switch those assists, also in Options;\n"
           "  the mouse is the stylus, the wheel the jog wheel; F11 or Alt+Enter: full screen;\n"
           "  Ctrl+V plays the puzzle on the clipboard, a dropped file its first puzzle;\n"
           "  Ctrl+C copies the game's givens as one line\n";
}

}  // namespace

std::string usage() { return kUsageText; }

std::string keyHelp() { return keyLines(); }

bool parseCommandLine(int argc, char** argv, Options& options, std::string& error) {
    std::set<std::string> seen;
    std::string windowOption, headlessOption;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        // --name=value gives the value in the same word.
        const char* joinedValue = nullptr;
        const size_t equals = option.find('=');
        if (option.rfind("--", 0) == 0 && equals != std::string::npos) {
            joinedValue = argv[i] + equals + 1;
            option.resize(equals);
            if (!takesValue(option)) {
                error = takesNoValue(option) ? option + " takes no value"
                                             : "unknown argument '" + option + "'";
                return false;
            }
        }
        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else if (option == "--fullscreen") {
            options.fullScreen = true;
        } else if (option == "--current" || option == "--json") {
            (option == "--current" ? options.current : options.json) = true;
        } else if (!takesValue(option) && !option.empty() && option[0] != '-' &&
                   joinedValue == nullptr) {
            // A file handed over by a file manager ("Open with"): the puzzle to start with.
            if (!seen.insert("--puzzle").second) {
                error = "--puzzle is given twice";
                return false;
            }
            options.puzzle = option;
        } else if (!takesValue(option)) {
            error = "unknown argument '" + option + "'";
            return false;
        } else if (joinedValue == nullptr &&
                   (i + 1 >= argc || std::string_view(argv[i + 1]).substr(0, 2) == "--")) {
            // "--script --data-dir D" lacks the script, not a script named "--data-dir".
            error = option + " needs a value";
            return false;
        } else if (!seen.insert(option).second) {
            error = option + " is given twice";
            return false;
        } else if (!setValue(option, joinedValue != nullptr ? joinedValue : argv[++i], options,
                             error)) {
            return false;
        }
        if (isWindowOnly(option)) windowOption = option;
        if (isHeadlessOnly(option)) headlessOption = option;
    }
    if (options.json && !options.current) {
        error = "--json is for --current";
        return false;
    }
    bool other = options.headless || options.scale != 0 || !windowOption.empty() ||
                 !headlessOption.empty() || !options.puzzle.empty() || !options.recordPath.empty();
    if (options.current && other) {
        error = "--current takes only --json and --data-dir";
        return false;
    }
    if (options.headless && !windowOption.empty()) {
        error = windowOption + " is for the window, not for --headless";
        return false;
    }
    if (options.headless && options.scale > kMaxHeadlessScale) {
        error = "--scale needs a whole number from 1 to 6 with --headless";
        return false;
    }
    if (!options.headless && !headlessOption.empty()) {
        error = headlessOption + " needs --headless";
        return false;
    }
    return true;
}

}  // namespace desktop
