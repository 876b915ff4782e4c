// SPDX-License-Identifier: MIT
// The print command as a library of its own, loaded only when print is asked for, so that
// generate, solve and grade start without cairo, FreeType and fontconfig.
#include <iostream>
#include <memory>

#include "cli/print_command.h"
#include "cli/print_module.h"

extern "C" int morvane_sudoku_print(const cli::PrintOptions* options) {
    auto sudoku = std::make_unique<engine::SudokuEngine>();
    return cli::runPrint(*sudoku, *options, std::cout, std::cerr);
}
