// SPDX-License-Identifier: MIT
// The game-state file's fields: the one list that encoding, the damage check, decoding, the
// file's size and the headless dump all walk.
#pragma once

#include <cstddef>
#include <cstdint>

#include "play/game_state.h"
#include "play/operations.h"

namespace play {

// Field by field in file order, each with its name and the values the game writes; a file
// holding any other value is damaged. Each is written little-endian at the width of the game's
// own member, without padding; per-cell arrays in index x*9 + y. A new field is one line here.
template <class Fields, class Game>
constexpr void gameFields(Fields& f, Game& game) {
    f.number("gameReady", game.gameReady, 0, 1);
    f.number("ownPuzzle", game.ownPuzzle, 0, 1);
    f.number("solutionShown", game.solutionShown, 0, 1);
    f.number("level", game.level, 0, kLevelCount - 1);
    f.numbers("colHas", game.colHas, 0, 1);
    f.numbers("rowHas", game.rowHas, 0, 1);
    f.numbers("boxHas", game.boxHas, 0, 1);
    f.numbers("marks", game.marks, 0, 1);
    f.numbers("editable", game.editable, 0, 1);
    f.numbers("ownGiven", game.ownGiven, 0, 1);
    f.number("cursorX", game.cursorX, 0, 8);
    f.number("cursorY", game.cursorY, 0, 8);
    f.number("pencilMode", game.pencilMode, 0, 1);
    f.numbers("markHighlight", game.markHighlight, 0, 1);
    f.number("solved", game.solved, 0, 0);  // a solved game is never saved
    // A negative time would be recorded as a best time, and the configuration holding it
    // would be refused at the next start.
    f.number("elapsedSeconds", game.elapsedSeconds, 0, kMostElapsedSeconds);
    f.number("puzzleSeed", game.puzzleSeed, 0, UINT32_MAX);
    f.cells("board", game.engine.board);
    f.numbers("solution", game.engine.solution, 0, 9);
    f.number("scoresOff", game.scoresOff, 0, 1);
    f.clamped("themeIndex", game.shared.themeIndex, 0, kThemeCount - 1);
    f.number("autoMarks", game.autoMarks, 0, 1);
}

// Counts the bytes of the fields walked so far: at the end, the file's size.
struct FieldOffsets {
    int32_t size = 0;

    template <class T>
    constexpr void number(const char*, const T&, int64_t, int64_t) {
        size += static_cast<int32_t>(sizeof(T));
    }
    template <class T, size_t N>
    constexpr void numbers(const char*, const T (&)[N], int64_t, int64_t) {
        size += static_cast<int32_t>(N * sizeof(T));
    }
    template <class T>
    constexpr void clamped(const char* name, const T& field, int64_t low, int64_t high) {
        number(name, field, low, high);
    }
    template <class T, size_t N>
    constexpr void cells(const char*, const T (&)[N]) {
        size += static_cast<int32_t>(N * sizeof(T));
    }
};

constexpr int32_t gameFileSize() {
    const GameState game;
    FieldOffsets offsets;
    gameFields(offsets, game);
    return offsets.size;
}

}  // namespace play
