// SPDX-License-Identifier: MIT
// morvane-sudoku print, read back as a reader would see it: pages and paper by pdfinfo, the
// text layer by pdftotext, the grid lines in a page rendered by pdftoppm.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/print_layout.h"
#include "cli/print_options.h"
#include "tool_run.h"

namespace {

using namespace tool_run;
namespace fs = std::filesystem;

// Serves both as a puzzle the tool accepts and, cut short or with its first cell changed, as one
// it refuses.
const std::string kHardPuzzle =
    "..796......8..4.12.15......5714..8..8......65....9............7....23..6..3.4...8";

// Where pdftotext breaks a long caption depends on the layout, so the tests strip white space from
// both sides before comparing. The cast matters because isspace is undefined for a negative char.
std::string withoutSpaces(const std::string& text) {
    std::string kept;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) kept += c;
    return kept;
}

// A final line break adds no empty last line: "a\nb\n" gives two lines. Blank lines in between are
// kept, and so is a '\r'.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The value after "key:" in pdfinfo's report.
std::string infoField(const std::string& info, const std::string& key) {
    // rfind with position 0 matches only at the start of the line, and the colon keeps "Pages"
    // from matching "Page size:". Stripping the padding turns "Pages:    2" into "2".
    for (const std::string& line : linesOf(info))
        if (line.rfind(key + ":", 0) == 0) return withoutSpaces(line.substr(key.size() + 1));
    // A missing key gives an empty value, so the caller's comparison fails instead of an exception
    // ending the test.
    return "";
}

// A fresh folder for each test's sheets, removed afterwards.
class PrintTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern must be a writable string, and folder
        // is set only after it has succeeded.
        std::string pattern = (fs::temp_directory_path() / "morvane-print-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // With an error_code remove_all reports a failed removal there instead of throwing, so
        // cleaning up cannot fail a test.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // The path comes back unquoted; callers put single quotes round it when it goes into a
    // command.
    std::string path(const std::string& name) const { return (folder / name).string(); }
    // Names only, without going into subfolders. The order of a directory listing is unspecified,
    // so the tests compare the list itself only where one entry is expected, and otherwise look at
    // its size.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // The arguments are one piece of text, quotes included; input is what the tool finds on
    // standard input when it is given --file -.
    ToolRun print(const std::string& arguments, const std::string& input = "") const {
        return runTool("print " + arguments, input);
    }
    // Only the report is kept. If pdfinfo fails, that shows as a missing field or text in the
    // check that follows.
    std::string info(const std::string& pdf) const {
        return runCommand("pdfinfo '" + pdf + "'").out;
    }
    // The text of pages first to last in the order the page draws it.
    std::string rawText(const std::string& pdf, int first, int last) const {
        // Pages count from 1 and both ends are included. -raw keeps the order of the page's
        // content, and the final "-" sends the text to standard output.
        return runCommand("pdftotext -raw -f " + std::to_string(first) + " -l " +
                          std::to_string(last) + " '" + pdf + "' -")
            .out;
    }

    // Set by SetUp before the test body runs; the helpers above build on it.
    fs::path folder;
};

struct PageCase {
    int count;
    int perPage;
    bool solutions;
    int pages;
};

