// SPDX-License-Identifier: MIT
// Reading puzzles written down by people, line by line, and writing the givens back.
#include "play/puzzle_text.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace play {

namespace {

// Puzzle text becomes givens in two stages: readLine reduces one line to its cells, and
// readPuzzleText gathers cells until 81 make a puzzle, counting puzzles up to the requested one.
// The file and argument readers only locate the text and pass it on, putting their own context
// before the reason when it fails. Cells stay in reading order until takeCells transposes them
// into the board's column-by-column order, and givensLine turns them back. The caller's givens are
// written only on success.
const char* const kExpected =
    "expected a puzzle: 81 cells on one line, or 9 lines of 9 cells (1-9 for a given; 0, ., - "
    "or * for an empty cell)";

bool isDigit(char c) { return c >= '1' && c <= '9'; }
bool isBlankCell(char c) { return c == '0' || c == '.' || c == '-' || c == '*'; }
// In a drawn grid '-' draws lines, so only these stand for an empty cell.
bool isDrawnBlankCell(char c) { return c == '0' || c == '.' || c == '*'; }
bool isDecoration(char c) { return c == ' ' || c == '\t' || c == '|' || c == '+' || c == '-'; }

// A character as a message shows it: outside printable ASCII as \xNN.
std::string shown(char c) {
    // Where char is signed, a byte such as 0xE9 would be negative and print with its sign
    // extended; as unsigned char it gives \xe9.
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 32 && u < 127) return std::string("'") + c + "'";
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02x", u);
    return escape;
}

std::string lineLabel(int line) { return "line " + std::to_string(line) + ": "; }

// One line of text as the cells it holds, in reading order.
enum class LineKind { Skipped, WholePuzzle, GridRow, Wrong };

struct ReadLine {
    LineKind kind = LineKind::Skipped;
    std::string cells;  // '1'..'9' or ' '
    std::string reason;
};

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool isPlainPuzzleLine(std::string_view text) {
    if (text.size() != kCellCount) return false;
    for (char c : text)
        if (!isDigit(c) && !isBlankCell(c)) return false;
    return true;
}

ReadLine readLine(std::string_view raw, int number) {
    ReadLine line;
    std::string_view text = trimmed(raw);
    if (text.empty() || text.front() == '#') return line;
    // Tested before the drawn form because '-' is an empty cell only here. The loop below would
    // drop the dashes, so a plain line with 30 digits and 51 dashes would be refused as 30 cells.
    if (isPlainPuzzleLine(text)) {
        line.kind = LineKind::WholePuzzle;
        for (char c : text) line.cells += isDigit(c) ? c : ' ';
        return line;
    }
    for (char c : text) {
        if (isDigit(c) || isDrawnBlankCell(c)) {
            line.cells += isDigit(c) ? c : ' ';
        } else if (!isDecoration(c)) {
            line.kind = LineKind::Wrong;
            line.reason = lineLabel(number) + shown(c) + " is not a cell; " + kExpected;
            return line;
        }
    }
    if (line.cells.empty()) return line;  // a line drawn between rows of boxes
    // The count of cells alone decides the kind: "5 3 . | . 7 . | . . ." holds 9 and is a grid
    // row, while 81 cells with spaces between them are still a whole puzzle.
    if (line.cells.size() == kCellCount) line.kind = LineKind::WholePuzzle;
    else if (line.cells.size() == 9) line.kind = LineKind::GridRow;
    else {
        line.kind = LineKind::Wrong;
        line.reason =
            lineLabel(number) + std::to_string(line.cells.size()) + " cells; " + kExpected;
    }
    return line;
}

// Row r, column c moves from r*9 + c to c*9 + r: the second character of the text (r 0, c 1) lands
// at index 9. Needs all 81 cells.
void takeCells(const std::string& readingOrder, Givens& givens) {
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) givens.cells[c * 9 + r] = readingOrder[r * 9 + c];
}

}  // namespace

