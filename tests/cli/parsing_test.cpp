// SPDX-License-Identifier: MIT
// The tool's command line and puzzle lines, parsed directly.
#include "cli/arguments.h"
#include "cli/puzzle_input.h"
#include "cli/puzzle_output.h"
#include "engine/reading_order.h"
#include "play/puzzle_formats.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One row of the table in the next test: a command line and whether parseArguments should take it.
// The verdict is checked twice, against the return value and against the error text being empty.
struct ArgumentsCase {
    std::vector<const char*> words;  // after the program name
    bool ok;
};

// The rows pin the limits of the numbers as well as the spelling: 4294967295, the largest 32-bit
// unsigned value, passes as a seed and 4294967296 does not, and a count of 0 or 1000001 is
// refused. Only the verdict is tested here; SaysWhichOptionWasWrong tests the wording.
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
        // getopt_long's forms: a value after '=', attached to a short option, an unambiguous
        // abbreviation; no value for an option that takes none.
        {{"generate", "--level=hard", "--seed=7", "--count=2"}, true},
        {{"generate", "--lev", "hard"}, true},
        {{"generate", "--level="}, false},
        {{"generate", "--json=yes"}, false},
        {{"print", "-oa.pdf", "--paper=letter", "--per-page=2"}, true},
        {{"print", "-o", "a.pdf", "--p", "a4"}, false},  // --paper or --per-page
        {{"print", "-o", "a.pdf", "-x"}, false},
        {{"--version"}, true},
        {{"--help"}, true},
        {{"-h"}, true},
        {{"--verbose"}, false},
        {{"solve", "--help"}, true},
        {{"print", "--help"}, true},  // without -o: help needs nothing else
        {{"generate", "--help", "--bogus"}, false},
    };
    for (const ArgumentsCase& c : cases) {
        // The parser gets argv as main would, so the program name has to come first. The row
        // without words still passes one argument.
        std::vector<const char*> argv = {"morvane-sudoku"};
        argv.insert(argv.end(), c.words.begin(), c.words.end());
        // Options and error are new for each row, so nothing left by one command line can sway the
        // next.
        cli::Options options;
        std::string error;
        bool ok = cli::parseArguments(static_cast<int>(argv.size()), argv.data(), options, error);
        // The rows have no names, so the words are joined again to show which one failed.
        std::string shown;
        for (const char* w : c.words) shown += std::string(w) + " ";
        EXPECT_EQ(ok, c.ok) << shown;
        // A refusal must bring a message and an accepted line must leave error empty. A silent
        // refusal would pass the check above but not this one.
        EXPECT_EQ(error.empty(), c.ok) << shown;
    }
}

TEST(ParseArguments, FillsTheOptions) {
    const char* argv[] = {"morvane-sudoku", "generate", "--count", "3",
                          "--level",        "extreme",  "--seed",  "9"};
    cli::Options options;
    std::string error;
    // The 8 counts the program name and must change with the array.
    ASSERT_TRUE(cli::parseArguments(8, argv, options, error));
    EXPECT_EQ(options.command, cli::Command::Generate);
    EXPECT_EQ(options.count, 3);
    // The level is held as a number: extreme is 3 here, and normal is 1 in the print test further
    // down.
    EXPECT_EQ(options.level, 3);
    EXPECT_TRUE(options.seedGiven);
    EXPECT_EQ(options.seed, 9u);
    // No --json was among the words, so the form has to be the plain line.
    EXPECT_EQ(options.form, cli::OutputForm::Line);
    // The way back from number to word: kAnyLevel must give the same "any" that --level accepts in
    // the first test.
    EXPECT_STREQ(cli::levelOptionName(cli::kAnyLevel), "any");
}

