// SPDX-License-Identifier: MIT
#include "cli/puzzle_output.h"

#include "engine/reading_order.h"

namespace cli {

// Turns boards and solutions from the engine's cell order into reading-order text, and lays that
// text out. readingLine and solutionLine put engine cell engineCell(i) at character i, and
// gridText takes such a line of 81 cells. jsonText stands apart: it escapes text and leaves the
// surrounding quotes to the caller.
std::string readingLine(const char (&board)[81]) {
    std::string line(81, '.');
    for (int i = 0; i < 81; ++i) {
        const char cell = board[engine::engineCell(i)];
        if (cell >= '1' && cell <= '9') line[i] = cell;
    }
    return line;
}

std::string solutionLine(const int32_t (&solution)[81]) {
    std::string line(81, '0');
    for (int i = 0; i < 81; ++i) line[i] = static_cast<char>('0' + solution[engine::engineCell(i)]);
    return line;
}

std::string gridText(const std::string& line) {
    std::string text;
    for (int r = 0; r < 9; ++r) {
        if (r == 3 || r == 6) text += "---+---+---\n";
        for (int c = 0; c < 9; ++c) {
            if (c == 3 || c == 6) text += '|';
            // The index is not checked, so the line must hold at least 81 characters; row 3,
            // column 4 takes character 31.
            text += line[static_cast<size_t>(r * 9 + c)];
        }
        text += '\n';
    }
    return text + "\n";
}

std::string jsonText(const std::string& text) {
    static const char* const hex = "0123456789abcdef";
    std::string escaped;
    for (char c : text) {
        // Where char is signed, a UTF-8 byte from 0x80 up is negative and would pass for a control
        // character below.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            escaped += '\\';
            escaped += c;
        } else if (u < 0x20) {
            escaped += "\\u00";
            escaped += hex[u >> 4];
            escaped += hex[u & 15];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace cli
