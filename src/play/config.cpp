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

constexpr int kReservedSize = 32;

void encodeStats(ByteWriter& out, const LevelStats& stats) {
    out.i32(stats.solvedCount);
    out.i32(stats.totalSeconds);
    for (int32_t seconds : stats.bestSeconds) out.i32(seconds);
    out.bytes(stats.bestNames, sizeof stats.bestNames);
}

void decodeStats(ByteReader& in, LevelStats& stats) {
    stats.solvedCount = in.i32();
    stats.totalSeconds = in.i32();
    for (int32_t& seconds : stats.bestSeconds) seconds = in.i32();
    in.bytes(stats.bestNames, sizeof stats.bestNames);
}

// Statistics the game cannot have produced: negative numbers, best times out of order or
// after an empty place, or a name without its terminating zero.
bool isPossible(const LevelStats& stats) {
    if (stats.solvedCount < 0 || stats.totalSeconds < 0) return false;
    for (int i = 0; i < 5; ++i) {
        int32_t seconds = stats.bestSeconds[i];
        if (seconds < 0) return false;
        if (i > 0 && seconds != 0) {
            int32_t before = stats.bestSeconds[i - 1];
            if (before == 0 || seconds < before) return false;
        }
        if (std::memchr(stats.bestNames[i], '\0', sizeof stats.bestNames[i]) == nullptr) {
            return false;
        }
    }
    return true;
}

bool isFlag(uint8_t value) { return value == 0 || value == 1; }

}  // namespace

namespace {

// Statistics and options as the file holds them; false for values the game never writes.
bool decodeConfig(const uint8_t* bytes, LevelStats (&stats)[kLevelCount], uint8_t& manualMarks,
                  uint8_t& soundOn) {
    ByteReader in{bytes};
    in.skip(kReservedSize);
    bool possible = true;
    for (LevelStats& level : stats) {
        decodeStats(in, level);
        possible = possible && isPossible(level);
    }
    manualMarks = in.u8();
    soundOn = in.u8();
    return possible && isFlag(manualMarks) && isFlag(soundOn);
}

}  // namespace

bool isLoadableConfig(const uint8_t* bytes) {
    LevelStats stats[kLevelCount];
    uint8_t manualMarks = 0, soundOn = 0;
    return decodeConfig(bytes, stats, manualMarks, soundOn);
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
    LevelStats stats[kLevelCount];
    uint8_t manualMarks = 0, soundOn = 0;
    bool possible = result == ReadResult::Read && decodeConfig(bytes, stats, manualMarks, soundOn);
    if (!possible) {
        if (!keepDamaged(game, kConfigName)) game.unreadableFiles |= kConfigFileBit;
        return 0;
    }
    std::copy(std::begin(stats), std::end(stats), game.shared.levelStats);
    game.manualMarks = manualMarks;
    game.soundOn = soundOn;
    return 1;
}

void encodeConfig(const GameState& game, uint8_t (&bytes)[kConfigFileSize]) {
    ByteWriter out{bytes};
    out.zeros(kReservedSize);
    for (const LevelStats& stats : game.shared.levelStats) encodeStats(out, stats);
    out.u8(game.manualMarks);
    out.u8(game.soundOn);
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
