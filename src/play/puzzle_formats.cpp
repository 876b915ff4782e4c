// SPDX-License-Identifier: MIT
// The formats, told apart by what a line holds: markup, a link, CSV, a whole line of cells, or
// a row of a drawn grid.
#include "play/puzzle_formats.h"

#include <cstdio>

#include "engine/reading_order.h"
#include "engine/sudoku.h"

namespace play {

// Turns text fed one line at a time into puzzles of 81 cells, where a given keeps its digit and an
// empty cell becomes a space. readLine picks the form of each line and passes it to a helper that
// takes a whole puzzle, a row of a drawn grid or the game tags of markup. Rows gather in the
// reader's grid across calls until nine have come, so one reader must see the lines of a text in
// order, with finish called after the last. A problem carries its line number and does not stop
// the reader, which goes on with the next line.
const char* const kExpectedPuzzle =
    "expected a puzzle: 81 cells on one line, or 9 lines of 9 cells (1-9 for a given; 0, ., - "
    "or * for an empty cell)";

namespace {

constexpr int kCells = 81;

bool isGiven(char c) { return c >= '1' && c <= '9'; }
bool isCell(char c) { return isGiven(c) || c == '0' || c == '.' || c == '-' || c == '*'; }
// In a drawn grid '-' draws lines, so only these stand for an empty cell.
bool isDrawnCell(char c) { return isGiven(c) || c == '0' || c == '.' || c == '*'; }
// '-' is both a cell and a decoration, so takeGridLine asks isDrawnCell first and lets '-' fall
// through to here.
bool isDecoration(char c) {
    return c == ' ' || c == '\t' || c == '|' || c == '+' || c == '-' || c == '=' || c == ',';
}
bool isSpace(char c) { return c == ' ' || c == '\t'; }

// A character as a message shows it: outside printable ASCII as \xNN.
std::string shown(char c) {
    // Where char is signed, a byte such as 0xE9 is negative; without the cast it would fail the
    // range test properly but print as ffffffe9 instead of e9.
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 32 && u < 127) return std::string("'") + c + "'";
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02x", u);
    return escape;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && (isSpace(text.back()) || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// substr shortens the count to what is there, so a text shorter than `start` compares unequal.
bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// Only `text` is lowered, and only in A to Z, so `word` must be given in lower case.
bool equalsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// The cells at the start of `text`, up to the first character that is none.
std::string_view leadingCells(std::string_view text) {
    // The run may be longer than 81; callers compare its size with 81, which refuses 80 and 82
    // alike.
    size_t n = 0;
    while (n < text.size() && isCell(text[n])) ++n;
    return text.substr(0, n);
}

// A border of a drawn grid: nothing but '-', '=', '+', '|' and '*' corners, with a line in it.
bool isBorder(std::string_view text) {
    // Without this test the corners of "*---*---*" would count as three empty cells and the line
    // would be refused.
    bool drawn = false;
    for (char c : text) {
        if (c == '-' || c == '=') drawn = true;
        else if (c != '+' && c != '|' && c != '*' && !isSpace(c)) return false;
    }
    return drawn;
}

// The first CSV field, without spaces and quotes around it.
std::string_view firstField(std::string_view text) {
    std::string_view field = trimmed(text.substr(0, text.find(',')));
    // The size test keeps a lone quote from serving as both the opening and the closing one.
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
        field = field.substr(1, field.size() - 2);
    return field;
}

// The value of attribute `name` in an XML tag, empty when it has none.
bool attributeValue(std::string_view tag, std::string_view name, std::string_view& value) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The name must follow a space or tab, so "data" is not found inside "metadata"; testing
        // for 0 first keeps the index from going below the start.
        if (at == 0 || !isSpace(tag[at - 1])) continue;
        size_t quote = at + name.size();
        while (quote < tag.size() && isSpace(tag[quote])) ++quote;
        if (quote >= tag.size() || tag[quote] != '=') continue;
        ++quote;
        while (quote < tag.size() && isSpace(tag[quote])) ++quote;
        if (quote >= tag.size() || (tag[quote] != '"' && tag[quote] != '\'')) continue;
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside.
        size_t end = tag.find(tag[quote], quote + 1);
        if (end == std::string_view::npos) return false;
        value = tag.substr(quote + 1, end - quote - 1);
        return true;
    }
    return false;
}

}  // namespace

