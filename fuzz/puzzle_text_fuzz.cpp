// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as the text of a pasted or dropped puzzle, the first byte choosing
// which puzzle of it. The reader must accept or refuse with a reason, never crash, and what it
// accepts must be givens that read back the same from their own line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "play/puzzle_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    int number = 1 + data[0] % 4;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    play::Givens givens;
    std::string reason;
    if (!play::readPuzzleText(text, number, givens, reason)) {
        if (reason.empty()) std::abort();
        return 0;
    }
    for (char cell : givens.cells)
        if (cell != ' ' && (cell < '1' || cell > '9')) std::abort();
    play::Givens again;
    if (!play::readPuzzleText(play::givensLine(givens), 1, again, reason)) std::abort();
    if (std::string_view(again.cells, 81) != std::string_view(givens.cells, 81)) std::abort();
    return 0;
}
