// SPDX-License-Identifier: MIT
// The configuration file: its layout, round trip, damaged files and the failed save.
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "play/config.h"
#include "play_fixture.h"
#include "support/disk_full.h"

using namespace play;

namespace {

// Saves a filled GameState with saveConfig, inspects or alters the raw bytes of gameconfig.sav,
// and loads them again with loadConfig. fillStats supplies recognisable statistics, int32At picks
// a number out of the bytes, and sameStats compares what came back. Fixed offsets are checked
// besides the round trip, because a save and a load that changed together would still agree with
// each other. ConfigLayout takes the same walk through configFields but only adds up sizes, which
// ties those offsets to the field list.
int32_t int32At(const std::vector<uint8_t>& bytes, size_t at) {
    // Lowest byte first: 0D 0C 0B 0A gives 0x0A0B0C0D. The top byte is made unsigned before its
    // shift, since 0x80 or more shifted by 24 does not fit an int.
    return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                static_cast<uint32_t>(bytes[at + 3]) << 24);
}

// Levels 0, 2 and 4 get different values, so a record written in the wrong place shows. Hard's
// times rise from 100 to 500 without a gap, as loadConfig demands.
void fillStats(GameState& game) {
    game.shared.levelStats[0].solvedCount = 7;
    game.shared.levelStats[0].totalSeconds = 7000;
    LevelStats& hard = game.shared.levelStats[2];
    hard.solvedCount = 5;
    for (int i = 0; i < 5; ++i) hard.bestSeconds[i] = 100 * (i + 1);
    std::strcpy(hard.bestNames[0], "Ann");
    std::strcpy(hard.bestNames[4], "Bo");
    game.shared.levelStats[4].totalSeconds = 0x0A0B0C0D;
}

// Names are compared over the whole array, so bytes left after a terminator count as a difference
// too.
bool sameStats(const LevelStats& a, const LevelStats& b) {
    return a.solvedCount == b.solvedCount && a.totalSeconds == b.totalSeconds &&
           std::memcmp(a.bestSeconds, b.bestSeconds, sizeof a.bestSeconds) == 0 &&
           std::memcmp(a.bestNames, b.bestNames, sizeof a.bestNames) == 0;
}

}  // namespace

TEST_F(PlayTest, TheConfigurationIsReservedBytesStatisticsAndTwoFlags) {
    fillStats(game);
    game.manualMarks = 1;
    game.soundOn = 0;
    ASSERT_EQ(1, saveConfig(game));
    std::vector<uint8_t> bytes = readData("gameconfig.sav");
    ASSERT_EQ(974u, bytes.size());
    for (int i = 0; i < 32; ++i) EXPECT_EQ(0, bytes[i]) << i;
    EXPECT_EQ(7, int32At(bytes, 32));
    EXPECT_EQ(7000, int32At(bytes, 36));
    // Hard is level 2: its record starts at 32 + 2 * 188 = 408, and its best times 8 bytes later.
    EXPECT_EQ(5, int32At(bytes, 408));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(100 * (i + 1), int32At(bytes, 416 + 4 * i));
    EXPECT_STREQ("Ann", reinterpret_cast<const char*>(&bytes[436]));
    EXPECT_STREQ("Bo", reinterpret_cast<const char*>(&bytes[436 + 4 * 32]));
    // Level 4's record starts at 32 + 4 * 188 = 784 and its total 4 bytes on. The lowest byte,
    // 0x0D, must come first.
    EXPECT_EQ(0x0D, bytes[788]);
    EXPECT_EQ(0x0A0B0C0D, int32At(bytes, 788));
    EXPECT_EQ(1, bytes[972]);
    EXPECT_EQ(0, bytes[973]);
}

