// The tool's command line and puzzle lines, parsed directly.
#include "cli/arguments.h"
#include "cli/puzzle_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ArgumentsCase {
    std::vector<const char*> words;  // after the program name
    bool ok;
};

TEST(ParseArguments, AcceptsEachCommandsOwnOptionsOnly) {
    const ArgumentsCase cases[] = {
        {{"generate"}, true},
        {{"generate", "--level", "hard", "--seed", "4294967295", "--count", "5", "--json"}, true},
        {{"generate", "--json", "--level", "any"}, true},
        {{"solve"}, true},
        {{"grade", "--json"}, true},
        {{}, false},
        {{"create"}, false},
        {{"generate", "--level", "medium"}, false},
        {{"generate", "--level"}, false},
        {{"generate", "--seed", "-1"}, false},
        {{"generate", "--seed", "4294967296"}, false},
        {{"generate", "--seed", "12x"}, false},
        {{"generate", "--seed", "+3"}, false},
        {{"generate", "--count", "0"}, false},
        {{"generate", "--count", "1000001"}, false},
        {{"generate", "extra"}, false},
        {{"solve", "--json"}, false},
        {{"grade", "--level", "hard"}, false},
        {{"grade", "--seed", "3"}, false},
        // A repeated option is refused, whichever value it carries.
        {{"generate", "--seed", "1", "--seed", "2"}, false},
        {{"generate", "--count", "2", "--level", "hard", "--count", "2"}, false},
        {{"generate", "--json", "--json"}, false},
        {{"grade", "--json", "--json"}, false},
        {{"print", "-o", "a.pdf", "-o", "b.pdf"}, false},
        {{"print", "-o", "a.pdf", "--seed", "1", "--seed", "1"}, false},
        {{"print", "-o", "a.pdf", "--paper", "a4", "--paper", "letter"}, false},
        {{"print", "-o", "a.pdf", "--solutions", "--solutions"}, false},
        {{"print", "-o", "a.pdf", "--seed", "1", "--count", "2", "--solutions"}, true},
    };
    for (const ArgumentsCase& c : cases) {
        std::vector<const char*> argv = {"morvane-sudoku"};
        argv.insert(argv.end(), c.words.begin(), c.words.end());
        cli::Options options;
        std::string error;
        bool ok = cli::parseArguments(static_cast<int>(argv.size()), argv.data(), options, error);
        std::string shown;
        for (const char* w : c.words) shown += std::string(w) + " ";
        EXPECT_EQ(ok, c.ok) << shown;
        EXPECT_EQ(error.empty(), c.ok) << shown;
    }
}

TEST(ParseArguments, FillsTheOptions) {
    const char* argv[] = {"morvane-sudoku", "generate", "--count", "3",
                          "--level",        "extreme",  "--seed",  "9"};
    cli::Options options;
    std::string error;
    ASSERT_TRUE(cli::parseArguments(8, argv, options, error));
    EXPECT_EQ(options.command, cli::Command::Generate);
    EXPECT_EQ(options.count, 3);
    EXPECT_EQ(options.level, 3);
    EXPECT_TRUE(options.seedGiven);
    EXPECT_EQ(options.seed, 9u);
    EXPECT_FALSE(options.json);
    EXPECT_STREQ(cli::levelOptionName(cli::kAnyLevel), "any");
}

const std::string valid =
    "..796......8..4.12.15......5714..8..8......65....9............7....23..6..3.4...8";

std::string with(std::string line, int cell, char c) {
    line[cell] = c;
    return line;
}

TEST(ReadPuzzleLine, RefusesWrongLengthCharactersAndRepeatedGivens) {
    struct Case {
        std::string line;
        bool ok;
        const char* reasonPart;
    };
    const Case cases[] = {
        {valid, true, ""},
        {valid + "\r", true, ""},
        {std::string(81, '0'), true, ""},
        {"", false, "got 0"},
        {valid.substr(1), false, "got 80"},
        {valid + "1", false, "got 82"},
        {valid + "\r\r", false, "got 82"},
        {with(valid, 40, 'x'), false, "character 40"},
        {with(valid, 40, ' '), false, "character 40"},
        {with(valid, 1, '7'), false, "row 0"},      // 7 stands at cell 2
        {with(valid, 11, '7'), false, "column 2"},  // and box 0; the column is named first
        {with(valid, 25, '1'), false, "row 2"},
        {with(valid, 71, '8'), false, "column 8"},
        {with(valid, 54, '3'), false, "box 6"},  // 3 stands at cell 74
    };
    for (const Case& c : cases) {
        char board[81];
        std::string reason;
        EXPECT_EQ(cli::readPuzzleLine(c.line, board, reason), c.ok) << c.line;
        EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << c.line << ": " << reason;
    }
}

TEST(ReadPuzzleLine, MapsEmptyCellsToSpacesAndBack) {
    char board[81];
    std::string reason;
    ASSERT_TRUE(cli::readPuzzleLine(with(valid, 0, '0'), board, reason));
    EXPECT_EQ(board[0], ' ');
    EXPECT_EQ(board[2], '7');
    EXPECT_EQ(cli::boardText(board), valid);
}

}  // namespace
