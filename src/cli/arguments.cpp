// Parsing of morvane-sudoku's command line: a command, then its options in any order.
#include "cli/arguments.h"

#include <charconv>
#include <cstring>
#include <vector>

#include "engine/sudoku.h"

namespace cli {

const char* const usageText =
    "usage: morvane-sudoku generate [--level easy|normal|hard|extreme|impossible|any]\n"
    "                               [--seed S] [--count N] [--json]\n"
    "       morvane-sudoku solve\n"
    "       morvane-sudoku grade [--json]\n"
    "       morvane-sudoku print -o FILE [--level L] [--seed S] [--count N] [--file F]\n"
    "                            [--per-page 1|2|4|6] [--paper a4|letter] [--solutions]\n"
    "                            [--format pdf|svg|png]\n"
    "solve and grade read one puzzle per line from standard input: 81 characters,\n"
    "'1'-'9' for a given, '.' or '0' for an empty cell, character i = cell index i.\n"
    "generate defaults to --level any, a seed from the clock and --count 1;\n"
    "N is 1 to 1000000, S is 0 to 4294967295.\n"
    "print deals as generate does, or prints the lines of F (- for standard input), as a PDF\n"
    "(-o - for standard output), or one SVG or PNG per puzzle named by a pattern: -o p-%d.svg.\n";

namespace {

// The game's level names in lower case ("easy", "impossible").
struct LevelOptionNames {
    char names[engine::kLevelCount][16];
};

constexpr LevelOptionNames makeLevelOptionNames() {
    LevelOptionNames made{};
    for (int level = 0; level < engine::kLevelCount; ++level) {
        const char* name = engine::levelNames[level];
        for (int i = 0; name[i] != '\0' && i < 15; ++i) {
            char c = name[i];
            made.names[level][i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return made;
}

constexpr LevelOptionNames levelOptionNames = makeLevelOptionNames();
constexpr int kLargestCount = 1000000;

bool parseLevel(const char* text, int& level) {
    if (std::strcmp(text, "any") == 0) {
        level = kAnyLevel;
        return true;
    }
    for (int i = 0; i < engine::kLevelCount; ++i) {
        if (std::strcmp(text, levelOptionNames.names[i]) == 0) {
            level = i;
            return true;
        }
    }
    return false;
}

// A whole decimal number from first to last, nothing else.
template <typename Number>
bool parseNumber(const char* text, Number& value) {
    const char* end = text + std::strlen(text);
    if (text == end || *text == '+' || *text == '-') return false;
    auto [stop, status] = std::from_chars(text, end, value);
    return status == std::errc() && stop == end;
}

bool parseCommand(const char* text, Command& command) {
    if (std::strcmp(text, "generate") == 0) command = Command::Generate;
    else if (std::strcmp(text, "solve") == 0) command = Command::Solve;
    else if (std::strcmp(text, "grade") == 0) command = Command::Grade;
    else return false;
    return true;
}

// Reads the option at argv[i] (and its value); advances i past what it used.
bool parseOption(int argc, const char* const* argv, int& i, Options& options, std::string& error) {
    std::string name = argv[i];
    bool isGenerate = options.command == Command::Generate;
    bool takesValue = name == "--level" || name == "--seed" || name == "--count";
    if (name == "--json" && options.command != Command::Solve) {
        options.json = true;
        ++i;
        return true;
    }
    if (!takesValue || !isGenerate) {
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
    if (name == "--level") {
        ok = parseLevel(value, options.level);
    } else if (name == "--seed") {
        ok = parseNumber(value, options.seed);
        options.seedGiven = true;
    } else {
        ok = parseNumber(value, options.count) && options.count >= 1 &&
             options.count <= kLargestCount;
    }
    if (!ok) error = "bad value '" + std::string(value) + "' for " + name;
    return ok;
}

}  // namespace

bool refuseRepeat(const std::string& option, std::vector<std::string>& seen, std::string& error) {
    for (const std::string& before : seen) {
        if (before == option) {
            error = "option " + option + " is given twice";
            return false;
        }
    }
    seen.push_back(option);
    return true;
}

bool parseArguments(int argc, const char* const* argv, Options& options, std::string& error) {
    if (argc < 2) {
        error = "no command given";
        return false;
    }
    if (std::strcmp(argv[1], "print") == 0) {
        options.command = Command::Print;
        return parsePrintArguments(argc, argv, 2, options.print, error);
    }
    if (!parseCommand(argv[1], options.command)) {
        error = "unknown command '" + std::string(argv[1]) + "'";
        return false;
    }
    std::vector<std::string> seen;
    for (int i = 2; i < argc;) {
        if (!refuseRepeat(argv[i], seen, error)) return false;
        if (!parseOption(argc, argv, i, options, error)) return false;
    }
    return true;
}

const char* levelOptionName(int level) {
    return level >= 0 && level < engine::kLevelCount ? levelOptionNames.names[level] : "any";
}

}  // namespace cli
