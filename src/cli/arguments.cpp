// SPDX-License-Identifier: MIT
// Parsing of morvane-sudoku's command line with getopt_long: a command, then its options in
// any order. Every command reads its options through the one loop below; print adds its own
// values through print_arguments.cpp.
#include "cli/arguments.h"

#include <getopt.h>

#include <bitset>
#include <charconv>
#include <cstring>

#include "engine/sudoku.h"

namespace cli {

namespace {

// getopt_long's values for the options; above any character, so they never meet a short one.
enum OptionId {
    kHelp = 'h',
    kOutput = 'o',
    kLevel = 256,
    kSeed,
    kCount,
    kJson,
    kVersion,
    kFile,
    kPerPage,
    kPaper,
    kFormat,
    kSolutions,
    kForm,
    kJobs,
    kSteps,
    kOptionIdEnd,
};

constexpr option kHelpOption = {"help", no_argument, nullptr, kHelp};
constexpr option kDealOptions[] = {
    {"level", required_argument, nullptr, kLevel},
    {"seed", required_argument, nullptr, kSeed},
    {"count", required_argument, nullptr, kCount},
};
constexpr option kEnd = {nullptr, 0, nullptr, 0};

constexpr option kToolOptions[] = {kHelpOption, {"version", no_argument, nullptr, kVersion}, kEnd};
constexpr option kJsonOption = {"json", no_argument, nullptr, kJson};
constexpr option kFormOption = {"format", required_argument, nullptr, kForm};
constexpr option kJobsOption = {"jobs", required_argument, nullptr, kJobs};
constexpr option kGenerateOptions[] = {
    kHelpOption, kDealOptions[0], kDealOptions[1], kDealOptions[2],
    kJsonOption, kFormOption,     kJobsOption,     kEnd};
constexpr option kSolveOptions[] = {
    kHelpOption, kFormOption, {"steps", no_argument, nullptr, kSteps}, kJobsOption, kEnd};
constexpr option kGradeOptions[] = {kHelpOption, kJsonOption, kFormOption, kJobsOption, kEnd};
constexpr option kPrintOptions[] = {
    kHelpOption,
    kDealOptions[0],
    kDealOptions[1],
    kDealOptions[2],
    {"file", required_argument, nullptr, kFile},
    {"per-page", required_argument, nullptr, kPerPage},
    {"paper", required_argument, nullptr, kPaper},
    {"format", required_argument, nullptr, kFormat},
    {"solutions", no_argument, nullptr, kSolutions},
    kJobsOption,
    kEnd,
};

// '+': stop at the first word that is no option, and never reorder argv; ':': a missing
// value is told apart from an unknown option.
const char* const kShortOptions = "+:h";
const char* const kPrintShortOptions = "+:ho:";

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
constexpr int kMostJobs = 1024;

bool parseForm(const char* text, OutputForm& form) {
    static const char* const names[] = {"line", "grid", "csv", "json"};
    for (int i = 0; i < 4; ++i) {
        if (std::strcmp(text, names[i]) == 0) {
            form = static_cast<OutputForm>(i);
            return true;
        }
    }
    return false;
}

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

constexpr Command kCommands[] = {Command::Generate, Command::Solve, Command::Grade, Command::Print};

bool parseCommand(const char* text, Command& command) {
    for (Command each : kCommands) {
        if (std::strcmp(text, commandName(each)) == 0) {
            command = each;
            return true;
        }
    }
    return false;
}

const option* optionsOf(Command command) {
    switch (command) {
    case Command::Generate: return kGenerateOptions;
    case Command::Solve: return kSolveOptions;
    case Command::Grade: return kGradeOptions;
    case Command::Print: return kPrintOptions;
    }
    return kSolveOptions;
}

// The option as the command line spells it: "--level", "-o".
std::string optionName(const option* table, int id) {
    for (const option* o = table; o->name != nullptr; ++o)
        if (o->val == id) return std::string("--") + o->name;
    return std::string("-") + static_cast<char>(id);
}

bool isInTable(const option* table, int id) {
    for (const option* o = table; o->name != nullptr; ++o)
        if (o->val == id) return true;
    return false;
}

// What getopt_long refused: the word it stopped at is the one before optind.
// `where` names the command, or is empty before one.
std::string refusal(int answer, const option* table, int argc, char* const* argv,
                    const std::string& where) {
    if (answer == ':') return "option " + optionName(table, optopt) + " needs a value";
    if (isInTable(table, optopt)) return "option " + optionName(table, optopt) + " takes no value";
    if (optopt != 0) return "unknown option '-" + std::string(1, static_cast<char>(optopt)) + "'";
    std::string word = optind - 1 < argc ? argv[optind - 1] : "";
    return "unknown option '" + word.substr(0, word.find('=')) + "'" + where;
}

// Sets one option that generate or print reads; false for a value it does not take.
bool setOption(int id, const char* value, Options& options) {
    switch (id) {
    case kLevel: return parseLevel(value, options.level);
    case kSeed: options.seedGiven = true; return parseNumber(value, options.seed);
    case kCount:
        return parseNumber(value, options.count) && options.count >= 1 &&
               options.count <= kLargestCount;
    case kJson: options.form = OutputForm::Json; return true;
    case kForm: return parseForm(value, options.form);
    case kJobs:
        return parseNumber(value, options.jobs) && options.jobs >= 1 && options.jobs <= kMostJobs;
    case kSteps: options.steps = true; return true;
    case kHelp: options.help = true; return true;
    case kVersion: options.version = true; return true;
    case kFile: return setPrintOption(PrintOption::File, value, options.print);
    case kPerPage: return setPrintOption(PrintOption::PerPage, value, options.print);
    case kPaper: return setPrintOption(PrintOption::Paper, value, options.print);
    case kFormat: return setPrintOption(PrintOption::Format, value, options.print);
    case kOutput: return setPrintOption(PrintOption::Output, value, options.print);
    case kSolutions: return setPrintOption(PrintOption::Solutions, value, options.print);
    }
    return false;
}

// Reads the options of argv[1] on, to the first word that is not one; returns the index of
// that word, or -1 with the reason in `error`.
int readOptions(int argc, char* const* argv, const char* shortOptions, const option* table,
                const std::string& where, Options& options, std::bitset<kOptionIdEnd>& given,
                std::string& error) {
    optind = 0;  // glibc: start afresh, so that every call parses from argv[1]
    opterr = 0;  // the messages are ours
    int index = 0;
    for (int id; (id = getopt_long(argc, argv, shortOptions, table, &index)) != -1;) {
        if (id == '?' || id == ':') {
            error = refusal(id, table, argc, argv, where);
            return -1;
        }
        if (given[id]) {
            error = "option " + optionName(table, id) + " is given twice";
            return -1;
        }
        given[id] = true;
        if (!setOption(id, optarg, options)) {
            error = "bad value '" + std::string(optarg) + "' for " + optionName(table, id);
            return -1;
        }
    }
    return optind;
}

// What print reads from its options once all are in: the dealing options and the combinations.
bool finishPrint(Options& options, const std::bitset<kOptionIdEnd>& given, std::string& error) {
    PrintOptions& print = options.print;
    print.level = options.level;
    print.seedGiven = options.seedGiven;
    print.seed = options.seed;
    print.count = options.count;
    PrintGiven printGiven;
    printGiven.deal = given[kLevel] || given[kSeed] || given[kCount];
    printGiven.output = given[kOutput];
    printGiven.perPage = given[kPerPage];
    return checkPrintOptions(print, printGiven, error);
}

}  // namespace

bool parseArguments(int argc, const char* const* argv, Options& options, std::string& error) {
    // getopt_long takes argv as writable but, with '+', never reorders it.
    char* const* words = const_cast<char* const*>(argv);
    std::bitset<kOptionIdEnd> given;
    int first = readOptions(argc, words, kShortOptions, kToolOptions, "", options, given, error);
    if (first < 0) return false;
    if (options.help || options.version) return true;
    if (first >= argc) {
        error = "no command given";
        return false;
    }
    if (!parseCommand(argv[first], options.command)) {
        error = "unknown command '" + std::string(argv[first]) + "'";
        return false;
    }
    options.commandGiven = true;
    // The command's options: its word stands where a program name would.
    const int commandArgc = argc - first;
    char* const* commandWords = words + first;
    const option* table = optionsOf(options.command);
    const char* shortOptions =
        options.command == Command::Print ? kPrintShortOptions : kShortOptions;
    given.reset();
    const std::string where = std::string(" for ") + commandName(options.command);
    int rest =
        readOptions(commandArgc, commandWords, shortOptions, table, where, options, given, error);
    if (rest < 0) return false;
    if (options.help) return true;
    const bool takesFiles = options.command == Command::Solve || options.command == Command::Grade;
    if (takesFiles) options.inputs.assign(commandWords + rest, commandWords + commandArgc);
    if (rest < commandArgc && !takesFiles) {
        error = "unexpected argument '" + std::string(commandWords[rest]) + "'";
        return false;
    }
    if (given[kJson] && given[kForm]) {
        error = "--json is --format json; give one of them";
        return false;
    }
    if (options.command == Command::Grade && options.form == OutputForm::Grid) {
        error = "grade writes a line per puzzle: --format line, csv or json";
        return false;
    }
    if (options.steps && options.form != OutputForm::Line) {
        error = "--steps writes lines of its own; it takes no --format";
        return false;
    }
    if (!given[kJobs]) options.jobs = 0;
    options.print.jobs = options.jobs;
    return options.command != Command::Print || finishPrint(options, given, error);
}

const char* commandName(Command command) {
    switch (command) {
    case Command::Generate: return "generate";
    case Command::Solve: return "solve";
    case Command::Grade: return "grade";
    case Command::Print: return "print";
    }
    return "generate";
}

const char* levelOptionName(int level) {
    return level >= 0 && level < engine::kLevelCount ? levelOptionNames.names[level] : "any";
}

}  // namespace cli
