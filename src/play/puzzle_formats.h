// SPDX-License-Identifier: MIT
// The puzzle formats that players exchange, read a line at a time, so that a long book or an
// endless stream never has to be held whole. The game's import and the engine tool both read
// through this one reader, so a text is the same puzzle wherever it is brought in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace play {

// A puzzle as written, in reading order: cells[9r + c] is row r, column c from the top left;
// '1'..'9' a given, ' ' an empty cell.
struct ReadPuzzle {
    int line = 0;  // the line it starts on, from 1
    char cells[81];
};

// Why a line is no part of a puzzle, saying what was expected.
struct ReadProblem {
    int line = 0;  // from 1
    std::string what;
};

// What every refusal ends with.
extern const char* const kExpectedPuzzle;

// Where a board of engine cells (' ' or '1'..'9') breaks the rules, in reading order as people
// count rows, columns and boxes: "digit 5 stands twice in row 3"; empty when it does not.
std::string repeatedDigitText(const char (&board)[81]);

// Reads, line by line:
//   - one line of 81 cells: '1'..'9' a given; '0', '.', '-' or '*' an empty cell; whatever
//     follows the cells after a space, a tab or '#' (a rating, a name) is not read;
//   - 9 lines of 9 cells, where ' ', '|', '+', '-', '=' and ',' only decorate (the .sdk, .ss
//     and readable layouts, a CSV grid), and lines of decoration alone are skipped;
//   - CSV whose first field is the puzzle (qqwing's), its "Puzzle" header skipped;
//   - a link or text with "bd=" and 81 cells after it;
//   - OpenSudoku XML: each <game data="81 cells"> is one puzzle, other markup is skipped;
//   - JSON Lines whose objects hold "puzzle": "81 cells" (the engine tool's and --current's);
//   - many puzzles to a text; blank lines, lines that start with '#' (comments, .sdk headers)
//     and sections other than .sdk's [Puzzle] are skipped; a leading UTF-8 BOM is ignored,
//     and so is a trailing '\r'.
class PuzzleReader {
public:
    // Reads the next line, without its '\n'. Puzzles it completes are added to `found`. False
    // when something was wrong, said in `problem`; a drawn grid being read is then dropped,
    // and a puzzle standing whole on the line is still added.
    bool readLine(std::string_view line, std::vector<ReadPuzzle>& found, ReadProblem& problem);

    // At the end of the text: false when a drawn grid was left unfinished.
    bool finish(ReadProblem& problem);

private:
    bool takeWhole(std::string_view cells, std::vector<ReadPuzzle>& found, ReadProblem& problem);
    bool takeGridLine(std::string_view text, std::vector<ReadPuzzle>& found, ReadProblem& problem);
    bool takeGames(std::string_view text, std::vector<ReadPuzzle>& found, ReadProblem& problem);
    bool dropGrid(ReadProblem& problem);

    int lineNumber = 0;
    bool inOtherSection = false;  // a .sdk section that is not the puzzle
    std::string grid;             // the rows of a drawn grid read so far
    int gridStart = 0;
};

}  // namespace play