// Puzzle pages are the count divided by perPage, rounded up, and solutions add their own at twelve
// to a page. For 25 puzzles at 6 a page that is 5 pages, plus 3 for the solutions, 8 in all.
TEST_F(PrintTest, PagesFollowCountPerPageAndSolutions) {
    const PageCase cases[] =
        {
            {1, 4, false, 1}, {4, 4, false, 1},  {5, 4, false, 2},
            {7, 6, false, 2}, {2, 1, false, 2},  {3, 2, false, 2},
            {6, 6, true, 2},  {13, 1, true, 15},  // 13 puzzle pages, then 12 solutions and 1
            {25, 6, true, 8},                     // 5 and 3
        };
    for (const PageCase& c : cases) {
        const std::string arguments = "--count " + std::to_string(c.count) + " --per-page " +
                                      std::to_string(c.perPage) +
                                      (c.solutions ? " --solutions" : "");
        SCOPED_TRACE(arguments);
        const std::string pdf = path("sheet.pdf");
        ToolRun run = print(arguments + " --seed 3 -o '" + pdf + "'");
        // The rounds share one file name, so a failed run must stop here, or the checks below
        // would read the sheet of the round before.
        ASSERT_EQ(run.status, 0) << run.errors;
        // With a file as the target, standard output has to stay empty.
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(infoField(info(pdf), "Pages"), std::to_string(c.pages));
        EXPECT_EQ(cli::pageCount(c.count, c.perPage, c.solutions), c.pages);  // the footers' total
    }
    ASSERT_EQ(print("--count 5 --seed 3 -o '" + path("default.pdf") + "'").status, 0);
    EXPECT_EQ(infoField(info(path("default.pdf")), "Pages"), "2");  // four to a page by default
}

TEST_F(PrintTest, PaperIsA4UnlessLetterIsAsked) {
    ASSERT_EQ(print("--seed 1 -o '" + path("a4.pdf") + "'").status, 0);
    // Sizes are in points, 72 to the inch: A4 is 210 by 297 mm, and 210 / 25.4 * 72 is 595.276.
    // Letter is 8.5 by 11 inches, so 612 by 792.
    EXPECT_NE(info(path("a4.pdf")).find("595.276 x 841.89 pts (A4)"), std::string::npos);
    ASSERT_EQ(print("--seed 1 --paper letter -o '" + path("letter.pdf") + "'").status, 0);
    EXPECT_NE(info(path("letter.pdf")).find("612 x 792 pts (letter)"), std::string::npos);
}

// The givens of a puzzle line in index order, which is the order the grid is drawn in.
std::string givenDigits(const std::string& line) {
    std::string digits;
    for (char c : line)
        if (c >= '1' && c <= '9') digits += c;
    return digits;
}

// Finds the key only in the spelling "key": with one space after the colon. The 4 skips two
// quotes, the colon and that space, and the value runs to the next comma or brace. It is returned
// as text, empty if the key is absent.
std::string jsonNumber(const std::string& json, const std::string& key) {
    size_t at = json.find("\"" + key + "\": ");
    if (at == std::string::npos) return "";
    at += key.size() + 4;
    return json.substr(at, json.find_first_of(",}", at) - at);
}

// The puzzles are generate's, drawn in grid order, each followed by its seed line, then the
// footer; the solutions follow in the same order.
TEST_F(PrintTest, TheTextLayerHoldsGeneratesPuzzlesInGridOrderWithTheirSeedLines) {
    // The same options go to generate and to print, so both must deal the same five puzzles.
    const std::string dealt = "--level hard --seed 11 --count 5";
    ToolRun generated = runTool("generate " + dealt + " --json");
    ASSERT_EQ(generated.status, 0);
    const std::vector<std::string> games = linesOf(generated.out);
    ASSERT_EQ(games.size(), 5u);
    const std::string pdf = path("hard.pdf");
    ToolRun run = print(dealt + " --solutions -o '" + pdf + "'");
    ASSERT_EQ(run.status, 0) << run.errors;

    std::string puzzlesPage1, puzzlesPage2, solutions;
    for (size_t i = 0; i < games.size(); ++i) {
        // The opening "puzzle": " with its quotes, colon and space is 11 characters long, the one
        // for the solution 13. The 81 cells follow directly.
        const std::string puzzle = games[i].substr(games[i].find("\"puzzle\": \"") + 11, 81);
        const std::string solution = games[i].substr(games[i].find("\"solution\": \"") + 13, 81);
        // Puzzle i carries seed 11 + i, so the fifth, at index 4, must read seed 15.
        const std::string caption = std::to_string(i + 1) + ". Hard, score " +
                                    jsonNumber(games[i], "score") + ", seed " +
                                    std::to_string(11 + i) + " (--level hard)";
        (i < 4 ? puzzlesPage1 : puzzlesPage2) += givenDigits(puzzle) + withoutSpaces(caption);
        // A solution has no empty cells, so its line goes in whole where the puzzle's had to be
        // filtered.
        solutions += solution + withoutSpaces("Solution " + caption);
    }
    // Five puzzles at the default four to a page fill one page and start a second, and the
    // solutions take the third, hence "of3".
    EXPECT_EQ(withoutSpaces(rawText(pdf, 1, 1)), puzzlesPage1 + "Page1of3");
    EXPECT_EQ(withoutSpaces(rawText(pdf, 2, 2)), puzzlesPage2 + "Page2of3");
    EXPECT_EQ(withoutSpaces(rawText(pdf, 3, 3)), solutions + "Page3of3");
}