bool readPuzzleText(std::string_view text, int number, Givens& givens, std::string& reason) {
    if (text.size() > kMaxPuzzleTextBytes) {
        reason = "the text is larger than 1 MB; " + std::string(kExpected);
        return false;
    }
    int found = 0;
    std::string grid;  // the rows of a drawn grid read so far
    int gridStart = 0;
    int lineNumber = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        ReadLine line = readLine(text.substr(at, end - at), ++lineNumber);
        // After a last line without a newline this passes the end of the text, which ends the
        // loop.
        at = end + 1;
        // Reading stops at the requested puzzle, so a wrong line matters only when it comes before
        // that puzzle is complete.
        if (line.kind == LineKind::Wrong) {
            reason = line.reason;
            return false;
        }
        if (line.kind == LineKind::Skipped) continue;
        // Leaving with the rows still in grid makes the code after the loop report the unfinished
        // grid: five rows followed by an 81-cell line give "a grid of 5 lines", named by its first
        // line.
        if (line.kind == LineKind::WholePuzzle && !grid.empty()) break;
        if (line.kind == LineKind::GridRow && grid.empty()) gridStart = lineNumber;
        grid += line.cells;
        // Rows add 9 cells and a whole puzzle is added only to an empty grid, so the size reaches
        // exactly 81 and never passes it. Skipped lines between rows do not reset the grid.
        if (grid.size() < kCellCount) continue;
        if (++found == number) {
            takeCells(grid, givens);
            return true;
        }
        grid.clear();
    }
    // An unfinished grid is reported first, even when complete puzzles came before it.
    if (!grid.empty()) {
        reason = lineLabel(gridStart) + "a grid of " + std::to_string(grid.size() / 9) +
                 " lines; " + kExpected;
    } else if (found == 0) {
        reason = std::string("no puzzle in the text; ") + kExpected;
    } else {
        reason = "there is no puzzle " + std::to_string(number) + ": the text holds " +
                 std::to_string(found);
    }
    return false;
}

bool readPuzzleFile(const std::string& path, int number, Givens& givens, std::string& reason) {
    std::error_code error;
    auto status = std::filesystem::status(path, error);
    if (!error && std::filesystem::is_directory(status)) {
        reason = "'" + path + "' is a folder, not a puzzle file";
        return false;
    }
    const std::string tooLarge = "'" + path + "' is larger than 1 MB, too large for a puzzle file";
    // The second test of error runs after file_size, which returns the largest possible value on
    // failure; without it, a file whose size cannot be had would be called too large.
    if (!error && std::filesystem::is_regular_file(status) &&
        std::filesystem::file_size(path, error) > kMaxPuzzleTextBytes && !error) {
        reason = tooLarge;
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        reason = "cannot read '" + path + "'";
        return false;
    }
    // A device or a pipe has no size to look at first: read one byte past the limit at most.
    std::string text(kMaxPuzzleTextBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Reaching the end early sets the fail and eof flags on any file shorter than the buffer, so
    // only bad() tells a real read error.
    if (file.bad()) {
        reason = "cannot read '" + path + "'";
        return false;
    }
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > kMaxPuzzleTextBytes) {
        reason = tooLarge;
        return false;
    }
    if (readPuzzleText(text, number, givens, reason)) return true;
    reason = path + ", " + reason;
    return false;
}

bool readPuzzleArgument(const std::string& argument, Givens& givens, std::string& reason) {
    // An existing file wins over the FILE:N reading, so a file whose own name ends in ":2" can
    // still be opened.
    std::error_code error;
    if (std::filesystem::exists(argument, error))
        return readPuzzleFile(argument, 1, givens, reason);
    // The last colon is taken, so the path itself may contain colons.
    size_t colon = argument.rfind(':');
    if (colon != std::string::npos && colon > 0) {
        std::string path = argument.substr(0, colon);
        const char* first = argument.data() + colon + 1;
        const char* last = argument.data() + argument.size();
        int number = 0;
        auto [stop, status] = std::from_chars(first, last, number);
        // The whole suffix must be a number that fits an int; "p.txt:3x" falls through and is
        // tried as puzzle text.
        bool numbered = status == std::errc() && stop == last && first != last;
        if (numbered && std::filesystem::exists(path, error)) {
            if (number >= 1) return readPuzzleFile(path, number, givens, reason);
            reason = "in '" + argument + "', N of FILE:N counts from 1";
            return false;
        }
    }
    if (readPuzzleText(argument, 1, givens, reason)) return true;
    reason = "no file of that name, nor a puzzle: " + reason;
    return false;
}

std::string givensLine(const Givens& givens) {
    std::string line(kCellCount, '.');
    // Cells without a digit keep the '.' filled in above, so readPuzzleText accepts the line
    // again.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (isDigit(givens.cells[c * 9 + r])) line[r * 9 + c] = givens.cells[c * 9 + r];
    return line;
}

}  // namespace play
