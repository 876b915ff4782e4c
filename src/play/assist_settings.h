// SPDX-License-Identifier: MIT
// The assists the player can switch on (the same digit lit across the board, rule conflicts
// shown) and the small file that keeps them, "assists.sav", apart from the game's two files so
// that their layouts stay as they are.
//
// The layout is assistFields: its flags in its order, one byte each. The file stands in the
// data folder only while an assist is on; a missing file means every assist off.
#pragma once

#include <cstdint>

namespace play {

struct GameState;

struct AssistSettings {
    uint8_t sameDigits = 0;  // every other cell holding the cursor's digit, and its marks, lit
    uint8_t conflicts = 0;   // digits equal to another in their row, column or box shown
};

constexpr const char* kAssistsName = "assists.sav";
// The bit of GameState::unreadableFiles for the assists' file.
constexpr uint16_t kAssistsFileBit = 1u << 12;

// Field by field in file order; a new assist is one line here.
template <class Fields, class Settings>
constexpr void assistFields(Fields& f, Settings& settings) {
    f.flag("sameDigits", settings.sameDigits);
    f.flag("conflicts", settings.conflicts);
}

// Counts the bytes of the fields walked: at the end, the file's size.
struct AssistFileSize {
    int32_t size = 0;
    template <class T>
    constexpr void flag(const char*, const T&) {
        size += static_cast<int32_t>(sizeof(T));
    }
};
constexpr int32_t assistFileSize() {
    AssistSettings settings;
    AssistFileSize size;
    assistFields(size, settings);
    return size.size;
}
constexpr int kAssistsFileSize = assistFileSize();

bool anyAssistOn(const AssistSettings& settings);

// Reads game.assists. 1 loaded, 0 not: a missing file turns every assist off; so does a
// damaged one (another size, or a flag other than 0 and 1), which is kept as
// "assists.sav.damaged", and one that cannot be read, which stays and is not saved over. Both
// are said once, on standard error and to the player.
int loadAssists(GameState& game);
// Whether loadAssists would take these kAssistsFileSize bytes.
bool isLoadableAssists(const uint8_t* bytes);

// The byte image of the file.
void encodeAssists(const AssistSettings& settings, uint8_t (&bytes)[kAssistsFileSize]);

bool isAssistsFileUnreadable(const GameState& game);

// 1 written (or, with every assist off, the file removed), 0 not: never over a file that could
// not be read; a failed write leaves the old file as it was.
int saveAssists(const GameState& game);

}  // namespace play
