// SPDX-License-Identifier: MIT
// Lines are read in bounded pieces: a puzzle line is short, and a line that never ends (from a
// device, say) must neither fill the memory nor be read forever.
#include "cli/puzzle_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/reading_order.h"
#include "engine/sudoku.h"

namespace cli {

namespace {

// A line longer than this is no puzzle, nor a line of markup around a few hundred, and is
// skipped.
constexpr size_t kLongestLine = 64 << 10;
// A line that goes on this long without a break ends the reading of its input.
constexpr size_t kLongestSkip = 64 << 20;

std::string sizeText(size_t bytes) {
    return bytes >= (1 << 20) ? std::to_string(bytes >> 20) + " MiB"
                              : std::to_string(bytes >> 10) + " KiB";
}

}  // namespace

std::string repeatReason(const char (&board)[81]) {
    const std::string where = play::repeatedDigitText(board);
    return where.empty() ? where : "the puzzle breaks the rules: " + where;
}

PuzzleInput::PuzzleInput(std::vector<std::string> inputNames, std::ostream& errorStream)
    : names(std::move(inputNames)), errors(errorStream), buffer(1 << 16) {
    if (names.empty()) names.push_back("-");
}

PuzzleInput::~PuzzleInput() { closeCurrent(); }

void PuzzleInput::closeCurrent() {
    if (fd > STDIN_FILENO) ::close(fd);
    fd = -1;
    bufferStart = bufferEnd = 0;
}

bool PuzzleInput::openNext() {
    while (nextName < names.size()) {
        const std::string& name = names[nextName++];
        reader = play::PuzzleReader();
        lineNumber = 0;
        if (name == "-") {
            fd = STDIN_FILENO;
            source = "standard input";
            return true;
        }
        fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        source = name;
        struct stat status {};
        if (fd >= 0 && fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
            errors << "morvane-sudoku: cannot read " << name << ": it is a folder\n";
            closeCurrent();
            anyFailed = true;
            continue;
        }
        if (fd >= 0) return true;
        errors << "morvane-sudoku: cannot read " << name << ": " << std::strerror(errno) << "\n";
        anyFailed = true;
    }
    return false;
}

// Reads with read(2), which returns what a pipe holds, so that a program that writes a line
// and waits for its answer gets it.
PuzzleInput::LineRead PuzzleInput::readLine() {
    line.clear();
    size_t length = 0;
    bool any = false;
    for (;;) {
        if (bufferStart == bufferEnd) {
            const ssize_t got = ::read(fd, buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                errors << "morvane-sudoku: cannot read " << source << ": " << std::strerror(errno)
                       << "\n";
                anyFailed = true;
                return LineRead::End;
            }
            if (got == 0) break;
            bufferStart = 0;
            bufferEnd = static_cast<size_t>(got);
        }
        any = true;
        const char* from = buffer.data() + bufferStart;
        const size_t held = bufferEnd - bufferStart;
        const char* stop = static_cast<const char*>(std::memchr(from, '\n', held));
        const size_t taken = stop ? static_cast<size_t>(stop - from) : held;
        if (length + taken <= kLongestLine) line.append(from, taken);
        length += taken;
        bufferStart += taken + (stop ? 1 : 0);
        if (stop) break;
        if (length > kLongestSkip) return LineRead::Endless;
    }
    if (!any) return LineRead::End;
    return length > kLongestLine ? LineRead::TooLong : LineRead::Line;
}

bool PuzzleInput::next(InputPuzzle& puzzle) {
    for (;;) {
        if (!refused.empty()) {
            puzzle = std::move(refused.front());
            refused.erase(refused.begin());
            return true;
        }
        if (foundAt < found.size()) {
            const play::ReadPuzzle& read = found[foundAt++];
            puzzle.valid = true;
            puzzle.source = source;
            puzzle.line = read.line;
            std::memcpy(puzzle.cells, read.cells, sizeof puzzle.cells);
            for (int i = 0; i < engine::kCellCount; ++i)
                puzzle.board[engine::engineCell(i)] = read.cells[i];
            puzzle.reason = repeatReason(puzzle.board);
            if (!puzzle.reason.empty()) puzzle.valid = false;
            return true;
        }
        found.clear();
        foundAt = 0;
        if (fd < 0 && !openNext()) return false;
        const LineRead read = readLine();
        play::ReadProblem problem;
        auto refuse = [&](int number, std::string reason) {
            InputPuzzle refusal;
            refusal.source = source;
            refusal.line = number;
            refusal.reason = std::move(reason);
            refused.push_back(std::move(refusal));
        };
        if (read == LineRead::End) {
            if (!reader.finish(problem)) refuse(problem.line, problem.what);
            closeCurrent();
            continue;
        }
        ++lineNumber;
        if (read == LineRead::Endless) {
            if (!reader.finish(problem)) refuse(problem.line, problem.what);
            refuse(lineNumber, "longer than " + sizeText(kLongestSkip) +
                                   " without a line break; the rest is not read");
            closeCurrent();
            continue;
        }
        if (read == LineRead::TooLong) {
            // The reader still counts the line, so the numbers after it stay right.
            reader.readLine("", found, problem);
            refuse(lineNumber, "longer than " + sizeText(kLongestLine) + "; skipped");
            continue;
        }
        if (!reader.readLine(line, found, problem)) refuse(problem.line, problem.what);
    }
}

}  // namespace cli
