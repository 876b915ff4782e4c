// SPDX-License-Identifier: MIT
// The configuration file's fields: the one list that encoding, decoding, the damage check and
// the file's size walk.
#pragma once

#include <cstddef>
#include <cstdint>

#include "play/game_state.h"

namespace play {

constexpr int32_t kConfigReservedSize = 32;  // zeros when written, ignored when read

// One level's record, under the names the headless dump shows it by.
template <class Fields, class Stats>
constexpr void levelStatsFields(Fields& f, Stats& stats) {
    f.number("solved", stats.solvedCount);
    f.number("total", stats.totalSeconds);
    f.numbers("best", stats.bestSeconds);
    f.text("names", stats.bestNames);
}

// Field by field in file order, little-endian at the width of the game's own member: the
// statistics of each level in level order (a walker's `records` walks each with
// levelStatsFields), then the options, each a flag 0 or 1. A new field is one line here (the
// damage check of a whole record is isPossible in config.cpp).
template <class Fields, class Game>
constexpr void configFields(Fields& f, Game& game) {
    f.reserved("reserved", kConfigReservedSize);
    f.records("levelStats", game.shared.levelStats);
    f.flag("manualMarks", game.manualMarks);
    f.flag("soundOn", game.soundOn);
}

// Counts the bytes of the fields walked: at the end, the file's size.
struct ConfigSize {
    int32_t size = 0;

    constexpr void reserved(const char*, int32_t bytes) { size += bytes; }
    template <class T, size_t N>
    constexpr void records(const char*, const T (&records)[N]) {
        for (const T& record : records) levelStatsFields(*this, record);
    }
    template <class T>
    constexpr void number(const char*, const T&) {
        size += static_cast<int32_t>(sizeof(T));
    }
    template <class T, size_t N>
    constexpr void numbers(const char*, const T (&)[N]) {
        size += static_cast<int32_t>(sizeof(T[N]));
    }
    template <class T>
    constexpr void text(const char*, const T& field) {
        size += static_cast<int32_t>(sizeof field);
    }
    template <class T>
    constexpr void flag(const char* name, const T& field) {
        number(name, field);
    }
};

constexpr int32_t configFileSize() {
    struct {
        struct {
            LevelStats levelStats[kLevelCount];
        } shared;
        uint8_t manualMarks = 0, soundOn = 0;
    } values;
    ConfigSize size;
    configFields(size, values);
    return size.size;
}

}  // namespace play
