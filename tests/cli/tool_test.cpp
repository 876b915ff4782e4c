// SPDX-License-Identifier: MIT
// The built morvane-sudoku: its output, refusals and exit status, run as a separate process.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tool_run.h"

namespace {

using namespace tool_run;

int countLines(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

const std::string hardPuzzle =
    "..796......8..4.12.15......5714..8..8......65....9............7....23..6..3.4...8";
const std::string hardSolution =
    "247961583968354712315278694571436829894712365632895471456189237789523146123647958";

TEST(Tool, GenerateHardPrintsFivePuzzleLines) {
    ToolRun run = runTool("generate --level hard --count 5 --seed 1");
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(countLines(run.out), 5);
    std::istringstream lines(run.out);
    std::string line;
    while (std::getline(lines, line)) {
        EXPECT_EQ(line.size(), 81u);
        EXPECT_EQ(line.find_first_not_of(".123456789"), std::string::npos) << line;
    }
    // The same seed gives the same puzzles, and each grades as it was generated.
    EXPECT_EQ(runTool("generate --level hard --count 5 --seed 1").out, run.out);
    ToolRun graded = runTool("grade", run.out);
    EXPECT_EQ(graded.status, 0);
    EXPECT_EQ(countLines(graded.out), 5);
}

TEST(Tool, GenerateWithoutSeedTakesOneFromTheClock) {
    ToolRun run = runTool("generate --json");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(countLines(run.out), 1);
    EXPECT_NE(run.out.find("\"level\": \"any\", \"attempts\": 1,"), std::string::npos) << run.out;
}

TEST(Tool, GenerateJsonReportsSeedsAttemptsAndScore) {
    ToolRun run = runTool("generate --level impossible --seed 7 --json");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(
        run.out,
        "{\"seed\": 7, \"finalSeed\": 207, \"level\": \"impossible\", \"attempts\": 11, "
        "\"puzzle\": "
        "\".6..4....87....4......8.791.3.17...55286............6.2.3..........6...2...51...4\", "
        "\"solution\": "
        "\"962741853871953426345286791639174285528639147417825369253497618194368572786512934\", "
        "\"score\": 64, \"depth\": 7, \"locked\": 13, \"subsets\": 16}\n");
    ToolRun any = runTool("generate --level any --seed 8 --count 2 --json");
    EXPECT_NE(any.out.find("{\"seed\": 8, \"finalSeed\": 8, \"level\": \"any\", \"attempts\": 1,"),
              std::string::npos);
    EXPECT_NE(any.out.find("{\"seed\": 9, \"finalSeed\": 9,"), std::string::npos);
}

TEST(Tool, SolveAnswersEveryLineAndFlagsBadOnes) {
    std::string input = hardPuzzle + "\n" +                  // 1 unique
                        std::string(81, '.') + "\n" +        // 2 several
                        "3" + hardPuzzle.substr(1) + "\n" +  // 3 no solution
                        hardPuzzle.substr(0, 80) + "\n" +    // 4 too short
                        " x\n" +                             // 5 not a puzzle
                        "7" + hardPuzzle.substr(1) + "\n" +  // 6 7 repeats in row 1
                        hardPuzzle + "\r\n";                 // 7 unique, CRLF
    ToolRun run = runTool("solve", input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              hardSolution + "\nmultiple\nnone\ninvalid\ninvalid\ninvalid\n" + hardSolution + "\n");
    EXPECT_NE(run.errors.find("morvane-sudoku: standard input:4: 80 cells; expected a puzzle: 81 "
                              "cells on one line"),
              std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find("standard input:5: 'x' is not a cell"), std::string::npos);
    EXPECT_NE(run.errors.find("standard input:6: digit 7 repeats in row 1 (r1c1 and r1c3)"),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(run.errors.find("input:1:"), std::string::npos);
}

// A puzzle file may carry comments and blank lines: they print nothing and fail nothing, and
// the lines after them keep their numbers.
TEST(Tool, BlankAndCommentLinesAreSkipped) {
    const std::string input = "# two puzzles\n\n" + hardPuzzle + "\n   \r\n#" + hardPuzzle +
                              "\nabc\n" + hardPuzzle + "\n";
    ToolRun solved = runTool("solve", input);
    EXPECT_EQ(solved.status, 1);
    EXPECT_EQ(solved.out, hardSolution + "\ninvalid\n" + hardSolution + "\n");
    EXPECT_EQ(solved.errors, "morvane-sudoku: standard input:6: 'a' is not a cell; expected a "
                             "puzzle: 81 cells on one line, or 9 lines of 9 cells (1-9 for a "
                             "given; 0, ., - or * for an empty cell)\n");
    ToolRun graded = runTool("grade --json", input);
    EXPECT_NE(graded.out.find("{\"line\": 3, \"source\": \"standard input\", \"puzzle\": \"" +
                              hardPuzzle + "\", \"result\": \"unique\""),
              std::string::npos);
    EXPECT_NE(graded.out.find("{\"line\": 6, \"source\": \"standard input\", \"puzzle\": null, "
                              "\"result\": \"invalid\""),
              std::string::npos);
    EXPECT_NE(graded.out.find("{\"line\": 7, \"source\": \"standard input\", \"puzzle\": \"" +
                              hardPuzzle + "\", \"result\": \"unique\""),
              std::string::npos);
    ToolRun comments = runTool("grade", "# nothing but a comment\n\n");
    EXPECT_EQ(comments.status, 0);
    EXPECT_EQ(comments.out, "");
}

TEST(Tool, SolveSucceedsWhenEveryLineIsUnique) {
    ToolRun run = runTool("solve", hardPuzzle + "\n" + hardPuzzle);  // last line without newline
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, hardSolution + "\n" + hardSolution + "\n");
    EXPECT_EQ(runTool("solve", "").status, 0);
}

TEST(Tool, GradeNamesTheLevelAndScore) {
    ToolRun run = runTool("grade", hardPuzzle + "\n" + std::string(81, '0') + "\n");
    EXPECT_EQ(run.status, 1);
    // Graded in reading order, as the game grades the line brought in.
    EXPECT_EQ(run.out, "Impossible 50\nmultiple\n");
    ToolRun json = runTool("grade --json", hardPuzzle + "\nabc\n" + std::string(81, '.') + "\n" +
                                               "3" + hardPuzzle.substr(1) + "\n");
    EXPECT_EQ(json.status, 1);
    const std::string source = "\"source\": \"standard input\", ";
    EXPECT_EQ(json.out,
              "{\"line\": 1, " + source + "\"puzzle\": \"" + hardPuzzle +
                  "\", \"result\": \"unique\", \"resultCode\": 1, \"score\": 50, "
                  "\"grade\": \"Impossible\", \"typedInGrade\": \"Impossible\", \"solution\": \"" +
                  hardSolution +
                  "\"}\n"
                  "{\"line\": 2, " +
                  source +
                  "\"puzzle\": null, \"result\": \"invalid\", \"resultCode\": null, \"score\": "
                  "null, \"grade\": null, \"typedInGrade\": null, \"solution\": null, \"error\": "
                  "\"'a' is not a cell; expected a puzzle: 81 cells on one line, or 9 lines of 9 "
                  "cells (1-9 for a given; 0, ., - or * for an empty cell)\"}\n"
                  "{\"line\": 3, " +
                  source + "\"puzzle\": \"" + std::string(81, '.') +
                  "\", \"result\": \"multiple\", \"resultCode\": 2, \"score\": null, "
                  "\"grade\": null, \"typedInGrade\": null, \"solution\": null}\n"
                  "{\"line\": 4, " +
                  source + "\"puzzle\": \"3" + hardPuzzle.substr(1) +
                  "\", \"result\": \"none\", \"resultCode\": 0, \"score\": null, "
                  "\"grade\": null, \"typedInGrade\": null, \"solution\": null}\n");
}

TEST(Tool, WrongCommandLinesExitWithTwoAndTheUsage) {
    for (const char* arguments : {"", "bogus", "generate --level medium", "generate --count",
                                  "generate --seed x", "solve --json", "grade --count 2"}) {
        ToolRun run = runTool(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
        EXPECT_NE(run.errors.find("usage: morvane-sudoku"), std::string::npos) << arguments;
    }
}

// --help is asked for, so it goes to standard output with status 0; each command has its own.
TEST(Tool, HelpAndVersionGoToStandardOutput) {
    const std::pair<const char*, const char*> cases[] = {
        {"--help", "Commands ("},          {"-h", "Exit status:"},
        {"generate --help", "finalSeed"},  {"solve --help", "gave-up"},
        {"grade --help", "resultCode"},    {"print --help", "--per-page N"},
        {"grade --json -h", "JSON Lines"},
    };
    for (const auto& [arguments, part] : cases) {
        ToolRun run = runTool(arguments);
        EXPECT_EQ(run.status, 0) << arguments;
        EXPECT_EQ(run.out.rfind("usage: morvane-sudoku", 0), 0u) << arguments;
        EXPECT_NE(run.out.find(part), std::string::npos) << arguments;
        EXPECT_EQ(run.errors, "") << arguments;
    }
    ToolRun version = runTool("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "morvane-sudoku 0.1.0\n");
    EXPECT_EQ(runCommand(std::string("{ '") + MORVANE_SUDOKU + "' --help >/dev/full; }").status, 1);
}

TEST(Tool, ValuesAfterAnEqualsSignDealTheSamePuzzles) {
    ToolRun spaced = runTool("generate --level hard --seed 4 --count 2");
    ToolRun joined = runTool("generate --level=hard --seed=4 --count=2");
    EXPECT_EQ(joined.status, 0);
    EXPECT_EQ(joined.out, spaced.out);
}

// Standard input that cannot be read and standard output that cannot be written: a message with
// the system's reason and status 1, never a silent 0. The inner redirection wins over the
// group's.
TEST(Tool, ReadAndWriteErrorsSayWhyAndExitWithOne) {
    const std::string tool = std::string("'") + MORVANE_SUDOKU + "'";
    ToolRun folder = runCommand("{ " + tool + " solve </; }");
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.errors.find("cannot read standard input: Is a directory"), std::string::npos)
        << folder.errors;
    for (const char* command : {" generate --count 5", " solve", " grade --json"}) {
        ToolRun full = runCommand("{ " + tool + command + " >/dev/full; }", hardPuzzle + "\n");
        EXPECT_EQ(full.status, 1) << command;
        EXPECT_NE(full.errors.find("cannot write standard output: No space left on device"),
                  std::string::npos)
            << command << ": " << full.errors;
    }
}

// A line far longer than a puzzle is refused at once and skipped unread, so an endless one
// cannot fill the memory; the lines after it are read as usual.
TEST(Tool, AnOverlongLineIsInvalidAndTheNextLinesStillCount) {
    ToolRun run = runTool("solve", std::string(1000000, '1') + "\n" + std::string(255, '.') + "\n" +
                                       hardPuzzle + "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "invalid\ninvalid\n" + hardSolution + "\n");
    EXPECT_NE(run.errors.find("standard input:1: longer than 64 KiB; skipped"), std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find("standard input:2: 255 cells; expected a puzzle"),
              std::string::npos)
        << run.errors;

    const std::string tool = std::string("'") + MORVANE_SUDOKU + "'";
    ToolRun zeros = runCommand("{ head -c 20000000 /dev/zero | " + tool + " solve; }");
    EXPECT_EQ(zeros.status, 1);
    EXPECT_EQ(zeros.out, "invalid\n");
}

TEST(Tool, BinaryInputNeverCrashesTheTool) {
    std::string garbage;
    for (int i = 0; i < 3000; ++i) garbage += static_cast<char>((i * 7919) % 256);
    ToolRun run = runTool("grade", garbage);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.find_first_not_of("invalid\n"), std::string::npos);
}

}  // namespace