TEST_F(PrintTest, GivenLinesAreGradedAndCarryTheirLine) {
    const std::string line =
        "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    // The grades come from the grade command on the same lines, so the captions are checked
    // against the tool itself and not against fixed scores.
    ToolRun graded = runTool("grade", line + "\n" + kHardPuzzle + "\n");
    ASSERT_EQ(graded.status, 0);
    const std::vector<std::string> grades = linesOf(graded.out);  // "Easy 3"
    const std::string pdf = path("given.pdf");
    // The second line now ends in "\r\n" while grade was given "\n"; the caption must come out the
    // same.
    ToolRun run = print("--file - -o '" + pdf + "'", line + "\n" + kHardPuzzle + "\r\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // Splits "Easy 3" at its space and builds "1. Easy, score 3, " followed by the puzzle. A given
    // puzzle has no seed, so its line stands in that place.
    auto caption = [](int number, const std::string& grade, const std::string& puzzle) {
        const size_t space = grade.find(' ');
        return std::to_string(number) + ". " + grade.substr(0, space) + ", score " +
               grade.substr(space + 1) + ", " + puzzle;
    };
    EXPECT_EQ(withoutSpaces(rawText(pdf, 1, 1)),
              givenDigits(line) + withoutSpaces(caption(1, grades[0], line)) +
                  givenDigits(kHardPuzzle) + withoutSpaces(caption(2, grades[1], kHardPuzzle)) +
                  "Page1of1");

    // A comment and blank lines are skipped; the puzzle keeps its line.
    std::ofstream(path("puzzles.txt")) << "# one hard puzzle\n\n" << kHardPuzzle << "\n  \n";
    ToolRun commented = print("--file '" + path("puzzles.txt") + "' -o '" + path("file.pdf") + "'");
    ASSERT_EQ(commented.status, 0) << commented.errors;
    EXPECT_EQ(infoField(info(path("file.pdf")), "Pages"), "1");
}

TEST_F(PrintTest, ABadLineIsRefusedByNumberAndNothingIsWritten) {
    // The unnamed stream is destroyed at the end of the statement, which closes the file before
    // the tool runs.
    std::ofstream(path("sheet.pdf")) << "the old sheet";
    const std::string input = kHardPuzzle + "\n" +                 // 1 fine
                              std::string(81, '.') + "\n" +        // 2 several solutions
                              kHardPuzzle.substr(0, 80) + "\n" +   // 3 too short
                              "3" + kHardPuzzle.substr(1) + "\n";  // 4 no solution
    ToolRun run = print("--file - -o '" + path("sheet.pdf") + "'", input);
    // Bad puzzles or files end with status 1; wrong options, tested further down, end with 2.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors.find("line 1:"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("standard input:2: not a puzzle to print: it has more than one "
                              "solution"),
              std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find("standard input:3: 80 cells; expected a puzzle"), std::string::npos);
    EXPECT_NE(run.errors.find("standard input:4: not a puzzle to print: it has no solution"),
              std::string::npos);
    EXPECT_EQ(readWhole(path("sheet.pdf")), "the old sheet");
    EXPECT_EQ(files(), std::vector<std::string>{"sheet.pdf"});  // no work file left behind

    ToolRun empty = print("--file - -o '" + path("empty.pdf") + "'", "");
    EXPECT_EQ(empty.status, 1);
    EXPECT_NE(empty.errors.find("no puzzles to print in standard input"), std::string::npos);
    ToolRun missing = print("--file '" + path("absent.txt") + "' -o '" + path("x.pdf") + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.errors.find("cannot read"), std::string::npos);
    // Neither empty.pdf nor x.pdf may have appeared in the two runs above.
    EXPECT_EQ(files(), std::vector<std::string>{"sheet.pdf"});
}

