// morvane-sudoku: generates, solves and grades puzzles with the game's own engine.
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/print_command.h"

#include <iostream>

int main(int argc, char** argv) {
    cli::Options options;
    std::string error;
    if (!cli::parseArguments(argc, argv, options, error)) {
        std::cerr << "morvane-sudoku: " << error << "\n" << cli::usageText;
        return 2;
    }
    engine::SudokuEngine sudoku;  // the run's one engine, about 40 KB
    switch (options.command) {
        case cli::Command::Generate: return cli::runGenerate(sudoku, options, std::cout);
        case cli::Command::Solve: return cli::runSolve(sudoku, std::cin, std::cout, std::cerr);
        case cli::Command::Grade:
            return cli::runGrade(sudoku, options, std::cin, std::cout, std::cerr);
        case cli::Command::Print:
            return cli::runPrint(sudoku, options.print, std::cin, std::cout, std::cerr);
    }
    return 2;
}
