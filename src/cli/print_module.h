// SPDX-License-Identifier: MIT
// What the tool finds in its print library: one function that runs the print command.
#pragma once

#include "cli/print_options.h"

namespace cli {

// The file name of the library, and the function's name in it.
inline constexpr const char* kPrintModuleName = "morvane-sudoku-print.so";
inline constexpr const char* kPrintFunctionName = "morvane_sudoku_print";
using PrintFunction = int (*)(const PrintOptions* options);

}  // namespace cli

// Runs print with an engine of its own; the exit status.
extern "C" __attribute__((visibility("default"))) int morvane_sudoku_print(
    const cli::PrintOptions* options);
