// SPDX-License-Identifier: MIT
// Writing and reading the configuration file.
#include "play/config.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "play/byte_codec.h"
#include "play/save_file.h"

namespace play {

namespace {

// What the file holds, shaped as the game holds it, so that the field list reads either; a
// file is read into one of these and reaches the game only when all of it is possible.
struct ConfigValues {
    struct {
        LevelStats levelStats[kLevelCount];
    } shared;
    uint8_t manualMarks = 0, soundOn = 0;
};

struct ConfigEncoder {
    ByteWriter out;

    void reserved(const char*, int32_t bytes) { out.zeros(static_cast<size_t>(bytes)); }
    template <class T, size_t N>
    void records(const char*, const T (&records)[N]) {
        for (const T& record : records) levelStatsFields(*this, record);
    }
    void number(const char*, int32_t field) { out.i32(field); }
    template <size_t N>
    void numbers(const char*, const int32_t (&fields)[N]) {
        for (int32_t field : fields) out.i32(field);
    }
    template <class T>
    void text(const char*, const T& field) {
        out.bytes(field, sizeof field);
    }
    void flag(const char*, uint8_t field) { out.u8(field); }
};

struct ConfigDecoder {
    ByteReader in;
    bool flagsPossible = true;

    void reserved(const char*, int32_t bytes) { in.skip(static_cast<size_t>(bytes)); }
    template <class T, size_t N>
    void records(const char*, T (&records)[N]) {
        for (T& record : records) levelStatsFields(*this, record);
    }
    void number(const char*, int32_t& field) { field = in.i32(); }
    template <size_t N>
    void numbers(const char*, int32_t (&fields)[N]) {
        for (int32_t& field : fields) field = in.i32();
    }
    template <class T>
    void text(const char*, T& field) {
        in.bytes(field, sizeof field);
    }
    void flag(const char*, uint8_t& field) {
        field = in.u8();
        flagsPossible = flagsPossible && (field == 0 || field == 1);
    }
};

// Statistics the game cannot have produced: negative numbers, best times out of order or
// after an empty place, or a name without its terminating zero.
bool isPossible(const LevelStats& stats) {
    if (stats.solvedCount < 0 || stats.totalSeconds < 0) return false;
    for (int i = 0; i < 5; ++i) {
        int32_t seconds = stats.bestSeconds[i];
        if (seconds < 0) return false;
        // Zero places may only trail: 60, 90, 0, 0, 0 passes, while 60, 0, 90 fails because 90
        // follows an empty place. Equal times are allowed.
        if (i > 0 && seconds != 0) {
            int32_t before = stats.bestSeconds[i - 1];
            if (before == 0 || seconds < before) return false;
        }
        // The zero must lie within the name's own 32 bytes, or reading it as a string would run
        // past the array.
        if (std::memchr(stats.bestNames[i], '\0', sizeof stats.bestNames[i]) == nullptr) {
            return false;
        }
    }
    return true;
}

}  // namespace

namespace {

// The whole file read into values; false for values the game never writes.
bool decodeConfig(const uint8_t* bytes, ConfigValues& values) {
    ConfigDecoder take{{bytes}};
    configFields(take, values);
    bool possible = take.flagsPossible;
    for (const LevelStats& level : values.shared.levelStats)
        possible = possible && isPossible(level);
    return possible;
}

}  // namespace

bool isLoadableConfig(const uint8_t* bytes) {
    ConfigValues values;
    return decodeConfig(bytes, values);
}

int loadConfig(GameState& game) {
    uint8_t bytes[kConfigFileSize];
    ReadResult result = readExactly(kConfigName, bytes, kConfigFileSize);
    if (result == ReadResult::Missing) return 0;
    if (result == ReadResult::Unreadable) {
        game.unreadableFiles |= kConfigFileBit;
        tellUnreadable(game, kConfigName);
        return 0;
    }
    ConfigValues values;
    bool possible = result == ReadResult::Read && decodeConfig(bytes, values);
    if (!possible) {
        if (!keepDamaged(game, kConfigName)) game.unreadableFiles |= kConfigFileBit;
        return 0;
    }
    std::copy(std::begin(values.shared.levelStats), std::end(values.shared.levelStats),
              game.shared.levelStats);
    game.manualMarks = values.manualMarks;
    game.soundOn = values.soundOn;
    return 1;
}

void encodeConfig(const GameState& game, uint8_t (&bytes)[kConfigFileSize]) {
    ConfigEncoder out{{bytes}};
    configFields(out, game);
}

bool isConfigUnreadable(const GameState& game) {
    return (game.unreadableFiles & kConfigFileBit) != 0;
}

int saveConfig(const GameState& game) {
    if (isConfigUnreadable(game)) {
        std::fprintf(stderr, "morvane: not saving over %s: it could not be read\n", kConfigName);
        return 0;
    }
    uint8_t bytes[kConfigFileSize];
    encodeConfig(game, bytes);
    if (!isLoadableConfig(bytes)) {
        refuseUnloadable(kConfigName);
        return 0;
    }
    return writeExactly(kConfigName, bytes, kConfigFileSize) ? 1 : 0;
}

}  // namespace play
