// SPDX-License-Identifier: MIT
// Reading puzzles written down by people, line by line, and writing the givens back.
#include "play/puzzle_text.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/reading_order.h"
#include "play/puzzle_formats.h"

namespace play {

namespace {

// Turns a text, a file or a command-line argument into the givens of one chosen puzzle, and givens
// back into a line. readPuzzleArgument decides what the argument is, readPuzzleFile loads the
// bytes, and both end in readPuzzleText, which feeds a PuzzleReader line by line. Written puzzles
// are in reading order and Givens in board index order, so cells pass through engine::engineCell
// in both directions. On failure `reason` is set, and the outer functions put their own words in
// front of the inner one's.
std::string lineLabel(int line) { return "line " + std::to_string(line) + ": "; }

void takeCells(const char (&readingOrder)[kCellCount], Givens& givens) {
    for (int i = 0; i < kCellCount; ++i) givens.cells[engine::engineCell(i)] = readingOrder[i];
}

}  // namespace

bool readPuzzleText(std::string_view text, int number, Givens& givens, std::string& reason) {
    if (text.size() > kMaxPuzzleTextBytes) {
        reason = "the text is larger than 1 MB; " + std::string(kExpectedPuzzle);
        return false;
    }
    PuzzleReader reader;
    // One line may yield no puzzle or several, so `found` is emptied per line while `count` runs
    // on through the whole text.
    std::vector<ReadPuzzle> found;
    ReadProblem problem;
    int count = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        // A last line without a newline ends at the end of the text; `at` then lands one past it
        // and the loop stops.
        if (end == std::string_view::npos) end = text.size();
        found.clear();
        const bool good = reader.readLine(text.substr(at, end - at), found, problem);
        at = end + 1;
        // A problem on the way to the puzzle asked for refuses the text; one after it is not
        // read, as the lines after it are not.
        for (const ReadPuzzle& puzzle : found) {
            if (!good && puzzle.line > problem.line) break;
            if (++count == number) {
                takeCells(puzzle.cells, givens);
                return true;
            }
        }
        if (!good) {
            reason = lineLabel(problem.line) + problem.what;
            return false;
        }
    }
    // Only the reader knows whether the text stopped in the middle of something, so its problem is
    // reported ahead of a missing puzzle or a number that is too high.
    if (!reader.finish(problem)) {
        reason = lineLabel(problem.line) + problem.what;
    } else if (count == 0) {
        reason = std::string("no puzzle in the text; ") + kExpectedPuzzle;
    } else {
        reason = "there is no puzzle " + std::to_string(number) + ": the text holds " +
                 std::to_string(count);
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
    // When file_size fails it sets `error` and returns the largest value of its type, which would
    // look like a huge file. The closing test of `error` keeps that from being reported as too
    // large.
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
    // A file shorter than the buffer sets the end and fail bits, which is the normal case here;
    // only bad() means the reading itself went wrong.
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
    std::error_code error;
    // An existing file wins over the FILE:N form, so a file really named "a:2" is read for its
    // first puzzle.
    if (std::filesystem::exists(argument, error))
        return readPuzzleFile(argument, 1, givens, reason);
    // The last colon is taken, so the path itself may contain others.
    size_t colon = argument.rfind(':');
    if (colon != std::string::npos && colon > 0) {
        std::string path = argument.substr(0, colon);
        const char* first = argument.data() + colon + 1;
        const char* last = argument.data() + argument.size();
        int number = 0;
        auto [stop, status] = std::from_chars(first, last, number);
        // The whole tail must be a number that fits an int: "2b", an empty tail or an overflow is
        // no N, and the argument is then tried as puzzle text.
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
    for (int i = 0; i < kCellCount; ++i) {
        const char cell = givens.cells[engine::engineCell(i)];
        if (cell >= '1' && cell <= '9') line[i] = cell;
    }
    return line;
}

}  // namespace play
