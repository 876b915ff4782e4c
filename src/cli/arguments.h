// The command line of morvane-sudoku, parsed into plain options.
#pragma once

#include <cstdint>
#include <string>

#include "cli/print_options.h"

namespace cli {

enum class Command { Generate, Solve, Grade, Print };

// The generate levels: 0 to 4 are the game's levels; kAnyLevel accepts the first attempt.
constexpr int kAnyLevel = -1;

struct Options {
    Command command = Command::Generate;
    int level = kAnyLevel;
    bool seedGiven = false;
    uint32_t seed = 0;
    int count = 1;
    bool json = false;
    PrintOptions print;  // the print command's own
};

// The usage text printed for a wrong command line.
extern const char* const usageText;

// Fills `options` from argv; on a wrong command line returns false with the reason in `error`.
bool parseArguments(int argc, const char* const* argv, Options& options, std::string& error);

// The lower-case name of a generate level ("hard", "any").
const char* levelOptionName(int level);

}  // namespace cli
