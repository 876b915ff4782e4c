// SPDX-License-Identifier: MIT
// Reading puzzles as people write them: every format, the refusals, the reading order, files
// and the command line's FILE:N.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "play/puzzle_text.h"
#include "support/temp_folders.h"

namespace {

// A puzzle with exactly one solution whose first row is not its first column.
const std::string kPuzzle =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// The puzzle in reading order, one row per string.
std::string row(int r) { return kPuzzle.substr(r * 9, 9); }

// Only the blanks change, and givensLine() writes blanks as '.', so whatever the blank character
// the expected result is still kPuzzle.
std::string withBlanks(char blank) {
    std::string line = kPuzzle;
    for (char& c : line)
        if (c == '.') c = blank;
    return line;
}

// Nine lines of nine cells, each ended by a plain LF.
std::string sdkLayout() {
    std::string text;
    for (int r = 0; r < 9; ++r) text += row(r) + "\n";
    return text;
}

// "4..|...|8.5" rows with "---+---+---" between the bands.
std::string ssLayout() {
    std::string text;
    for (int r = 0; r < 9; ++r) {
        // A separator goes before rows 3 and 6 only, so the grid has no outer border. Separators
        // end in LF and cell rows in CR LF, which makes the text a mix of both line endings.
        if (r == 3 || r == 6) text += "---+---+---\n";
        std::string cells = row(r);
        text += cells.substr(0, 3) + "|" + cells.substr(3, 3) + "|" + cells.substr(6, 3) + "\r\n";
    }
    return text;
}

// The boxed drawing with spaces between the cells.
std::string drawnLayout() {
    std::string text = "+-------+-------+-------+\n";
    for (int r = 0; r < 9; ++r) {
        std::string line = "|";
        for (int c = 0; c < 9; ++c) {
            line += std::string(" ") + row(r)[c];
            // The bar after every third cell also closes the line, so row 0 becomes "| 4 . . | . .
            // . | 8 . 5 |", as wide as the border.
            if (c % 3 == 2) line += " |";
        }
        text += line + "\n";
        // Rows 2, 5 and 8 end a band; the last of them gives the bottom border.
        if (r % 3 == 2) text += "+-------+-------+-------+\n";
    }
    return text;
}

// All 81 cells stay on one line, each followed by a space, including the last.
std::string spaced() {
    std::string text;
    for (char c : kPuzzle) text += std::string(1, c) + " ";
    return text;
}

TEST(PuzzleText, EveryFormatReadsAsWrittenAndEveryOtherTextIsRefusedSayingWhatWasExpected) {
    // A single given in the last cell has many solutions, yet it must read: the reader deals with
    // the notation and leaves uniqueness to grading.
    const std::string other = std::string(80, '.') + "1";
    // Three puzzles in two notations, so the number has to count puzzles and not lines: comments
    // and empty lines do not count, and the eleven lines of the drawn grid count as one.
    const std::string many =
        "# puzzles of a book\n\n" + kPuzzle + "\n# the second\n" + other + "\n" + ssLayout() + "\n";
    struct Case {
        const char* what;
        std::string text;
        int number;
        std::string line;    // the givens read, in reading order; empty for a refusal
        std::string reason;  // a part of the refusal
    };
    const Case cases[] = {
        {"a line with '.' blanks", kPuzzle, 1, kPuzzle, ""},
        {"a line with '0' blanks", withBlanks('0'), 1, kPuzzle, ""},
        {"a line with '-' blanks", withBlanks('-'), 1, kPuzzle, ""},
        {"a line with '*' blanks", withBlanks('*'), 1, kPuzzle, ""},
        {"a line with CR LF and spaces around", "  " + kPuzzle + " \r\n", 1, kPuzzle, ""},
        {"81 cells spaced out", spaced(), 1, kPuzzle, ""},
        {"nine lines (.sdk)", sdkLayout(), 1, kPuzzle, ""},
        {"bars and dashes (.ss), CR LF", ssLayout(), 1, kPuzzle, ""},
        {"a boxed drawing", drawnLayout(), 1, kPuzzle, ""},
        {"a file's first puzzle after comments", many, 1, kPuzzle, ""},
        {"a file's second puzzle", many, 2, other, ""},
        {"a file's third puzzle, drawn", many, 3, kPuzzle, ""},
        {"80 cells", kPuzzle.substr(0, 80), 1, "", "line 1: 80 cells; expected a puzzle"},
        {"82 cells", kPuzzle + "1", 1, "", "line 1: 82 cells; expected a puzzle"},
        {"junk", "hello, world", 1, "", "line 1: 'h' is not a cell; expected a puzzle: 81 cells"},
        {"a control character", "4.3\x01", 1, "", "line 1: \\x01 is not a cell"},
        {"a grid of 8 lines", "# x\n" + sdkLayout().substr(10), 1, "", "line 2: a grid of 8 lines"},
        {"a line inside a grid", row(0) + "\n" + kPuzzle + "\n", 1, "", "line 1: a grid of 1"},
        {"no puzzle", "# only a comment\n\n", 1, "", "no puzzle in the text; expected"},
        {"an empty text", "", 1, "", "no puzzle in the text"},
        {"past the last puzzle", many, 4, "", "there is no puzzle 4: the text holds 3"},
        {"a bad line after the puzzle asked for is not read", kPuzzle + "\njunk\n", 1, kPuzzle, ""},
        {"a bad line before it is", "junk\n" + kPuzzle, 1, "", "line 1: 'j' is not a cell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play::Givens givens;
        std::string reason;
        bool read = play::readPuzzleText(c.text, c.number, givens, reason);
        // An empty expected line stands for a refusal, so one field decides both the result and
        // which check follows.
        EXPECT_EQ(read, !c.line.empty()) << reason;
        if (read) EXPECT_EQ(play::givensLine(givens), c.line);
        else EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
}

TEST(PuzzleText, CharacterRTimesNinePlusCGoesToBoardIndexCTimesNinePlusR) {
    ASSERT_NE(row(0), std::string("4........")) << "the first row must differ from the column";
    play::Givens givens;
    std::string reason;
    ASSERT_TRUE(play::readPuzzleText(kPuzzle, 1, givens, reason)) << reason;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            char written = kPuzzle[r * 9 + c];
            EXPECT_EQ(givens.cells[c * 9 + r], written == '.' ? ' ' : written) << r << ", " << c;
        }
    }
    // The 8 is character 6 of the text and belongs at index 54. A copy that kept the text's order
    // would leave it at index 6, which is column 0, row 6 and blank here.
    EXPECT_EQ(givens.cells[6 * 9 + 0], '8') << "row 1, column 7: screen column 6, row 0";
    EXPECT_EQ(givens.cells[0 * 9 + 6], ' ');
    // Writing the givens out has to undo the same change of order; the cell checks above rule out
    // two mistakes that cancel each other.
    EXPECT_EQ(play::givensLine(givens), kPuzzle);
}

// One small file of each format players exchange, each holding kPuzzle (OpenSudoku's as its
// second game, the .sdm book's as its first).
TEST(PuzzleText, EveryExchangedFormatReadsFromItsFixture) {
    // The macro must expand to the path of the folder with the fixture files.
    const std::string folder = MORVANE_PUZZLE_FORMATS;
    // A name without ":N" takes the file's first puzzle.
    for (const char* name :
         {"bom.txt", "qqwing.csv", "grid.txt", "grid.csv", "readable.txt", "bordered.ss",
          "headers.sdk", "book.sdm:1", "rated.txt:1", "rated.txt:2", "link.txt",
          "opensudoku.xml:2"}) {
        SCOPED_TRACE(name);
        play::Givens givens;
        std::string reason;
        // A failed ASSERT leaves the whole test, so the files after it are not tried.
        ASSERT_TRUE(play::readPuzzleArgument(folder + "/" + name, givens, reason)) << reason;
        EXPECT_EQ(play::givensLine(givens), kPuzzle);
    }
    play::Givens givens;
    std::string reason;
    // The first game differs from the second, which proves that ":2" above really chose by number.
    ASSERT_TRUE(play::readPuzzleArgument(folder + "/opensudoku.xml:1", givens, reason));
    EXPECT_EQ(play::givensLine(givens), std::string(80, '.') + "1");
    EXPECT_FALSE(play::readPuzzleArgument(folder + "/opensudoku.xml:3", givens, reason));
    EXPECT_NE(reason.find("there is no puzzle 3: the text holds 2"), std::string::npos) << reason;
}

TEST(PuzzleText, AFormatGoneWrongIsRefusedByItsLineSayingWhatWasExpected) {
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    const Case cases[] = {
        {"a short link", "see ?bd=123\n", "line 1: bd= is followed by 3 cells, not 81; expected"},
        {"a game without its cells", "<opensudoku>\n<game data=\"123\"/>\n",
         "line 2: a <game> without data=\"81 cells\"; expected"},
        {"a grid cut short by a line", row(0) + "\n" + row(1) + "\n" + kPuzzle + "\n",
         "line 1: a grid of 2 lines, not 9; expected"},
        {"text glued to the cells", kPuzzle + "x\n", "line 1: 'x' is not a cell"},
        {"a BOM that is not at the start", "\n\xef\xbb\xbf" + kPuzzle,
         "line 2: \\xef is not a cell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play::Givens givens;
        std::string reason;
        EXPECT_FALSE(play::readPuzzleText(c.text, 1, givens, reason));
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
}

// Gives each test its own folders and a way to put text files into them.
class PuzzleFileTest : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& text) {
        std::filesystem::path path = folders.root / name;
        // Binary mode keeps the bytes exactly as given. The stream is a temporary, so the file is
        // flushed and closed at the end of this statement, before the path is handed out.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    testing_support::TempFolders folders;
};

TEST_F(PuzzleFileTest, FilesAndTheCommandLineTakeTheNthPuzzleAndRefuseLargeOrMissingOnes) {
    const std::string other = std::string(80, '.') + "1";
    const std::string book = write("book.sdk", "#A someone\n" + kPuzzle + "\n" + other + "\n");
    // The first line is a readable puzzle, so only the size, 2097152 bytes of '#' on top of it,
    // can cause the refusal.
    const std::string large = write("large.txt", kPuzzle + "\n" + std::string(2 << 20, '#'));
    struct Case {
        std::string argument;
        std::string line;
        std::string reason;
    };
    // An argument that names no file is tried as a puzzle text, which is how kPuzzle itself is
    // accepted. When both fail, the refusal mentions both attempts, as for missing.sdk.
    const Case cases[] = {
        {book, kPuzzle, ""},
        {book + ":1", kPuzzle, ""},
        {book + ":2", other, ""},
        {book + ":3", "", "book.sdk, there is no puzzle 3: the text holds 2"},
        {book + ":0", "", "N of FILE:N counts from 1"},
        {kPuzzle, kPuzzle, ""},
        {large, "", "is larger than 1 MB"},
        {folders.root.string(), "", "is a folder"},
        {(folders.root / "missing.sdk").string(), "", "no file of that name, nor a puzzle: line 1"},
        {kPuzzle.substr(1), "", "80 cells"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument.substr(0, 100));
        play::Givens givens;
        std::string reason;
        bool read = play::readPuzzleArgument(c.argument, givens, reason);
        EXPECT_EQ(read, !c.line.empty()) << reason;
        if (read) EXPECT_EQ(play::givensLine(givens), c.line);
        else EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
}

}  // namespace
