// SPDX-License-Identifier: MIT
// Writing and reading the game-state files, and the slot list.
#include "play/saved_games.h"

#include <cstdio>
#include <type_traits>

#include "engine/sudoku.h"
#include "platform/files.h"
#include "play/byte_codec.h"
#include "play/operations.h"
#include "play/save_file.h"

namespace play {

namespace {

// Whether a field's type may still be written to, so the checking pass below stores nothing.
template <class T>
constexpr bool kStores = !std::is_const_v<T>;

// Reads the file's fields in the order gameFields (game_fields.h) gives them and notes any value
// the game never writes. Handed a const game it only checks; handed the game itself it also stores.
struct Decoder {
    ByteReader in;
    bool plausible = true;

    template <class T>
    std::remove_const_t<T> read() {
        using Value = std::remove_const_t<T>;
        if constexpr (sizeof(Value) == 1) return static_cast<Value>(in.u8());
        else if constexpr (sizeof(Value) == 2) return static_cast<Value>(in.u16());
        else return static_cast<Value>(in.u32());
    }
    template <class T>
    void number(const char*, T& field, int64_t low, int64_t high) {
        const auto value = read<T>();
        if (value < low || value > high) plausible = false;
        if constexpr (kStores<T>) field = value;
    }
    template <class T, size_t N>
    void numbers(const char* name, T (&fields)[N], int64_t low, int64_t high) {
        for (T& field : fields) number(name, field, low, high);
    }
    template <class T>
    void clamped(const char*, T& field, int64_t low, int64_t high) {
        const auto value = read<T>();
        if constexpr (kStores<T>)
            field = static_cast<T>(value < low ? low : value > high ? high : value);
    }
    template <class T, size_t N>
    void cells(const char*, T (&board)[N]) {
        for (T& cell : board) {
            const auto value = read<T>();
            if (value != ' ' && (value < '1' || value > '9')) plausible = false;
            if constexpr (kStores<T>) cell = value;
        }
    }
};

// Writes the fields little-endian at the width of the game's own member.
struct Encoder {
    ByteWriter out;

    template <class T>
    void write(T value) {
        if constexpr (sizeof(T) == 1) out.u8(static_cast<uint8_t>(value));
        else if constexpr (sizeof(T) == 2) out.u16(static_cast<uint16_t>(value));
        else out.u32(static_cast<uint32_t>(value));
    }
    template <class T>
    void number(const char*, const T& field, int64_t, int64_t) {
        write(field);
    }
    template <class T, size_t N>
    void numbers(const char*, const T (&fields)[N], int64_t, int64_t) {
        for (const T& field : fields) write(field);
    }
    template <class T>
    void clamped(const char*, const T& field, int64_t, int64_t) {
        write(field);
    }
    template <class T, size_t N>
    void cells(const char*, const T (&board)[N]) {
        for (const T& cell : board) write(cell);
    }
};

// The game is passed only for the width of each field: nothing of it changes.
bool isPlausible(const uint8_t (&bytes)[kGameFileSize], const GameState& game) {
    Decoder check{{bytes}};
    gameFields(check, game);
    return check.plausible;
}

const GameState& fieldWidths() {
    static const GameState widths{};
    return widths;
}

void decodeGame(const uint8_t (&bytes)[kGameFileSize], GameState& game) {
    Decoder take{{bytes}};
    gameFields(take, game);
}

int slotBit(int slot) { return slot >= 1 && slot <= kSlotCount ? slot : 0; }

}  // namespace

bool isUnreadable(const GameState& game, int slot) {
    return (game.unreadableFiles & (1u << slotBit(slot))) != 0;
}

const char* slotFileName(int slot, char (&name)[kSlotNameSize]) {
    if (slot >= 1 && slot <= kSlotCount) {
        std::snprintf(name, sizeof name, "gamestate%d.sav", slot);
    } else {
        std::snprintf(name, sizeof name, "gamestate.sav");
    }
    return name;
}

void encodeGame(const GameState& game, uint8_t (&bytes)[kGameFileSize]) {
    Encoder out{{bytes}};
    gameFields(out, game);
}

bool isLoadableGame(const uint8_t* bytes) {
    Decoder check{{bytes}};
    gameFields(check, fieldWidths());
    return check.plausible && bytes[0] == 1;
}

int saveGame(const GameState& game, int slot) {
    char name[kSlotNameSize];
    slotFileName(slot, name);
    if (game.solved == 1 || game.gameReady == 0) return 0;
    if (isUnreadable(game, slot)) {
        std::fprintf(stderr, "morvane: not saving over %s: it could not be read\n", name);
        return 0;
    }
    uint8_t bytes[kGameFileSize];
    encodeGame(game, bytes);
    if (!isLoadableGame(bytes)) {
        refuseUnloadable(name);
        return 0;
    }
    return writeExactly(name, bytes, kGameFileSize) ? 1 : 0;
}

int loadGame(GameState& game, int slot) {
    char name[kSlotNameSize];
    slotFileName(slot, name);
    uint8_t bytes[kGameFileSize];
    ReadResult result = readExactly(name, bytes, kGameFileSize);
    if (result == ReadResult::Missing) return 0;
    const uint16_t bit = static_cast<uint16_t>(1u << slotBit(slot));
    if (result == ReadResult::Unreadable) {
        game.unreadableFiles |= bit;
        tellUnreadable(game, name);
        return 0;
    }
    if (result == ReadResult::Damaged || !isPlausible(bytes, game)) {
        if (!keepDamaged(game, name)) game.unreadableFiles |= bit;
        return 0;
    }
    game.history = MoveHistory{};
    game.reports.gameLoaded = 1;
    decodeGame(bytes, game);
    game.manualMarks = game.autoMarks ? 0 : 1;
    // A game saved with its own marks while the option was already on (pending for the next
    // game) comes back with automatic marks: they must be the candidates, not the old pencil
    // marks, or a digit the player may enter would be refused.
    refreshAutomaticMarks(game);
    std::snprintf(game.shared.introText, sizeof game.shared.introText,
                  "Resuming Last Sudoku . . .");
    return 1;
}

int slotExists(int slot) {
    if (slot < 1 || slot > kSlotCount) return 0;
    char name[kSlotNameSize];
    return platform::fileExists(slotFileName(slot, name)) ? 1 : 0;
}

void buildSlotList(char (&text)[kDialogTextSize]) {
    size_t used = 0;
    text[0] = '\0';
    for (int i = 1; i <= kSlotCount; ++i) {
        char name[kSlotNameSize];
        platform::FileInfo info;
        int written;
        if (slotExists(i) && platform::getFileInfo(slotFileName(i, name), info)) {
            written = std::snprintf(text + used, sizeof text - used,
                                    "%d gamestate%d.sav %.2d-%.2d %.2d:%.2d:%.2d\r\n", i, i,
                                    info.month, info.day, info.hour, info.minute, info.second);
        } else {
            written = std::snprintf(text + used, sizeof text - used, "%d < empty >\r\n", i);
        }
        used += static_cast<size_t>(written);
    }
}

}  // namespace play
