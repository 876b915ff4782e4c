// SPDX-License-Identifier: MIT
// The options of `morvane-sudoku print`: which puzzles, how many to a page, on what paper, and
// where the sheet goes.
#pragma once

#include <cstdint>
#include <string>

namespace cli {

enum class Paper { A4, Letter };
enum class PrintFormat { Pdf, Svg, Png };

struct PrintOptions {
    // Dealt as generate deals them, unless puzzle lines are given.
    int level = -1;  // kAnyLevel
    bool seedGiven = false;
    uint32_t seed = 0;
    int count = 1;
    // Puzzle lines from this file ("-" standard input) instead; empty: deal them.
    std::string file;
    int perPage = 4;  // 1, 2, 4 or 6
    Paper paper = Paper::A4;
    bool solutions = false;
    PrintFormat format = PrintFormat::Pdf;
    // The PDF ("-" standard output), or for SVG and PNG a name pattern with one "%d".
    std::string output;
    int jobs = 0;  // threads that deal the puzzles; 0 the cores online
};

// The options that only print takes. The command line (arguments.cpp) reads them and the
// dealing options; these two check what print alone decides.
enum class PrintOption { File, PerPage, Paper, Format, Output, Solutions };

// Sets one option from its value (ignored for Solutions); false for a value it does not take.
bool setPrintOption(PrintOption option, const char* value, PrintOptions& options);

// Which options the command line named, for the combinations that cannot work.
struct PrintGiven {
    bool deal = false;  // --level, --seed or --count
    bool output = false;
    bool perPage = false;
};

// False, with the reason in `error`, for a combination of options that cannot work.
bool checkPrintOptions(const PrintOptions& options, const PrintGiven& given, std::string& error);

// Whether `pattern` holds exactly one "%d" and no other '%'.
bool isFilePattern(const std::string& pattern);
// The pattern with its "%d" replaced by `number`.
std::string patternFileName(const std::string& pattern, int number);

}  // namespace cli