TEST_F(PrintTest, AnUnwritableOutputIsRefusedAndLeavesNoFile) {
    ToolRun noFolder = print("-o '" + path("absent/sheet.pdf") + "'");
    EXPECT_EQ(noFolder.status, 1);
    EXPECT_NE(noFolder.errors.find("cannot write " + path("absent/sheet.pdf")), std::string::npos)
        << noFolder.errors;
    fs::create_directory(folder / "taken");
    ToolRun onFolder = print("--count 3 -o '" + path("taken") + "'");  // the rename fails
    EXPECT_EQ(onFolder.status, 1);
    EXPECT_NE(onFolder.errors.find("cannot write"), std::string::npos) << onFolder.errors;
    // Nothing may be left beside the target, and the next check makes sure nothing was left inside
    // it.
    EXPECT_EQ(files(), std::vector<std::string>{"taken"});
    EXPECT_TRUE(fs::is_empty(folder / "taken"));
}

// Each kind of -o target, by the command that found it: a device and a FIFO are written into
// and stay what they are, a folder is refused, a regular file reached through a link is
// replaced where the link leads and the link stays.
TEST_F(PrintTest, EachKindOfTargetIsWrittenAsItMustBe) {
    const std::string tool = std::string("'") + MORVANE_SUDOKU + "' print --seed 2";
    // -o /dev/null: the device stays a device.
    ToolRun null = runCommand(tool + " -o /dev/null");
    EXPECT_EQ(null.status, 0) << null.errors;
    // Renaming a finished file over the target, as suits a regular file, would put that file in
    // the device's place.
    EXPECT_TRUE(fs::is_character_file("/dev/null")) << "/dev/null was replaced";

    // mkfifo f; print -o f: the FIFO stays a FIFO, and its reader gets the sheet.
    const std::string fifo = path("f");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The reader starts first and in the background, because opening a FIFO for writing waits for
    // one. The tool's status is saved before wait, which would overwrite $?, and wait lets cat
    // finish its copy before the test reads it.
    ToolRun piped = runCommand("cat '" + fifo + "' > '" + path("from-fifo") + "' & " + tool +
                               " -o '" + fifo + "'; status=$?; wait; exit $status");
    EXPECT_EQ(piped.status, 0) << piped.errors;
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(readWhole(path("from-fifo")).rfind("%PDF-", 0), 0u);

    // A link to a sheet: the sheet is replaced, the link kept.
    std::ofstream(path("real.pdf")) << "old";
    fs::create_symlink(path("real.pdf"), path("link.pdf"));
    ToolRun linked = runCommand(tool + " -o '" + path("link.pdf") + "'");
    EXPECT_EQ(linked.status, 0) << linked.errors;
    // The link must still be a link, and the new sheet must be in the file it leads to.
    EXPECT_TRUE(fs::is_symlink(path("link.pdf")));
    EXPECT_EQ(readWhole(path("real.pdf")).rfind("%PDF-", 0), 0u);

    fs::create_directory(path("folder"));
    ToolRun folderTarget = runCommand(tool + " -o '" + path("folder") + "'");
    EXPECT_EQ(folderTarget.status, 1);
    EXPECT_NE(folderTarget.errors.find("it is a folder"), std::string::npos) << folderTarget.errors;
}