std::string repeatedDigitText(const char (&board)[81]) {
    engine::RepeatedDigit repeat{};
    if (!engine::hasRepeatedDigit(board, &repeat)) return "";
    const int position = engine::readingPosition(repeat.cell);
    const int row = position / 9, column = position % 9;
    std::string unit;
    switch (repeat.unitKind) {  // the engine's rows are the screen's columns
    case 0: unit = "column " + std::to_string(column + 1); break;
    case 1: unit = "row " + std::to_string(row + 1); break;
    // Boxes count from 1 in reading order: position 30 is row 3, column 3 from 0, giving 1 * 3 + 1
    // + 1 = box 5.
    default: unit = "box " + std::to_string((row / 3) * 3 + column / 3 + 1); break;
    }
    return "digit " + std::string(1, board[repeat.cell]) + " stands twice in " + unit;
}

// The order of the tests decides the format: sections and comments come before any content, and a
// drawn row is tried last because it accepts the loosest text. Lines skipped here leave a grid in
// progress untouched, so blank lines may stand between its rows.
bool PuzzleReader::readLine(std::string_view line, std::vector<ReadPuzzle>& found,
                            ReadProblem& problem) {
    ++lineNumber;
    if (lineNumber == 1 && startsWith(line, "\xEF\xBB\xBF")) line.remove_prefix(3);
    std::string_view text = trimmed(line);
    if (text.empty()) return true;
    if (text.front() == '[' && text.back() == ']') {
        inOtherSection = !equalsIgnoringCase(text.substr(1, text.size() - 2), "puzzle");
        return true;
    }
    if (inOtherSection || text.front() == '#') return true;
    if (text.find("<game") != std::string_view::npos) return takeGames(text, found, problem);
    if (text.front() == '<') return true;  // the rest of the markup
    if (text.front() == '{') {
        // A JSON line, as the engine tool and the game's --current write them.
        const size_t key = text.find("\"puzzle\"");
        // The key with its quotes is 8 characters long, so the search for the value's opening
        // quote starts just past it; only a colon and blanks may lie between.
        size_t quote = key == std::string_view::npos ? key : text.find('"', key + 8);
        std::string_view cells;
        if (quote != std::string_view::npos &&
            trimmed(text.substr(key + 8, quote - key - 8)) == ":")
            cells = leadingCells(text.substr(quote + 1));
        if (cells.size() == kCells && text.size() > quote + 1 + kCells &&
            text[quote + 1 + kCells] == '"')
            return takeWhole(cells, found, problem);
        // dropGrid writes its own problem, so it runs first and this line's problem replaces it.
        dropGrid(problem);
        problem = {lineNumber,
                   "a JSON line without \"puzzle\": \"81 cells\"; " + std::string(kExpectedPuzzle)};
        return false;
    }
    if (size_t link = text.find("bd="); link != std::string_view::npos) {
        std::string_view cells = leadingCells(text.substr(link + 3));
        if (cells.size() == kCells) return takeWhole(cells, found, problem);
        dropGrid(problem);
        problem = {lineNumber, "bd= is followed by " + std::to_string(cells.size()) +
                                   " cells, not 81; " + kExpectedPuzzle};
        return false;
    }
    if (text.find(',') != std::string_view::npos) {
        std::string_view field = firstField(text);
        if (equalsIgnoringCase(field, "puzzle")) return true;  // the header of a CSV file
        // A first field of any other size falls through, which lets a CSV grid row such as
        // "5,3,0,0,7,0,0,0,0" reach takeGridLine.
        if (field.size() == kCells && leadingCells(field).size() == kCells)
            return takeWhole(field, found, problem);
    }
    std::string_view cells = leadingCells(text);
    // The size is compared before text[81] is read, since a line of exactly 81 cells has no such
    // character.
    if (cells.size() >= kCells &&
        (text.size() == kCells || isSpace(text[kCells]) || text[kCells] == '#'))
        return takeWhole(text.substr(0, kCells), found, problem);
    return takeGridLine(text, found, problem);
}