TEST_F(PlayTest, TheConfigurationComesBackAsSaved) {
    fillStats(game);
    game.manualMarks = 1;
    game.soundOn = 0;
    ASSERT_EQ(1, saveConfig(game));
    // Copied now, because game is reset before the comparison.
    SharedState saved = game.shared;
    std::vector<uint8_t> bytes = readData("gameconfig.sav");
    bytes[5] = 0x55;  // the reserved bytes are not read
    writeData("gameconfig.sav", bytes);

    // The defaults are soundOn 1 and manualMarks 0, the opposite of what was saved, so both flags
    // must come from the file.
    game = GameState{};
    ASSERT_EQ(1, loadConfig(game));
    for (int level = 0; level < kLevelCount; ++level) {
        EXPECT_TRUE(sameStats(saved.levelStats[level], game.shared.levelStats[level])) << level;
    }
    EXPECT_EQ(1, game.manualMarks);
    EXPECT_EQ(0, game.soundOn);
}

TEST_F(PlayTest, WithoutAConfigurationTheDefaultsStand) {
    EXPECT_EQ(0, loadConfig(game));
    EXPECT_EQ(1, game.soundOn);
    EXPECT_EQ(0, game.manualMarks);
    EXPECT_EQ(0, game.shared.levelStats[0].solvedCount);
}

TEST_F(PlayTest, AFailedConfigurationWriteKeepsTheOldFile) {
    ASSERT_EQ(1, saveConfig(game));
    std::vector<uint8_t> before = readData("gameconfig.sav");
    // The statistics change first, so a write that got through would alter the bytes compared
    // below.
    fillStats(game);
    {
        testing_support::DiskFull full;
        ASSERT_TRUE(full.active);
        EXPECT_EQ(0, saveConfig(game));
    }
    EXPECT_EQ(before, readData("gameconfig.sav"));
    EXPECT_FALSE(dataExists("gameconfig.sav.tmp"));
}

TEST_F(PlayTest, ImpossibleStatisticsAreRefusedAndKept) {
    // Each case breaks one rule of the loader: 974 bytes, no negative numbers, best times in order
    // without gaps, names that end within their 32 bytes, flags of 0 or 1. A 50 at byte 420, for
    // one, puts 50 after the 100 of place 0.
    struct Case {
        const char* what;
        void (*damage)(std::vector<uint8_t>&);
    };
    // Hard's record starts at 408: counts at 408 and 412, best times at 416, names at 436.
    const Case cases[] = {
        {"short", [](std::vector<uint8_t>& b) { b.pop_back(); }},
        {"long", [](std::vector<uint8_t>& b) { b.push_back(1); }},
        {"negative count", [](std::vector<uint8_t>& b) { std::memset(&b[408], 0xFF, 4); }},
        {"negative total", [](std::vector<uint8_t>& b) { b[415] = 0x80; }},
        {"negative best", [](std::vector<uint8_t>& b) { std::memset(&b[432], 0xFF, 4); }},
        {"out of order", [](std::vector<uint8_t>& b) { b[420] = 50; }},
        {"a gap",
         [](std::vector<uint8_t>& b) {
             b[420] = 0;
             b[421] = 0;
         }},
        {"a time after the gap",
         [](std::vector<uint8_t>& b) {
             std::memset(&b[32 + 8], 0, 20);
             b[32 + 8 + 4] = 9;  // Easy: place 1 filled, place 0 empty
         }},
        {"an endless name", [](std::vector<uint8_t>& b) { std::memset(&b[436 + 32], 'x', 32); }},
        {"manualMarks 2", [](std::vector<uint8_t>& b) { b[972] = 2; }},
        {"manualMarks 255", [](std::vector<uint8_t>& b) { b[972] = 0xFF; }},
        {"soundOn 2", [](std::vector<uint8_t>& b) { b[973] = 2; }},
        {"soundOn 128", [](std::vector<uint8_t>& b) { b[973] = 0x80; }},
    };
    fillStats(game);
    // The file differs from the defaults in sound and statistics, so a part of it taken over
    // before the refusal would show below.
    game.soundOn = 0;
    ASSERT_EQ(1, saveConfig(game));
    const std::vector<uint8_t> intact = readData("gameconfig.sav");
    for (const Case& c : cases) {
        std::vector<uint8_t> damaged = intact;
        c.damage(damaged);
        writeData("gameconfig.sav", damaged);
        game = GameState{};
        testing::internal::CaptureStderr();
        EXPECT_EQ(0, loadConfig(game)) << c.what;
        const std::string note = testing::internal::GetCapturedStderr();
        EXPECT_NE(std::string::npos, note.find("gameconfig.sav.damaged")) << c.what << note;
        EXPECT_EQ(1, game.soundOn) << c.what;
        EXPECT_EQ(0, game.manualMarks) << c.what;
        for (const LevelStats& stats : game.shared.levelStats) {
            EXPECT_TRUE(sameStats(LevelStats{}, stats)) << c.what;
        }
        EXPECT_FALSE(dataExists("gameconfig.sav")) << c.what;
        EXPECT_EQ(damaged, readData("gameconfig.sav.damaged")) << c.what;
    }
}