// The messages name what was wrong as the command line spelt it.
TEST(ParseArguments, SaysWhichOptionWasWrong) {
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"generate", "--level=medium"}, "bad value 'medium' for --level"},
        {{"generate", "--seed"}, "option --seed needs a value"},
        {{"generate", "--json=1"}, "option --json takes no value"},
        {{"generate", "--seed=1", "--seed", "1"}, "option --seed is given twice"},
        {{"solve", "--json"}, "unknown option '--json' for solve"},
        {{"grade", "--level=hard"}, "unknown option '--level' for grade"},
        {{"grade", "-q"}, "unknown option '-q'"},
        {{"generate", "7"}, "unexpected argument '7'"},
        {{"print", "-o"}, "option -o needs a value"},
        {{"--json"}, "unknown option '--json'"},
        {{"create"}, "unknown command 'create'"},
        {{}, "no command given"},
    };
    for (const auto& [words, message] : cases) {
        std::vector<const char*> argv = {"morvane-sudoku"};
        argv.insert(argv.end(), words.begin(), words.end());
        cli::Options options;
        std::string error;
        EXPECT_FALSE(
            cli::parseArguments(static_cast<int>(argv.size()), argv.data(), options, error));
        // The whole message is compared, not a part of it, so a change to the parser's wording
        // needs the same change in the table.
        EXPECT_EQ(error, message);
    }
}

TEST(ParseArguments, HelpAndVersionBelongToTheToolOrToTheCommand) {
    struct Case {
        std::vector<const char*> words;
        bool help, version, commandGiven;
        // Compared only where commandGiven is true; in the first two rows Generate merely fills
        // the field.
        cli::Command command;
    };
    const Case cases[] = {
        {{"--help"}, true, false, false, cli::Command::Generate},
        {{"--version"}, false, true, false, cli::Command::Generate},
        {{"grade", "--json", "--help"}, true, false, true, cli::Command::Grade},
        {{"print", "-h"}, true, false, true, cli::Command::Print},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = {"morvane-sudoku"};
        argv.insert(argv.end(), c.words.begin(), c.words.end());
        cli::Options options;
        std::string error;
        ASSERT_TRUE(cli::parseArguments(static_cast<int>(argv.size()), argv.data(), options, error))
            << error;
        EXPECT_EQ(options.help, c.help);
        EXPECT_EQ(options.version, c.version);
        EXPECT_EQ(options.commandGiven, c.commandGiven);
        if (c.commandGiven) {
            EXPECT_EQ(options.command, c.command);
        }
    }
}

// The words are those generate takes, but the values must arrive in options.print, not in the
// fields the generate test reads.
TEST(ParseArguments, PrintTakesTheDealingOptionsAsGenerateDoes) {
    const char* argv[] = {"morvane-sudoku", "print", "--seed=5", "--level",
                          "normal",         "-o-",   "--count=3"};
    cli::Options options;
    std::string error;
    ASSERT_TRUE(cli::parseArguments(7, argv, options, error)) << error;
    EXPECT_EQ(options.print.level, 1);
    EXPECT_TRUE(options.print.seedGiven);
    EXPECT_EQ(options.print.seed, 5u);
    EXPECT_EQ(options.print.count, 3);
    // "-o-" is the short option with its value attached, so what remains as the output is "-".
    EXPECT_EQ(options.print.output, "-");
}

// 81 cells row by row, with '.' for an empty one. The refusals below change single cells of it and
// rely on where its digits stand, such as the 7 at r1c3, the 3 at r9c3 and the 8 at r9c9.
const std::string valid =
    "..796......8..4.12.15......5714..8..8......65....9............7....23..6..3.4...8";

// The line is taken by value, so valid itself stays as it is. The cell counts from 0 in reading
// order: 40 is 4 * 9 + 4, the middle cell of row 5. The index is not checked and must lie inside
// the line.
std::string with(std::string line, int cell, char c) {
    line[cell] = c;
    return line;
}

// One text through the tool's reading: the engine's board, or the reason it was refused.
bool readOne(const std::string& text, char (&board)[81], std::string& reason) {
    play::PuzzleReader reader;
    std::vector<play::ReadPuzzle> found;
    play::ReadProblem problem;
    reason.clear();
    // A refused line ends the reading at once; finish runs only after an accepted one. It can
    // refuse too, so both report through the same problem.
    if (!reader.readLine(text, found, problem) || !reader.finish(problem)) {
        reason = problem.what;
        return false;
    }
    // Blank text is no error to the reader, it just yields nothing, so this case gets its reason
    // here.
    if (found.empty()) {
        reason = "no puzzle";
        return false;
    }
    // Only the first puzzle is used. The returns above leave board unwritten, so a caller must not
    // read it after those.
    for (int i = 0; i < 81; ++i) board[engine::engineCell(i)] = found[0].cells[i];
    // Repeated digits are looked for on the engine's board, after the reader has accepted the
    // form. An empty reason means there are none and so stands for success.
    reason = cli::repeatReason(board);
    return reason.empty();
}