// -o - and -o /dev/stdout for a user who may not write in /dev, into a pipe and into a file.
TEST_F(PrintTest, StandardOutputWorksForANormalUser) {
    // The test needs a user who cannot create files in /dev, so that a work file put beside
    // /dev/stdout would fail. Without such a user it proves nothing and is skipped.
    if (geteuid() != 0 && access("/dev", W_OK) == 0) GTEST_SKIP() << "/dev is writable here";
    const std::string asUser =
        geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    // For root the tool runs under user 65534 through setpriv. Running true that way first shows
    // whether the system allows it.
    if (geteuid() == 0 &&
        std::system("setpriv --reuid=65534 --regid=65534 --clear-groups true") != 0)
        GTEST_SKIP() << "no unprivileged user to run as";
    const std::string tool = asUser + "'" + MORVANE_SUDOKU + "' print --seed 2";
    for (const char* target : {"-", "/dev/stdout"}) {
        SCOPED_TRACE(target);
        ToolRun intoFile = runCommand(tool + " -o " + target);
        EXPECT_EQ(intoFile.status, 0) << intoFile.errors;
        EXPECT_EQ(intoFile.out.rfind("%PDF-", 0), 0u);
        // The status here is that of cat, the last in the pipe, so the tool's own success shows in
        // the %PDF- start of the output.
        ToolRun intoPipe = runCommand("{ " + tool + " -o " + target + " | cat; }");
        EXPECT_EQ(intoPipe.status, 0) << intoPipe.errors;
        EXPECT_EQ(intoPipe.out.rfind("%PDF-", 0), 0u);
    }
}

// print --file - < /dev/zero grew without end; a folder read as nothing.
TEST_F(PrintTest, PuzzleFilesAreReadInBoundedLines) {
    // /dev/zero never ends and holds no line break, so only the limit on a line's length can stop
    // the reading.
    ToolRun zeros = print("--file /dev/zero -o '" + path("z.pdf") + "'");
    EXPECT_EQ(zeros.status, 1);
    EXPECT_NE(zeros.errors.find("/dev/zero:1: longer than 64 MiB without a line break"),
              std::string::npos)
        << zeros.errors;
    const std::string longLine = kHardPuzzle + "\n" + std::string(70000, ' ') + "\n";
    ToolRun second = print("--file - -o '" + path("l.pdf") + "'", longLine);
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.errors.find("standard input:2: longer than 64 KiB; skipped"),
              std::string::npos)
        << second.errors;
    ToolRun folderFile = print("--file '" + folder.string() + "' -o '" + path("d.pdf") + "'");
    EXPECT_EQ(folderFile.status, 1);
    EXPECT_NE(folderFile.errors.find("cannot read " + folder.string() + ": it is a folder"),
              std::string::npos)
        << folderFile.errors;
    EXPECT_FALSE(fs::exists(path("z.pdf")) || fs::exists(path("l.pdf")) ||
                 fs::exists(path("d.pdf")));
}

TEST_F(PrintTest, DashWritesThePdfToStandardOutput) {
    ToolRun run = print("--seed 2 -o -");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("%PDF-", 0), 0u);
    // %%EOF is the marker at the end of a PDF, so finding it shows that the output was not cut off
    // early.
    EXPECT_NE(run.out.find("%%EOF"), std::string::npos);
}

// Reads the 8-bit grey picture pdftoppm -gray writes (binary PGM).
struct Grey {
    // A width and height of 0 mean the picture could not be read; at must not be called then.
    int width = 0;
    int height = 0;
    // One byte a pixel, row after row from the top, 0 for black.
    std::string pixels;
    int at(double x, double y) const {
        // y is cut to a whole row before it is multiplied, or its fraction would shift the column.
        // With a width of 1000, at(10.7, 2.2) reads byte 2010. Nothing checks the range, so the
        // point must lie inside the picture.
        const size_t at = static_cast<size_t>(static_cast<int>(y) * width + static_cast<int>(x));
        // Where char is signed, a white pixel would read as negative without the cast.
        return static_cast<unsigned char>(pixels[at]);
    }
};

Grey readPgm(const std::string& bytes) {
    Grey grey;
    std::istringstream in(bytes);
    std::string magic;
    int maximum = 0;
    in >> magic >> grey.width >> grey.height >> maximum;
    // Exactly one white-space byte separates the header from the pixels. Skipping more could
    // swallow pixels whose value happens to be that of a blank.
    in.get();
    grey.pixels = bytes.substr(static_cast<size_t>(in.tellg()));
    // A different format or too few pixels becomes an empty size, which the caller tests before it
    // looks at a pixel.
    if (magic != "P5" || grey.pixels.size() < static_cast<size_t>(grey.width * grey.height))
        grey.width = grey.height = 0;
    return grey;
}

