// SPDX-License-Identifier: MIT
// What morvane-sudoku --help prints, for the whole tool and for each command.
#pragma once

#include "cli/arguments.h"

namespace cli {

// The usage lines of the whole tool (no command given) or of one command, for a wrong command
// line; and the full help that follows them for --help.
const char* synopsisText(bool commandGiven, Command command);
const char* helpText(bool commandGiven, Command command);

}  // namespace cli
