// SPDX-License-Identifier: MIT
// The command line of morvane-sudoku, parsed into plain options.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/print_options.h"

namespace cli {

enum class Command { Generate, Solve, Grade, Print };

// The generate levels: 0 to 4 are the game's levels; kAnyLevel accepts the first attempt.
constexpr int kAnyLevel = -1;

// The forms generate, solve and grade write their results in; each reads back in.
enum class OutputForm { Line, Grid, Csv, Json };

struct Options {
    bool commandGiven = false;  // false for a bare --help or --version
    Command command = Command::Generate;
    bool help = false;     // --help: the tool's or the command's help on standard output
    bool version = false;  // --version
    int level = kAnyLevel;
    bool seedGiven = false;
    uint32_t seed = 0;
    int count = 1;
    OutputForm form = OutputForm::Line;  // --format, or --json for Json
    int jobs = 0;                     // --jobs; 0 until parsed, then the cores online unless given
    bool steps = false;               // solve --steps
    std::vector<std::string> inputs;  // solve's and grade's FILE arguments; none: standard input
    PrintOptions print;               // the print command's own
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