// Every grid of a rendered page has its ten lines each way where the layout puts them, thick
// at the box edges and thin between, and white just inside each cell.
TEST_F(PrintTest, ARenderedPageHasItsGridLinesWhereTheLayoutPutsThem) {
    constexpr double kScale = 2;  // 144 dpi
    // With one to a page the first page has a single grid; with six, the six puzzles fill all its
    // slots, so each box looked up below has a grid.
    for (int perPage : {1, 6}) {
        SCOPED_TRACE(perPage);
        const std::string pdf = path("grid.pdf");
        ASSERT_EQ(
            print("--seed 9 --count 6 --per-page " + std::to_string(perPage) + " -o '" + pdf + "'")
                .status,
            0);
        ToolRun rendered = runCommand("pdftoppm -gray -r 144 -f 1 -l 1 '" + pdf + "'");
        const Grey page = readPgm(rendered.out);
        ASSERT_GT(page.width, 0) << rendered.errors;
        for (int slot = 0; slot < perPage; ++slot) {
            const cli::GridBox box = cli::puzzleBox(cli::Paper::A4, perPage, slot);
            const double cell = box.side / 9;
            for (int k = 0; k <= 9; ++k) {
                const bool thick = k % 3 == 0;
                // The layout gives points, and the scale turns them into pixels: 144 dpi over 72
                // points to the inch is 2. This is the x of vertical line k; across is the y of
                // horizontal line k.
                const double line = (box.left + k * cell) * kScale;
                const double across = (box.top + k * cell) * kScale;
                for (int r = 0; r < 9; ++r) {
                    // Near the top of each cell the lines are clear of every digit.
                    const double along = (box.top + (r + 0.12) * cell) * kScale;
                    const double alongX = (box.left + (r + 0.12) * cell) * kScale;
                    EXPECT_LT(page.at(line, along), 100) << "vertical line " << k;
                    EXPECT_LT(page.at(alongX, across), 100) << "horizontal line " << k;
                    const double wide = thick ? 1.2 : 3;  // pixels beside the line's middle
                    // The limit works both ways: beside a thick line the page must still be darker
                    // than 100, beside a thin one it must already be lighter than 200. So 1.2
                    // pixels off the middle tests that a line is broad enough, and 3 pixels that
                    // it is narrow enough.
                    const int expectWide = thick ? 100 : 200;
                    if (thick) {
                        EXPECT_LT(page.at(line + wide, along), expectWide) << "thick " << k;
                        EXPECT_LT(page.at(line - wide, along), expectWide) << "thick " << k;
                    } else {
                        EXPECT_GT(page.at(line + wide, along), expectWide) << "thin " << k;
                        EXPECT_GT(page.at(line - wide, along), expectWide) << "thin " << k;
                    }
                    if (k < 9) {
                        EXPECT_GT(page.at(line + 0.2 * cell * kScale, along), 200)
                            << "inside cell " << k << "," << r;
                    }
                }
            }
        }
    }
}

