// Parsing of the print command's options. --level, --seed and --count go through generate's
// own parser, so they accept and refuse exactly what generate does.
#include "cli/arguments.h"
#include "cli/print_options.h"

#include <cstring>
#include <vector>

namespace cli {

namespace {

bool isDealOption(const std::string& name) {
    return name == "--level" || name == "--seed" || name == "--count";
}

bool needsValue(const std::string& name) {
    return isDealOption(name) || name == "--file" || name == "--per-page" || name == "--paper" ||
           name == "--format" || name == "-o";
}

bool parsePerPage(const char* value, int& perPage) {
    for (int allowed : {1, 2, 4, 6}) {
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

struct Given {
    bool deal = false;
    bool output = false;
    bool perPage = false;
};

// The combinations that cannot work, once every option is read.
bool checkCombination(const PrintOptions& options, const Given& given, std::string& error) {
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
    return error.empty();
}

}  // namespace

bool parsePrintArguments(int argc, const char* const* argv, int first, PrintOptions& options,
                         std::string& error) {
    std::vector<const char*> deal = {argv[0], "generate"};
    Given given;
    std::vector<std::string> seen;
    for (int i = first; i < argc;) {
        const std::string name = argv[i];
        if (!refuseRepeat(name, seen, error)) return false;
        if (name == "--solutions") {
            options.solutions = true;
            ++i;
            continue;
        }
        if (!needsValue(name)) {
            error = "unknown option '" + name + "' for this command";
            return false;
        }
        if (i + 1 >= argc) {
            error = "option " + name + " needs a value";
            return false;
        }
        const char* value = argv[i + 1];
        i += 2;
        bool ok = true;
        if (isDealOption(name)) {
            deal.push_back(argv[i - 2]);
            deal.push_back(value);
            given.deal = true;
        } else if (name == "--file") {
            options.file = value;
            ok = !options.file.empty();
        } else if (name == "--per-page") {
            ok = parsePerPage(value, options.perPage);
            given.perPage = true;
        } else if (name == "--paper") {
            ok = parsePaper(value, options.paper);
        } else if (name == "--format") {
            ok = parseFormat(value, options.format);
        } else {
            options.output = value;
            given.output = true;
        }
        if (!ok) {
            error = "bad value '" + std::string(value) + "' for " + name;
            return false;
        }
    }
    Options dealt;
    if (!parseArguments(static_cast<int>(deal.size()), deal.data(), dealt, error)) return false;
    options.level = dealt.level;
    options.seedGiven = dealt.seedGiven;
    options.seed = dealt.seed;
    options.count = dealt.count;
    return checkCombination(options, given, error);
}

bool isFilePattern(const std::string& pattern) {
    size_t at = pattern.find('%');
    return at != std::string::npos && pattern.compare(at, 2, "%d") == 0 &&
           pattern.find('%', at + 1) == std::string::npos;
}

std::string patternFileName(const std::string& pattern, int number) {
    std::string name = pattern;
    name.replace(name.find("%d"), 2, std::to_string(number));
    return name;
}

}  // namespace cli
