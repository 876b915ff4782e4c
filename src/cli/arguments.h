// SPDX-License-Identifier: MIT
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
    bool commandGiven = false;  // false for a bare --help or --version
    Command command = Command::Generate;
    bool help = false;     // --help: the tool's or the command's help on standard output
    bool version = false;  // --version
    int level = kAnyLevel;
    bool seedGiven = false;
    uint32_t seed = 0;
    int count = 1;
    bool json = false;
    PrintOptions print;  // the print command's own
};

// Fills `options` from argv: the command, then its options in any order, each value as the
// next word or after '=' (getopt_long's rules). On a wrong command line returns false with the
// reason in `error`; `options` then still says which command it was, for its usage. An option
// given twice is refused, as the game's own command line does.
bool parseArguments(int argc, const char* const* argv, Options& options, std::string& error);

// The command's word on the command line ("generate").
const char* commandName(Command command);

// The lower-case name of a generate level ("hard", "any").
const char* levelOptionName(int level);

}  // namespace cli