// The number put in place of %d starts at 1, so three puzzles give p-1 to p-3.
TEST_F(PrintTest, SvgAndPngWriteOnePuzzleToEachNumberedFile) {
    ASSERT_EQ(print("--format svg --count 3 --seed 4 -o '" + path("p-%d.svg") + "'").status, 0);
    ASSERT_EQ(print("--format png --count 2 --seed 4 -o '" + path("q%d.png") + "'").status, 0);
    for (const char* name : {"p-1.svg", "p-2.svg", "p-3.svg"})
        EXPECT_EQ(readWhole(path(name)).rfind("<?xml", 0), 0u) << name;
    for (const char* name : {"q1.png", "q2.png"}) {
        const std::string png = readWhole(path(name));
        // The size is read from bytes 16 to 23, behind the 8-byte signature and the length and
        // name of the first chunk, so a shorter file must stop here.
        ASSERT_GT(png.size(), 24u) << name;
        EXPECT_EQ(png.substr(1, 3), "PNG");
        const cli::PageSize size = cli::singlePictureSize();
        // Each byte moves the earlier ones up by eight bits: 0, 0, 4, 176 gives 4 * 256 + 176 =
        // 1200. The cast keeps a byte above 127 from turning negative and spoiling the bits above
        // it.
        auto big = [&](size_t at) {  // a PNG's big-endian 32-bit number
            int value = 0;
            for (size_t i = 0; i < 4; ++i)
                value = value << 8 | static_cast<unsigned char>(png[at + i]);
            return value;
        };
        EXPECT_EQ(big(16), static_cast<int>(size.width * cli::kPngPixelsPerPoint));
        EXPECT_EQ(big(20), static_cast<int>(size.height * cli::kPngPixelsPerPoint));
    }
    // Three SVG files and two PNG files, and no work file beside them.
    EXPECT_EQ(files().size(), 5u);
}

struct OptionError {
    // Read by the shell, so '' is an empty argument while an empty text adds none.
    const char* arguments;  // after "print"
    const char* message;
};

TEST_F(PrintTest, WrongOptionsExitWithTwoTheReasonAndTheUsage) {
    const OptionError cases[] = {
        {"", "print needs -o FILE"},
        {"-o", "option -o needs a value"},
        {"-o ''", "-o needs a file name"},
        {"-o s.pdf --per-page 3", "bad value '3' for --per-page"},
        {"-o s.pdf --per-page 12", "bad value '12' for --per-page"},
        {"-o s.pdf --paper a5", "bad value 'a5' for --paper"},
        {"-o s.pdf --format jpg", "bad value 'jpg' for --format"},
        {"-o s.pdf --level medium", "bad value 'medium' for --level"},
        {"-o s.pdf --count 0", "bad value '0' for --count"},
        {"-o s.pdf --seed -1", "bad value '-1' for --seed"},
        {"-o s.pdf --file", "option --file needs a value"},
        {"-o s.pdf --file p.txt --count 2", "cannot be combined with --level, --seed or --count"},
        {"-o s.pdf --json", "unknown option '--json'"},
        {"-o s.pdf extra", "unexpected argument 'extra'"},
        {"--format svg -o p.svg", "exactly one %d"},
        {"--format svg -o p-%d-%d.svg", "exactly one %d"},
        {"--format png -o p-%s-%d.png", "exactly one %d"},
        {"--format png -o %n%d.png", "exactly one %d"},
        {"--format svg -o p%d.svg --solutions", "--solutions needs the PDF format"},
        {"--format svg -o p%d.svg --per-page 2", "--per-page is for the PDF format"},
    };
    for (const OptionError& c : cases) {
        SCOPED_TRACE(c.arguments);
        // The rows use bare names such as s.pdf, so the tool runs inside the test's folder. A file
        // written despite the error would land there and be caught by the last check.
        ToolRun run = runCommand("cd '" + folder.string() + "' && '" + MORVANE_SUDOKU + "' print " +
                                 c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        // Only part of the output is matched, because the usage text has to be there along with
        // the reason.
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find("usage: morvane-sudoku"), std::string::npos);
    }
    EXPECT_TRUE(files().empty());
}

TEST(PrintPattern, ExactlyOnePercentDAndNoOtherPercent) {
    // There is no escape and no field width: "%%d" and "%5d" are refused like any other stray
    // percent sign.
    const std::pair<const char*, bool> cases[] = {
        {"p-%d.svg", true}, {"%d", true},       {"a/b%d.png", true}, {"p.svg", false},
        {"%d%d", false},    {"%s%d", false},    {"%%d", false},      {"p%", false},
        {"%d%", false},     {"%5d.svg", false}, {"%n", false},       {"", false},
    };
    for (const auto& [pattern, accepted] : cases)
        EXPECT_EQ(cli::isFilePattern(pattern), accepted) << pattern;
    EXPECT_EQ(cli::patternFileName("sheet-%d.svg", 12), "sheet-12.svg");
}

}  // namespace