bool PuzzleReader::finish(ReadProblem& problem) { return dropGrid(problem); }

// Returns true and leaves `problem` alone when no grid is pending. Rows are added nine cells at a
// time, so 36 cells held are reported as 4 lines.
bool PuzzleReader::dropGrid(ReadProblem& problem) {
    if (grid.empty()) return true;
    const int rows = static_cast<int>(grid.size() / 9);
    problem = {gridStart, "a grid of " + std::to_string(rows) + (rows == 1 ? " line" : " lines") +
                              ", not 9; " + kExpectedPuzzle};
    grid.clear();
    return false;
}

// Needs exactly 81 cells. The puzzle is added even when the result is false, which tells only that
// an unfinished grid before it was dropped.
bool PuzzleReader::takeWhole(std::string_view cells, std::vector<ReadPuzzle>& found,
                             ReadProblem& problem) {
    const bool whole = dropGrid(problem);
    ReadPuzzle puzzle;
    puzzle.line = lineNumber;
    for (int i = 0; i < kCells; ++i) puzzle.cells[i] = isGiven(cells[i]) ? cells[i] : ' ';
    found.push_back(puzzle);
    return whole;
}

bool PuzzleReader::takeGridLine(std::string_view text, std::vector<ReadPuzzle>& found,
                                ReadProblem& problem) {
    if (isBorder(text)) return true;
    std::string cells;
    for (char c : text) {
        if (isDrawnCell(c)) {
            cells += isGiven(c) ? c : ' ';
        } else if (!isDecoration(c)) {
            dropGrid(problem);
            problem = {lineNumber, shown(c) + " is not a cell; " + kExpectedPuzzle};
            return false;
        }
    }
    if (cells.empty()) return true;  // a line drawn between rows of boxes
    // Counted after decoration is removed, so 81 cells parted by spaces or commas also make a
    // whole puzzle.
    if (cells.size() == kCells) return takeWhole(cells, found, problem);
    if (cells.size() != 9) {
        dropGrid(problem);
        problem = {lineNumber, std::to_string(cells.size()) + " cells; " + kExpectedPuzzle};
        return false;
    }
    // The first row's line is kept for both the finished puzzle and the report of an unfinished
    // one.
    if (grid.empty()) gridStart = lineNumber;
    grid += cells;
    if (grid.size() < kCells) return true;
    ReadPuzzle puzzle;
    puzzle.line = gridStart;
    // copy adds no terminating zero, and `cells` has room for the 81 characters alone.
    grid.copy(puzzle.cells, kCells);
    grid.clear();
    found.push_back(puzzle);
    return true;
}

// A bad tag does not end the loop, so good puzzles after it are still added; with several bad
// tags, `problem` holds the last.
bool PuzzleReader::takeGames(std::string_view text, std::vector<ReadPuzzle>& found,
                             ReadProblem& problem) {
    bool good = true;
    for (size_t at = text.find("<game"); at != std::string_view::npos;
         at = text.find("<game", at + 1)) {
        // A tag not closed on this line is read up to the line's end.
        const size_t end = text.find('>', at);
        const std::string_view tag =
            text.substr(at, end == std::string_view::npos ? end : end - at);
        if (tag.size() > 5 && !isSpace(tag[5]) && tag[5] != '/') continue;  // <games>, say
        std::string_view data;
        if (!attributeValue(tag, "data", data) || data.size() != kCells ||
            leadingCells(data).size() != kCells) {
            problem = {lineNumber,
                       "a <game> without data=\"81 cells\"; " + std::string(kExpectedPuzzle)};
            good = false;
            continue;
        }
        ReadProblem gridProblem;
        if (!takeWhole(data, found, gridProblem)) {
            problem = gridProblem;
            good = false;
        }
    }
    return good;
}

}  // namespace play