TEST(ReadPuzzleLine, RefusesWrongLengthCharactersAndRepeatedGivensInReadingOrder) {
    struct Case {
        std::string line;
        bool ok;
        const char* reasonPart;
    };
    // Cell 11 is 1 * 9 + 2, r2c3, where a 7 meets the 7 of r1c3. Cell 25 is r3c8, where a 1 meets
    // both r3c2 and r2c8, so that row leaves the place open. Cell 71 is r8c9, just above the 8 of
    // r9c9. A space at cell 40 is not counted as a cell, hence 80 from 81 characters.
    const Case cases[] = {
        {valid, true, ""},
        {valid + "\r", true, ""},
        {valid + "\r\r", true, ""},
        {std::string(81, '0'), true, ""},
        {"\xEF\xBB\xBF" + valid, true, ""},
        {valid + " ED=7.2/1.5/1.5", true, ""},
        {valid + "\t#12 hard", true, ""},
        {valid + "#12", true, ""},
        {"", false, "no puzzle"},
        {valid.substr(1), false, "80 cells; expected a puzzle"},
        {valid + "1", false, "82 cells"},
        {valid + "x", false, "'x' is not a cell"},
        {with(valid, 40, 'x'), false, "'x' is not a cell"},
        {with(valid, 40, ' '), false, "80 cells"},
        // 7 stands at r1c3 and r4c2; the first repeat found is in column 2.
        {with(valid, 1, '7'), false, "the puzzle breaks the rules: digit 7 stands twice in "},
        {with(valid, 11, '7'), false, "digit 7 stands twice in column 3"},  // and box 1
        {with(valid, 25, '1'), false, "digit 1 stands twice in "},
        {with(valid, 71, '8'), false, "digit 8 stands twice in column 9"},
        {with(valid, 54, '3'), false, "digit 3 stands twice in box 7"},  // 3 stands at r9c3
    };
    for (const Case& c : cases) {
        char board[81];
        std::string reason;
        EXPECT_EQ(readOne(c.line, board, reason), c.ok) << c.line << ": " << reason;
        // Accepted rows carry "", which find reports at position 0 of any string, so this check
        // bites only on refusals.
        EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << c.line << ": " << reason;
    }
}

TEST(ReadPuzzleLine, BlankCommentAndMarkupLinesAreSkipped) {
    for (const char* line : {"", "\r", "  \t ", "#", "# a comment", "#8.7..9", " #", "<?xml?>",
                             "[Puzzle]", "Puzzle,", "---+---+---", "*-----------*"}) {
        // A new reader for each line, so that it is judged by itself and not as following another.
        play::PuzzleReader reader;
        std::vector<play::ReadPuzzle> found;
        play::ReadProblem problem;
        EXPECT_TRUE(reader.readLine(line, found, problem)) << line << ": " << problem.what;
        EXPECT_TRUE(found.empty()) << line;
    }
}

TEST(ReadPuzzleLine, MapsEmptyCellsToSpacesAndReadingOrderToTheEngineAndBack) {
    char board[81];
    std::string reason;
    ASSERT_TRUE(readOne(with(valid, 0, '0'), board, reason)) << reason;
    EXPECT_EQ(board[0], ' ');
    // Index 2 is r1c3. Its engine cell, 18, fits a count that runs down the columns: two columns
    // of 9 come before it.
    EXPECT_EQ(board[engine::engineCell(2)], '7');
    EXPECT_EQ(board[18], '7') << "row 1, column 3 is the engine's cell 18";
    // The '0' put into the first cell comes back as '.', so the result equals valid and not the
    // text that was read.
    EXPECT_EQ(cli::readingLine(board), valid);
}

}  // namespace
