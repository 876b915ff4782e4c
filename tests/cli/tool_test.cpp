// SPDX-License-Identifier: MIT
// The built morvane-sudoku: its output, refusals and exit status, run as a separate process.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tool_run.h"

namespace {

using namespace tool_run;

// Counts newline characters, so a last line without one is not counted and empty text gives 0.
int countLines(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

// Cells run in reading order, nine to a row, so row 1 is "..796....". The first cell is empty,
// which lets tests put a digit there with substr(1).
const std::string hardPuzzle =
    "..796......8..4.12.15......5714..8..8......65....9............7....23..6..3.4...8";
// It starts with 2, so any other digit in the puzzle's first cell contradicts the only solution.
const std::string hardSolution =
    "247961583968354712315278694571436829894712365632895471456189237789523146123647958";

TEST(Tool, GenerateHardPrintsFivePuzzleLines) {
    ToolRun run = runTool("generate --level hard --count 5 --seed 1");
    EXPECT_EQ(run.status, 0);
    // An ASSERT, because the loop below would pass without checking anything if the output were
    // empty.
    ASSERT_EQ(countLines(run.out), 5);
    std::istringstream lines(run.out);
    std::string line;
    while (std::getline(lines, line)) {
        // getline drops the newline, so a line is exactly the 81 cells.
        EXPECT_EQ(line.size(), 81u);
        EXPECT_EQ(line.find_first_not_of(".123456789"), std::string::npos) << line;
    }
    // The same seed gives the same puzzles, and each grades as it was generated.
    EXPECT_EQ(runTool("generate --level hard --count 5 --seed 1").out, run.out);
    // The generated lines go back in unchanged as standard input. Status 0 then also shows that
    // each puzzle has a unique solution, since one that is not unique makes grade exit with 1.
    ToolRun graded = runTool("grade", run.out);
    EXPECT_EQ(graded.status, 0);
    EXPECT_EQ(countLines(graded.out), 5);
}

// The seed differs from run to run, so only the parts that do not depend on it are compared: one
// line, level "any" and a single attempt.
TEST(Tool, GenerateWithoutSeedTakesOneFromTheClock) {
    ToolRun run = runTool("generate --json");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(countLines(run.out), 1);
    // The comma after the 1 matters: without it, 10 or 11 attempts would match too.
    EXPECT_NE(run.out.find("\"level\": \"any\", \"attempts\": 1,"), std::string::npos) << run.out;
}

// Pins one whole record, including field order and spacing. Its score follows from the other
// counters: 5 x depth 7 + 13 locked + 16 subsets = 64. Eleven attempts carry the seed from 7 to
// 207, and finalSeed is reported beside the seed asked for.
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
    // Level "any" accepts the first attempt, so finalSeed equals seed. With --count 2 the second
    // puzzle takes the next seed, 9.
    ToolRun any = runTool("generate --level any --seed 8 --count 2 --json");
    EXPECT_NE(any.out.find("{\"seed\": 8, \"finalSeed\": 8, \"level\": \"any\", \"attempts\": 1,"),
              std::string::npos);
    EXPECT_NE(any.out.find("{\"seed\": 9, \"finalSeed\": 9,"), std::string::npos);
}

TEST(Tool, SolveAnswersEveryLineAndFlagsBadOnes) {
    // One input line for each kind of answer. A 3 in the first cell clashes with no given in its
    // row, column or box, yet the only solution has 2 there, so the answer is "none". A 7 repeats
    // the 7 already in row 1, so that line is refused before any solving result is given.
    std::string input = hardPuzzle + "\n" +                  // 1 unique
                        std::string(81, '.') + "\n" +        // 2 several
                        "3" + hardPuzzle.substr(1) + "\n" +  // 3 no solution
                        hardPuzzle.substr(0, 80) + "\n" +    // 4 too short
                        " x\n" +                             // 5 not a puzzle
                        "7" + hardPuzzle.substr(1) + "\n" +  // 6 7 repeats in row 1
                        hardPuzzle + "\r\n";                 // 7 unique, CRLF
    ToolRun run = runTool("solve", input);
    // A single line without a unique solution is enough for status 1, even though the other lines
    // are solved.
    EXPECT_EQ(run.status, 1);
    // Seven lines in give seven lines out, in the same order, so a caller can pair them by
    // position. The carriage return on the last line is not taken for a cell.
    EXPECT_EQ(run.out,
              hardSolution + "\nmultiple\nnone\ninvalid\ninvalid\ninvalid\n" + hardSolution + "\n");
    EXPECT_NE(run.errors.find("morvane-sudoku: standard input:4: 80 cells; expected a puzzle: 81 "
                              "cells on one line"),
              std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find("standard input:5: 'x' is not a cell"), std::string::npos);
    EXPECT_NE(run.errors.find("standard input:6: the puzzle breaks the rules: digit 7 stands "
                              "twice in row 1"),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(run.errors.find("input:1:"), std::string::npos);
}

// A puzzle file may carry comments and blank lines: they print nothing and fail nothing, and
// the lines after them keep their numbers.
TEST(Tool, BlankAndCommentLinesAreSkipped) {
    // Numbered as the tool counts them: 1 comment, 2 blank, 3 puzzle, 4 spaces with a carriage
    // return, 5 a commented-out puzzle, 6 "abc", 7 puzzle. Only 3, 6 and 7 get an answer.
    const std::string input = "# two puzzles\n\n" + hardPuzzle + "\n   \r\n#" + hardPuzzle +
                              "\nabc\n" + hardPuzzle + "\n";
    ToolRun solved = runTool("solve", input);
    EXPECT_EQ(solved.status, 1);
    EXPECT_EQ(solved.out, hardSolution + "\ninvalid\n" + hardSolution + "\n");
    // Compares all of standard error, so a message about a skipped line would fail here as well.
    EXPECT_EQ(solved.errors,
              "morvane-sudoku: standard input:6: 'a' is not a cell; expected a "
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
    // Input with nothing to grade is a success with empty output, not an invalid puzzle.
    ToolRun comments = runTool("grade", "# nothing but a comment\n\n");
    EXPECT_EQ(comments.status, 0);
    EXPECT_EQ(comments.out, "");
}

TEST(Tool, SolveSucceedsWhenEveryLineIsUnique) {
    ToolRun run = runTool("solve", hardPuzzle + "\n" + hardPuzzle);  // last line without newline
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, hardSolution + "\n" + hardSolution + "\n");
    // Empty input has no line that could fail, so the status is 0.
    EXPECT_EQ(runTool("solve", "").status, 0);
}

TEST(Tool, GradeNamesTheLevelAndScore) {
    // Zeros stand for empty cells, so the second line is an empty grid with many solutions, and
    // that makes the status 1.
    ToolRun run = runTool("grade", hardPuzzle + "\n" + std::string(81, '0') + "\n");
    EXPECT_EQ(run.status, 1);
    // Graded in reading order, as the game grades the line brought in.
    EXPECT_EQ(run.out, "Impossible 50\nmultiple\n");
    // One line for each result: unique, invalid, multiple and none, in that order.
    ToolRun json = runTool("grade --json", hardPuzzle + "\nabc\n" + std::string(81, '.') + "\n" +
                                               "3" + hardPuzzle.substr(1) + "\n");
    EXPECT_EQ(json.status, 1);
    const std::string source = "\"source\": \"standard input\", ";
    // The whole output is compared, so a renamed, moved or added field fails. resultCode is 1 for
    // unique, 2 for multiple, 0 for none and null for invalid. Score, grades and solution are null
    // unless the puzzle is unique, and "error" appears only on the invalid line.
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
    // Covers no command, an unknown one, a bad level, a missing value, a seed that is not a
    // number, and options the command does not take: --json is accepted by generate and grade but
    // not by solve.
    for (const char* arguments : {"", "bogus", "generate --level medium", "generate --count",
                                  "generate --seed x", "solve --json", "grade --count 2"}) {
        ToolRun run = runTool(arguments);
        // Status 2 sets a wrong command line apart from status 1, which reports bad puzzles or
        // failed reads and writes.
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
        EXPECT_NE(run.errors.find("usage: morvane-sudoku"), std::string::npos) << arguments;
    }
}

// --help is asked for, so it goes to standard output with status 0; each command has its own.
TEST(Tool, HelpAndVersionGoToStandardOutput) {
    // Each text is one to be found in that command's own help, so showing the general help for
    // every command would fail.
    const std::pair<const char*, const char*> cases[] = {
        {"--help", "Commands ("},          {"-h", "Exit status:"},
        {"generate --help", "finalSeed"},  {"solve --help", "gave-up"},
        {"grade --help", "resultCode"},    {"print --help", "--per-page N"},
        {"grade --json -h", "JSON Lines"},
    };
    for (const auto& [arguments, part] : cases) {
        ToolRun run = runTool(arguments);
        EXPECT_EQ(run.status, 0) << arguments;
        // rfind with position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(run.out.rfind("usage: morvane-sudoku", 0), 0u) << arguments;
        EXPECT_NE(run.out.find(part), std::string::npos) << arguments;
        EXPECT_EQ(run.errors, "") << arguments;
    }
    ToolRun version = runTool("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "morvane-sudoku 0.1.0\n");
    // runCommand appends its own redirections to the end of the line. Without the braces its later
    // ">" would replace /dev/full, and the write would not fail.
    EXPECT_EQ(runCommand(std::string("{ '") + MORVANE_SUDOKU + "' --help >/dev/full; }").status, 1);
}

TEST(Tool, ValuesAfterAnEqualsSignDealTheSamePuzzles) {
    ToolRun spaced = runTool("generate --level hard --seed 4 --count 2");
    ToolRun joined = runTool("generate --level=hard --seed=4 --count=2");
    // Without this check, two refused command lines with equally empty output would count as
    // equal.
    EXPECT_EQ(joined.status, 0);
    EXPECT_EQ(joined.out, spaced.out);
}

// Standard input that cannot be read and standard output that cannot be written: a message with
// the system's reason and status 1, never a silent 0. The inner redirection wins over the
// group's.
TEST(Tool, ReadAndWriteErrorsSayWhyAndExitWithOne) {
    const std::string tool = std::string("'") + MORVANE_SUDOKU + "'";
    // Opening "/" for reading succeeds and only the read itself fails, so the tool does start and
    // must report the error itself.
    ToolRun folder = runCommand("{ " + tool + " solve </; }");
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.errors.find("cannot read standard input: Is a directory"), std::string::npos)
        << folder.errors;
    for (const char* command : {" generate --count 5", " solve", " grade --json"}) {
        // generate needs no input; the puzzle is there so that solve and grade have an answer to
        // write.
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
    // The first line's 1,000,000 characters exceed 64 KiB (65,536), so it is refused for its
    // length. The second, with 255 cells, is within the limit and gets the ordinary message with
    // its cell count.
    ToolRun run = runTool("solve", std::string(1000000, '1') + "\n" + std::string(255, '.') + "\n" +
                                       hardPuzzle + "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "invalid\ninvalid\n" + hardSolution + "\n");
    EXPECT_NE(run.errors.find("standard input:1: longer than 64 KiB; skipped"), std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find("standard input:2: 255 cells; expected a puzzle"), std::string::npos)
        << run.errors;

    const std::string tool = std::string("'") + MORVANE_SUDOKU + "'";
    // The 20,000,000 zero bytes hold no newline, so they are one line and give one answer. They
    // stay below the 64 MiB at which reading stops altogether. The pipeline's status is that of
    // its last command, the tool.
    ToolRun zeros = runCommand("{ head -c 20000000 /dev/zero | " + tool + " solve; }");
    EXPECT_EQ(zeros.status, 1);
    EXPECT_EQ(zeros.out, "invalid\n");
}

TEST(Tool, BinaryInputNeverCrashesTheTool) {
    std::string garbage;
    // 7919 is odd, so i * 7919 modulo 256 runs through all 256 byte values before it repeats. The
    // 3000 bytes therefore hold each value at least 11 times, newlines and zero bytes included.
    for (int i = 0; i < 3000; ++i) garbage += static_cast<char>((i * 7919) % 256);
    ToolRun run = runTool("grade", garbage);
    // A crash would give another number: 128 plus the signal from the shell, or -1 from
    // runCommand.
    EXPECT_EQ(run.status, 1);
    // The argument is a set of characters, not a word. It still rules out "multiple", "none" and a
    // level with its score, which need other characters.
    EXPECT_EQ(run.out.find_first_not_of("invalid\n"), std::string::npos);
}

}  // namespace

namespace {

// Returns the first `count` lines with their newlines, or the whole text if it has fewer. Each
// search starts one past the newline found before. The first starts at index 1, so `count` must be
// at least 1 and the text must not begin with a newline.
std::string firstLines(const std::string& text, int count) {
    size_t at = 0;
    for (int i = 0; i < count && at != std::string::npos; ++i) at = text.find('\n', at + 1);
    return text.substr(0, at == std::string::npos ? text.size() : at + 1);
}

// Every output form reads back in: generate's forms give the same puzzles to solve, solve's
// forms give the same solutions to grade, and each form is the same puzzles for any --jobs.
TEST(Tool, EveryOutputFormReadsBackIn) {
    const std::string deal = "generate --level hard --seed 40 --count 6 --jobs 1";
    const std::string lines = runTool(deal).out;
    ASSERT_EQ(countLines(lines), 6);
    // These answers to the plain lines are the reference that each form is compared with below.
    const std::string solutions = runTool("solve", lines).out;
    const std::string grades = runTool("grade", lines).out;
    for (const char* form : {"line", "grid", "csv", "json"}) {
        SCOPED_TRACE(form);
        ToolRun dealt = runTool(deal + " --format " + form);
        ASSERT_EQ(dealt.status, 0) << dealt.errors;
        // solve is not told which form it gets; it has to recognise it from the input.
        ToolRun back = runTool("solve", dealt.out);
        EXPECT_EQ(back.status, 0) << back.errors;
        EXPECT_EQ(back.out, solutions);
        EXPECT_EQ(runTool("grade", dealt.out).out, grades);
        // Now the other direction: plain lines go in and the solutions come out in the form under
        // test.
        ToolRun solved = runTool(std::string("solve --format ") + form, lines);
        ASSERT_EQ(solved.status, 0) << solved.errors;
        // A solution read back as a puzzle is its own solution.
        EXPECT_EQ(runTool("solve", solved.out).out, solutions) << solved.out;
        ToolRun graded = runTool(std::string("grade --format ") + form, lines);
        // grade has no grid form and treats the request as a wrong command line, so there is
        // nothing to read back.
        if (std::string(form) == "grid") {
            EXPECT_EQ(graded.status, 2);
            continue;
        }
        EXPECT_EQ(graded.status, 0) << graded.errors;
        // grade's line form holds only level and score, such as "Impossible 50", and no puzzle to
        // read back in. The csv and json forms carry the puzzle.
        if (std::string(form) != "line") {
            EXPECT_EQ(runTool("grade", graded.out).out, grades);
        }
    }
    // Three rows of three groups and then a rule make four lines. The expected text is cut from
    // the first 27 cells of the line form, so both forms must show the same first puzzle.
    EXPECT_EQ(firstLines(runTool(deal + " --format grid").out, 4),
              lines.substr(0, 3) + "|" + lines.substr(3, 3) + "|" + lines.substr(6, 3) + "\n" +
                  lines.substr(9, 3) + "|" + lines.substr(12, 3) + "|" + lines.substr(15, 3) +
                  "\n" + lines.substr(18, 3) + "|" + lines.substr(21, 3) + "|" +
                  lines.substr(24, 3) + "\n---+---+---\n");
}

// The threads split the seeds, never the order: the output is the same byte for byte.
TEST(Tool, GenerateAndPrintGiveTheSameOutputForAnyNumberOfJobs) {
    const std::string deal = "generate --level impossible --seed 11 --count 40 --format json";
    const std::string alone = runTool(deal + " --jobs 1").out;
    ASSERT_EQ(countLines(alone), 40);
    // 64 is more jobs than the 40 puzzles, so the case of threads without work is covered too.
    for (const char* jobs : {"2", "3", "8", "64"})
        EXPECT_EQ(runTool(deal + " --jobs " + jobs).out, alone) << jobs;
    // Without --jobs the tool picks the number itself, and the output must still not change.
    EXPECT_EQ(runTool("generate --level impossible --seed 11 --count 40 --format json").out, alone);
    EXPECT_EQ(runTool("generate --jobs 0").status, 2);
    // solve and grade check on threads too, and write in the order of the input.
    const std::string puzzles = runTool("generate --seed 3 --count 300 --jobs 1").out + "junk\n" +
                                std::string(81, '.') + "\n" + hardPuzzle + "\n";
    for (const char* command : {"solve", "solve --format json", "solve --steps", "grade --json"}) {
        const ToolRun one = runTool(std::string(command) + " --jobs 1", puzzles);
        // The "junk" line and the empty grid make the status 1. They also put a message and an
        // unsolved answer among the 300 generated puzzles, so the order of both streams is tested.
        EXPECT_EQ(one.status, 1) << command;
        // The empty string leaves --jobs out and so tests the default number.
        for (const char* jobs : {" --jobs 3", " --jobs 16", ""}) {
            const ToolRun many = runTool(std::string(command) + jobs, puzzles);
            EXPECT_EQ(many.out, one.out) << command << jobs;
            EXPECT_EQ(many.errors, one.errors) << command << jobs;
        }
    }
}

// Files and "-" as arguments, read in turn, each refusal naming its own file and line.
TEST(Tool, SolveAndGradeReadFileArgumentsAndStandardInput) {
    char folder[] = "/tmp/morvane-files-XXXXXX";
    // mkdtemp writes the final name into the array, so the paths below must be built after it.
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string first = std::string(folder) + "/first.txt";
    const std::string second = std::string(folder) + "/second.sdk";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the tool opens it.
    std::ofstream(first) << hardPuzzle << "\nabc\n";
    std::ofstream(second) << "#Asomeone\n" << hardPuzzle.substr(0, 9) << "\n";
    ToolRun run = runTool("solve '" + first + "' - '" + second + "' '" + folder + "/absent'",
                          hardPuzzle + "\n");
    EXPECT_EQ(run.status, 1);
    // In argument order: two answers from the first file, one from standard input and one from the
    // second file. The absent file adds no line here, only a message and status 1.
    EXPECT_EQ(run.out, hardSolution + "\ninvalid\n" + hardSolution + "\ninvalid\n");
    EXPECT_NE(run.errors.find("morvane-sudoku: " + first + ":2: 'a' is not a cell"),
              std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find("morvane-sudoku: " + second + ":2: a grid of 1 line, not 9"),
              std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find("cannot read " + std::string(folder) + "/absent: No such file"),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(runTool("grade '" + first + "'").out, "Impossible 50\ninvalid\n");
    // rmdir removes only an empty folder, so both files have to go first.
    std::remove(first.c_str());
    std::remove(second.c_str());
    rmdir(folder);
}

// An endless line is named once and given up in bounded time and memory, by every command.
TEST(Tool, AnEndlessLineIsNamedOnceAndTheReadingEnds) {
    const std::string tool = std::string("'") + MORVANE_SUDOKU + "' ";
    for (const char* command : {"solve", "grade", "solve --steps"}) {
        ToolRun run = runCommand(tool + command + " /dev/zero");
        EXPECT_EQ(run.status, 1) << command;
        // Equality with the full text shows that there is one message and that the shorter "longer
        // than 64 KiB" one is not printed beside it.
        EXPECT_EQ(run.errors,
                  "morvane-sudoku: /dev/zero:1: longer than 64 MiB without a line break; the "
                  "rest is not read\n")
            << command;
        ToolRun piped = runCommand("{ " + tool + command + " < /dev/zero; }");
        EXPECT_EQ(piped.status, 1) << command;
        EXPECT_EQ(piped.errors,
                  "morvane-sudoku: standard input:1: longer than 64 MiB without a line break; "
                  "the rest is not read\n")
            << command;
    }
}

// solve --steps is the grading solver's own path: its counted steps add up to grade's score.
TEST(Tool, SolveStepsAddUpToTheScoreGradeGives) {
    // Twelve generated puzzles, the hard one and an empty grid: 14 in all, the number checked at
    // the end.
    const std::string lines = runTool("generate --seed 5 --count 12 --jobs 1").out + hardPuzzle +
                              "\n" + std::string(81, '.') + "\n";
    const std::string grades = runTool("grade --format csv", lines).out;
    ToolRun steps = runTool("solve --steps", lines);
    EXPECT_EQ(steps.status, 1);  // the empty grid has many solutions
    std::istringstream gradeLines(grades), stepLines(steps.out);
    std::string gradeLine, line;
    std::getline(gradeLines, gradeLine);  // the header
    int puzzles = 0;
    int locked = 0, subsets = 0, depth = 0;
    // The steps of one puzzle are tallied until its "score" line, which closes it. Both outputs
    // keep the input order, so the next csv row belongs to the same puzzle.
    while (std::getline(stepLines, line)) {
        if (line.rfind("locked candidates: r", 0) == 0) ++locked;
        if (line.rfind("subset: r", 0) == 0) ++subsets;
        // The prefix is 16 characters long, so the number starts at index 16.
        if (line.rfind("solved at depth ", 0) == 0) depth = std::stoi(line.substr(16));
        if (line.rfind("score ", 0) != 0) continue;
        ASSERT_TRUE(std::getline(gradeLines, gradeLine));
        ++puzzles;
        // The row begins with 81 cells and a comma at index 81, so the result starts at 82 and
        // this search finds the comma after it. From "<cells>,unique,1,50" it leaves "1,50", and
        // the score is read after the next comma, as 50.
        const std::string score = gradeLine.substr(gradeLine.find(',', 82) + 1);
        // Only a unique puzzle has a score in grade's output; for others there is no number for
        // stoi to read.
        if (gradeLine.find(",unique,") != std::string::npos) {
            const int graded = std::stoi(score.substr(score.find(',') + 1));
            EXPECT_EQ(5 * depth + locked + subsets, graded) << gradeLine << "\n" << line;
            EXPECT_EQ(line.rfind("score " + std::to_string(graded) + " = 5 x depth " +
                                     std::to_string(depth) + " + " + std::to_string(locked) +
                                     " locked candidates + " + std::to_string(subsets) + " subsets",
                                 0),
                      0u)
                << line;
        }
        // Reached only after a score line, so each puzzle starts again from zero.
        locked = subsets = depth = 0;
    }
    // Proves that the loop saw every puzzle; without it, output with no score lines would pass.
    EXPECT_EQ(puzzles, 14);
    EXPECT_NE(steps.out.find("guess at depth 1: r"), std::string::npos);
    EXPECT_NE(steps.out.find("single r"), std::string::npos);
}

}  // namespace

namespace {

// generate, solve and grade start without the printing stack: the tool links none of it, and
// print loads its library only when asked for.
TEST(Tool, OnlyPrintLoadsThePrintingStack) {
    // ldd lists the libraries the program needs at start, indirect ones included. A library loaded
    // later at run time is not in the list, which is how print can still use one.
    ToolRun linked = runCommand(std::string("ldd '") + MORVANE_SUDOKU + "'");
    ASSERT_EQ(linked.status, 0) << linked.errors;
    for (const char* library : {"libcairo", "libfreetype", "libfontconfig", "libX11"})
        EXPECT_EQ(linked.out.find(library), std::string::npos) << library << "\n" << linked.out;
    // "-o -" sends the document to standard output, where its first bytes show that it is a PDF.
    ToolRun printed = runTool("print --seed 1 -o -");
    EXPECT_EQ(printed.status, 0) << printed.errors;
    EXPECT_EQ(printed.out.rfind("%PDF-", 0), 0u);
}

}  // namespace
