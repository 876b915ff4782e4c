// SPDX-License-Identifier: MIT
// The values and the combinations of the print command's own options.
#include "cli/print_options.h"

#include <cstring>

namespace cli {

namespace {

// Handles the print command's options in two stages: setPrintOption converts one value at a time,
// and checkPrintOptions judges the combinations once all are in, so the options may come in any
// order. The small parsers write their result only on a match, so a refused value leaves the
// earlier setting.
bool parsePerPage(const char* value, int& perPage) {
    for (int allowed : {1, 2, 4, 6}) {
        // The length test refuses "12" and "4x", whose first character alone could match; for 4,
        // '0' + 4 is the character '4'.
        if (std::strlen(value) == 1 && value[0] == '0' + allowed) {
            perPage = allowed;
            return true;
        }
    }
    return false;
}

bool parsePaper(const std::string& value, Paper& paper) {
    if (value == "a4") paper = Paper::A4;
    else if (value == "letter") paper = Paper::Letter;
    else return false;
    return true;
}

bool parseFormat(const std::string& value, PrintFormat& format) {
    if (value == "pdf") format = PrintFormat::Pdf;
    else if (value == "svg") format = PrintFormat::Svg;
    else if (value == "png") format = PrintFormat::Png;
    else return false;
    return true;
}

}  // namespace

bool setPrintOption(PrintOption option, const char* value, PrintOptions& options) {
    switch (option) {
    // An empty name is refused because checkPrintOptions takes an empty file to mean that --file
    // was not given.
    case PrintOption::File: options.file = value; return !options.file.empty();
    case PrintOption::PerPage: return parsePerPage(value, options.perPage);
    case PrintOption::Paper: return parsePaper(value, options.paper);
    case PrintOption::Format: return parseFormat(value, options.format);
    case PrintOption::Output: options.output = value; return true;
    // This option has no argument, so value is null here and must not be read.
    case PrintOption::Solutions: options.solutions = true; return true;
    }
    return false;
}

bool checkPrintOptions(const PrintOptions& options, const PrintGiven& given, std::string& error) {
    // The first broken rule gives the message, so the pattern test further down always sees a
    // non-empty output name.
    if (!given.output) error = "print needs -o FILE (- for standard output)";
    else if (options.output.empty()) error = "-o needs a file name";
    else if (!options.file.empty() && given.deal)
        error =
            "--file prints given puzzles; it cannot be combined with --level, --seed or "
            "--count";
    else if (options.format != PrintFormat::Pdf && !isFilePattern(options.output))
        error =
            "with --format svg or png, -o is a file name pattern with exactly one %d "
            "(such as puzzle-%d.svg) and no other %";
    else if (options.format != PrintFormat::Pdf && options.solutions)
        error = "--solutions needs the PDF format";
    else if (options.format != PrintFormat::Pdf && given.perPage)
        error = "--per-page is for the PDF format; svg and png hold one puzzle per file";
    // The verdict is read from error, so it must be empty on entry.
    return error.empty();
}

bool isFilePattern(const std::string& pattern) {
    size_t at = pattern.find('%');
    // A '%' at the very end leaves compare one character, which differs from "%d", so "page%" is
    // refused; "a%d-%d" fails on its second '%'.
    return at != std::string::npos && pattern.compare(at, 2, "%d") == 0 &&
           pattern.find('%', at + 1) == std::string::npos;
}

std::string patternFileName(const std::string& pattern, int number) {
    std::string name = pattern;
    // The pattern must have passed isFilePattern: without "%d", find returns npos and replace
    // throws. "puzzle-%d.svg" with 12 gives "puzzle-12.svg".
    name.replace(name.find("%d"), 2, std::to_string(number));
    return name;
}

}  // namespace cli
