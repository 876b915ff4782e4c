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
};

// Parses the words after "print" (argv[first] on); false with the reason in `error`.
bool parsePrintArguments(int argc, const char* const* argv, int first, PrintOptions& options,
                         std::string& error);

// Whether `pattern` holds exactly one "%d" and no other '%'.
bool isFilePattern(const std::string& pattern);
// The pattern with its "%d" replaced by `number`.
std::string patternFileName(const std::string& pattern, int number);

}  // namespace cli