namespace {

// Where each field of configFields lands in the file, as it walks them.
struct ConfigLayout {
    std::vector<std::pair<std::string, int32_t>> fields;  // name, offset
    int32_t size = 0;

    // The offset is noted before size grows, so each field starts where the one before it ended.
    void add(const char* name, size_t bytes) {
        fields.emplace_back(name, size);
        size += static_cast<int32_t>(bytes);
    }
    void reserved(const char* name, int32_t bytes) { add(name, static_cast<size_t>(bytes)); }
    template <class T, size_t N>
    void records(const char*, const T (&records)[N]) {
        // levelStatsFields calls back into this same object, so a level is listed field by field
        // and not as one block.
        for (const T& record : records) levelStatsFields(*this, record);
    }
    template <class T>
    void number(const char* name, const T&) {
        add(name, sizeof(T));
    }
    template <class T, size_t N>
    void numbers(const char* name, const T (&)[N]) {
        // An array counts as one field of its full size: five best times of 4 bytes take 20, which
        // puts the names at record + 28.
        add(name, sizeof(T[N]));
    }
    template <class T>
    void text(const char* name, const T& field) {
        add(name, sizeof field);
    }
    template <class T>
    void flag(const char* name, const T&) {
        add(name, sizeof(T));
    }
};

// The file keeps its layout: a level's record every 188 bytes from 32, the options at the end.
TEST(ConfigFileLayout, EveryFieldStaysAtItsOffsetAndTheSizeIsTheirSum) {
    const GameState game;
    ConfigLayout layout;
    configFields(layout, game);
    for (const auto& [name, offset] : layout.fields) std::printf("%4d %s\n", offset, name.c_str());
    EXPECT_EQ(layout.size, kConfigFileSize);
    EXPECT_EQ(kConfigFileSize, 974);
    // One reserved block, four fields for each of five levels and two flags make 23. The test
    // stops here on another count, because the indexes below reach 22.
    ASSERT_EQ(layout.fields.size(), 1u + 4u * kLevelCount + 2u);
    for (int level = 0; level < kLevelCount; ++level) {
        // Field 0 is the reserved block. Level 2 starts at field 9 and at byte 32 + 376 = 408.
        const size_t first = 1 + 4 * static_cast<size_t>(level);
        const int32_t record = 32 + 188 * level;
        EXPECT_EQ(layout.fields[first], std::make_pair(std::string("solved"), record));
        EXPECT_EQ(layout.fields[first + 1], std::make_pair(std::string("total"), record + 4));
        EXPECT_EQ(layout.fields[first + 2], std::make_pair(std::string("best"), record + 8));
        EXPECT_EQ(layout.fields[first + 3], std::make_pair(std::string("names"), record + 28));
    }
    EXPECT_EQ(layout.fields[21], std::make_pair(std::string("manualMarks"), 972));
    EXPECT_EQ(layout.fields[22], std::make_pair(std::string("soundOn"), 973));
}

}  // namespace
