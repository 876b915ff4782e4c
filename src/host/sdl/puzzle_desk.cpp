// SPDX-License-Identifier: MIT
// The clipboard and dropped files.
#include "host/sdl/puzzle_desk.h"

#include <SDL.h>

#include <cstdio>

namespace desktop {

namespace {

// Shared last step of the paste, drop and second-start paths: a failed read is reported to the
// game too, as null givens with the reason.
void bringIn(const PuzzleDesk& desk, bool read, const play::Givens& givens,
             const std::string& source, const std::string& reason) {
    if (!read) std::fprintf(stderr, "morvane: %s: %s\n", source.c_str(), reason.c_str());
    // The pointer is to the caller's local, good only during this call, so a receiver must copy
    // what it keeps.
    if (desk.bringIn) desk.bringIn(read ? &givens : nullptr, read ? std::string() : reason);
}

}  // namespace

void pasteFromClipboard(const PuzzleDesk& desk) {
    char* text = SDL_GetClipboardText();  // "" when empty or on failure, never null
    play::Givens givens;
    std::string reason;
    bool read = text && play::readPuzzleText(text, 1, givens, reason);
    // Without a text the && skipped the reader, so `reason` is still empty here.
    if (!text) reason = SDL_GetError();
    SDL_free(text);
    bringIn(desk, read, givens, "the pasted text", reason);
}

// `path` is only read; freeing it stays with the caller.
void openDroppedFile(const PuzzleDesk& desk, const char* path) {
    play::Givens givens;
    std::string reason;
    bool read = play::readPuzzleFile(path, 1, givens, reason);
    bringIn(desk, read, givens, "the dropped file", reason);
}

void takeDroppedText(const PuzzleDesk& desk, const char* text) {
    play::Givens givens;
    std::string reason;
    bool read = play::readPuzzleText(text, 1, givens, reason);
    bringIn(desk, read, givens, "the dropped text", reason);
}

// The main loop calls this only for a non-empty request; the line is parsed afresh, like a paste.
void takeSentPuzzle(const PuzzleDesk& desk, const char* text) {
    play::Givens givens;
    std::string reason;
    bool read = play::readPuzzleText(text, 1, givens, reason);
    bringIn(desk, read, givens, "the puzzle a second start sent", reason);
}

void copyToClipboard(const PuzzleDesk& desk) {
    std::string line = desk.givensLine ? desk.givensLine() : std::string();
    // No callback or no game: returning here leaves the clipboard's present contents alone.
    if (line.empty()) return;
    if (SDL_SetClipboardText(line.c_str()) != 0)
        std::fprintf(stderr, "morvane: cannot copy the puzzle: %s\n", SDL_GetError());
}

}  // namespace desktop