namespace {

// A FIFO with no reader was waited on for ever, silently; a reader that comes is written to.
TEST(PrintFifo, AFifoWithoutAReaderIsGivenUpWithAMessage) {
    // An array and not a literal, because mkdtemp writes the real name into it. This test does
    // without the PrintTest folder and so cleans up itself.
    char folder[] = "/tmp/morvane-fifo-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string fifo = std::string(folder) + "/sheet";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string tool =
        std::string("'") + MORVANE_SUDOKU + "' print --seed 1 -o '" + fifo + "'";
    // The tool waits five seconds for a reader before giving up, so this test takes at least that
    // long.
    ToolRun alone = tool_run::runCommand(tool);
    EXPECT_EQ(alone.status, 1);
    EXPECT_NE(alone.errors.find("cannot write " + fifo +
                                ": no program opened the FIFO to read it within 5 seconds"),
              std::string::npos)
        << alone.errors;
    // The tool waits in the background until head opens the other end. head takes five bytes and
    // leaves, which may cut off the rest of the sheet, so only those bytes are compared and not a
    // status.
    ToolRun read = tool_run::runCommand("{ " + tool + " & head -c 5 '" + fifo + "'; wait; }");
    EXPECT_EQ(read.out, "%PDF-");
    // rmdir removes only an empty folder, so the FIFO has to go first.
    std::remove(fifo.c_str());
    rmdir(folder);
}

}  // namespace

namespace {

// A sheet draws a puzzle as the game's screen shows it: row by row, as generate writes the
// line, and its caption names the level grade gives the same line.
TEST_F(PrintTest, APrintedGridReadsRowByRowAsTheLineAndTheScreen) {
    const std::string deal = "--level hard --seed 21 --jobs 1";
    // The first 81 characters are the cells, which leaves out the line break after them.
    const std::string line = runTool("generate " + deal).out.substr(0, 81);
    ASSERT_EQ(line.size(), 81u);
    ASSERT_EQ(print(deal + " --per-page 1 -o '" + path("hard.pdf") + "'").status, 0);
    // The text expected from the page: a row's givens with a space between them, one line to a
    // row. "..796...." gives "7 9 6", and a row without givens gives no line at all.
    std::string expected;
    for (int r = 0; r < 9; ++r) {
        std::string digits;
        for (char c : line.substr(static_cast<size_t>(r) * 9, 9)) {
            if (c == '.') continue;
            if (!digits.empty()) digits += ' ';
            digits += c;
        }
        if (!digits.empty()) expected += digits + "\n";
    }
    const std::string text = rawText(path("hard.pdf"), 1, 1);
    // The threads deal the same sheet as one.
    const std::string nine = "--level hard --seed 21 --count 9 ";
    // Nine puzzles at the default four to a page make three pages, the range compared below.
    ASSERT_EQ(print(nine + "--jobs 1 -o '" + path("one.pdf") + "'").status, 0);
    ASSERT_EQ(print(nine + "--jobs 4 -o '" + path("four.pdf") + "'").status, 0);
    // The drawn text is compared and not the bytes of the files.
    EXPECT_EQ(rawText(path("four.pdf"), 1, 3), rawText(path("one.pdf"), 1, 3));
    EXPECT_EQ(text.substr(0, expected.size()), expected) << text;
    const std::string graded = runTool("grade", line + "\n").out;  // "Hard 24\n"
    const size_t space = graded.find(' ');
    // In "Hard 24\n" the space is at 4 and the size is 8, so 8 - 4 - 2 leaves the two characters
    // "24" without the line break. The caption becomes "Hard, score 24".
    const std::string caption = graded.substr(0, space) + ", score " +
                                graded.substr(space + 1, graded.size() - space - 2);
    EXPECT_NE(text.find("1. " + caption + ", seed 21"), std::string::npos) << text << caption;
}

}  // namespace
