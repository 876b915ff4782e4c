// SPDX-License-Identifier: MIT
// The game-state files: their layout, round trips, the slot list, damaged files and the save
// that never leaves a half-written file.
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "play/config.h"
#include "play/operations.h"
#include "play/saved_games.h"
#include "play_fixture.h"
#include "support/disk_full.h"

using namespace play;

namespace {

// Reads four bytes, lowest first, so 02 03 04 00 gives 0x00040302 and four FF bytes give -1. The
// top byte is widened to unsigned before the shift, because shifting a value of 0x80 or more by 24
// would overflow an int. The caller must make sure that at + 3 is inside the vector.
int32_t int32At(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                static_cast<uint32_t>(bytes[at + 3]) << 24);
}

}  // namespace

class SavedGameTest : public PlayTest {
protected:
    // A generated game with something in every stored field.
    void startPlayedGame() {
        // The deal comes first, since it sets up the game that the assignments below then change.
        startGeneratedGame(777);
        game.level = 2;
        game.autoMarks = 0;  // changed during the game: stored, not yet applied
        game.cursorX = 7;
        game.cursorY = 1;
        game.elapsedSeconds = 0x00040302;  // four different bytes, under 99 hours
        game.scoresOff = 1;
        game.solutionShown = 1;
        game.markHighlight[5] = 1;
        game.shared.themeIndex = 3;
    }
};

TEST_F(SavedGameTest, TheFileIsTheFieldsInLayoutOrder) {
    startPlayedGame();
    ASSERT_EQ(1, saveGame(game, 0));
    std::vector<uint8_t> bytes = readData("gamestate.sav");
    // The fields are packed without padding, which is why level sits at the odd offset 3, right
    // after three one-byte flags.
    ASSERT_EQ(2297u, bytes.size());
    EXPECT_EQ(1, bytes[0]);  // gameReady
    EXPECT_EQ(0, bytes[1]);  // ownPuzzle
    EXPECT_EQ(1, bytes[2]);  // solutionShown
    EXPECT_EQ(2, int32At(bytes, 3));
    EXPECT_EQ(0, std::memcmp(game.colHas, &bytes[7], 81));
    // The three presence tables of 81 bytes each fill offsets 7 to 249, so the marks start at 7 +
    // 3 * 81 = 250.
    EXPECT_EQ(0, std::memcmp(game.marks, &bytes[250], 729));
    EXPECT_EQ(0, std::memcmp(game.editable, &bytes[979], 81));
    EXPECT_EQ(7, int32At(bytes, 1141));
    EXPECT_EQ(1, int32At(bytes, 1145));
    EXPECT_EQ(1, bytes[1150 + 5]);
    EXPECT_EQ(0, bytes[1879]);
    // The low byte of 0x00040302 comes first; four distinct bytes would expose any other order.
    EXPECT_EQ(0x02, bytes[1880]);
    EXPECT_EQ(0x00040302, int32At(bytes, 1880));
    EXPECT_EQ(static_cast<int32_t>(game.puzzleSeed), int32At(bytes, 1884));
    EXPECT_EQ(0, std::memcmp(game.engine.board, &bytes[1888], 81));
    // Each solution cell takes four bytes, unlike the one-byte board cells, so the block runs from
    // 1969 to 2292.
    for (int c = 0; c < 81; ++c) EXPECT_EQ(game.engine.solution[c], int32At(bytes, 1969 + 4 * c));
    EXPECT_EQ(1, bytes[2293]);
    EXPECT_EQ(3, bytes[2294]);
    EXPECT_EQ(0, bytes[2295]);
    EXPECT_EQ(0, bytes[2296]);
}

TEST_F(SavedGameTest, LoadingRestoresTheGameWithAnEmptyHistory) {
    startPlayedGame();
    ASSERT_EQ(1, saveGame(game, 4));
    // The encoded bytes are the reference for the comparison after loading, taken before the game
    // is changed.
    uint8_t saved[kGameFileSize];
    encodeGame(game, saved);

    // Everything checked after the load is first given another value: a different grid and level,
    // a move for the history, cleared reports and another theme. Without this a load that did
    // nothing could pass.
    startEmptyGrid();
    game.level = 0;
    enterDigit(game, audio, 0, 0, 0);
    game.reports = {};
    game.shared.themeIndex = 8;
    ASSERT_EQ(1, loadGame(game, 4));

    uint8_t loaded[kGameFileSize];
    encodeGame(game, loaded);
    EXPECT_EQ(0, std::memcmp(saved, loaded, kGameFileSize));
    EXPECT_EQ(3, game.shared.themeIndex);
    // The mode is not stored in the file; it is derived from autoMarks, which was saved as 0.
    EXPECT_EQ(1, game.manualMarks);  // follows the loaded option
    EXPECT_EQ(0, game.history.count);
    EXPECT_EQ(0, game.history.digits[0]);
    EXPECT_EQ(1, game.reports.gameLoaded);  // the screen forgets the button flashes
    EXPECT_STREQ("Resuming Last Sudoku . . .", game.shared.introText);
    // Sounds so far are dropped, so silence after the undo shows that the loaded game has no move
    // to take back.
    takeSounds();
    undoMove(game, audio);
    EXPECT_TRUE(takeSounds().empty());
}

// Played with the player's own marks, the option switched on for the next game, saved: the
// game comes back with automatic marks, so its marks must be the candidates. Found by the soak.
TEST_F(SavedGameTest, AGameThatComesBackWithAutomaticMarksGetsTheCandidates) {
    startGeneratedGame(777);
    game.manualMarks = 1;
    std::memset(game.marks, 0, sizeof game.marks);
    game.marks[5] = 1;  // one pencil mark
    game.autoMarks = 1;
    ASSERT_EQ(1, saveGame(game, 0));
    GameState loaded;
    ASSERT_EQ(1, loadGame(loaded, 0));
    EXPECT_EQ(0, loaded.manualMarks);
    // Recomputing the marks on a copy must change nothing, which means the load had already filled
    // in the candidates. The file held a single pencil mark, so they cannot have come from there.
    GameState candidates = loaded;
    refreshMarks(candidates);
    EXPECT_EQ(0, std::memcmp(candidates.marks, loaded.marks, sizeof loaded.marks));

    game.autoMarks = 0;  // the other way round the player's marks stay as they were
    ASSERT_EQ(1, saveGame(game, 0));
    ASSERT_EQ(1, loadGame(loaded, 0));
    EXPECT_EQ(1, loaded.manualMarks);
    EXPECT_EQ(0, std::memcmp(game.marks, loaded.marks, sizeof loaded.marks));
}

TEST_F(SavedGameTest, ASolvedGameIsNotSavedAndTheOldFileStays) {
    startPlayedGame();
    ASSERT_EQ(1, saveGame(game, 0));
    std::vector<uint8_t> before = readData("gamestate.sav");
    game.solved = 1;
    // A new play time makes the bytes differ, so an unwanted save would show in the comparison.
    game.elapsedSeconds = 5;
    EXPECT_EQ(0, saveGame(game, 0));
    EXPECT_EQ(before, readData("gamestate.sav"));
}

TEST_F(SavedGameTest, AFailedWriteReturnsZeroAndKeepsTheOldFile) {
    startPlayedGame();
    ASSERT_EQ(1, saveGame(game, 2));
    std::vector<uint8_t> before = readData("gamestate2.sav");
    // Without a change, a save that went through would write the same bytes and go unnoticed.
    game.elapsedSeconds = 9;
    {
        // The block limits the simulated full disk to this one save; the checks after it run once
        // the object is destroyed.
        testing_support::DiskFull full;
        // If the simulation is not in force, the save would succeed and the test would prove
        // nothing, so it stops here.
        ASSERT_TRUE(full.active);
        EXPECT_EQ(0, saveGame(game, 2));
    }
    EXPECT_EQ(before, readData("gamestate2.sav"));
    // The temporary file next to the target must not be left behind by a failed save.
    EXPECT_FALSE(dataExists("gamestate2.sav.tmp"));
}

TEST_F(SavedGameTest, MissingFilesChangeNothing) {
    startPlayedGame();
    uint8_t before[kGameFileSize];
    encodeGame(game, before);
    // Nothing has been saved in this test, so neither the default file nor the last slot exists.
    EXPECT_EQ(0, loadGame(game, 0));
    EXPECT_EQ(0, loadGame(game, 10));
    uint8_t after[kGameFileSize];
    encodeGame(game, after);
    EXPECT_EQ(0, std::memcmp(before, after, kGameFileSize));
}

TEST(SlotNames, SlotsOneToTenHaveANumber) {
    struct Case {
        int slot;
        const char* name;
    };
    // Only 1 to 10 put their number in the name; every other value, on either side, falls back to
    // the default file. The caller supplies the buffer, and slot 10 gives the longest name here.
    const Case cases[] = {{0, "gamestate.sav"},
                          {1, "gamestate1.sav"},
                          {10, "gamestate10.sav"},
                          {11, "gamestate.sav"},
                          {-1, "gamestate.sav"}};
    for (const Case& c : cases) {
        char name[kSlotNameSize];
        EXPECT_STREQ(c.name, slotFileName(c.slot, name));
    }
}

TEST_F(SavedGameTest, TheListShowsEachSlotsTimeOrEmpty) {
    startPlayedGame();
    ASSERT_EQ(1, saveGame(game, 3));
    ASSERT_EQ(1, saveGame(game, 0));  // the default file is no slot
    std::time_t now = std::time(nullptr);
    // The time is built from local time so that the expected text holds in any time zone. Month 2
    // is March, as tm_mon counts from 0, and tm_isdst = -1 lets mktime work out daylight saving
    // for that day. The current year is kept, since the list does not show a year.
    std::tm when = *std::localtime(&now);
    when.tm_mon = 2;
    when.tm_mday = 3;
    when.tm_hour = 9;
    when.tm_min = 5;
    when.tm_sec = 7;
    when.tm_isdst = -1;
    utimbuf times{std::mktime(&when), std::mktime(&when)};
    // The time has to be set after the save, because writing the file would stamp it with the
    // current time.
    ASSERT_EQ(0, utime(dataPath("gamestate3.sav").c_str(), &times));

    EXPECT_EQ(1, slotExists(3));
    EXPECT_EQ(0, slotExists(4));
    // The default file does exist by now, but it is not a numbered slot.
    EXPECT_EQ(0, slotExists(0));
    char text[kDialogTextSize];
    buildSlotList(text);
    EXPECT_STREQ(
        "1 < empty >\r\n2 < empty >\r\n3 gamestate3.sav 03-03 09:05:07\r\n4 < empty >\r\n"
        "5 < empty >\r\n6 < empty >\r\n7 < empty >\r\n8 < empty >\r\n9 < empty >\r\n"
        "10 < empty >\r\n",
        text);
}

TEST_F(SavedGameTest, AnOutOfRangeThemeIsTakenAsTheNearerEnd) {
    startPlayedGame();
    ASSERT_EQ(1, saveGame(game, 1));
    std::vector<uint8_t> bytes = readData("gamestate1.sav");
    struct Case {
        uint8_t low, high;
        int16_t want;
    };
    // The two bytes form a signed 16-bit number, low byte first: 12 comes back as 8, FD FF is -3
    // and comes back as 0, and 5 is kept. Unlike the fields in the damage test below, a theme out
    // of range does not get the file refused.
    for (Case c : {Case{12, 0, 8}, Case{0xFD, 0xFF, 0}, Case{5, 0, 5}}) {
        bytes[2294] = c.low;
        bytes[2295] = c.high;
        writeData("gamestate1.sav", bytes);
        EXPECT_EQ(1, loadGame(game, 1));
        EXPECT_EQ(c.want, game.shared.themeIndex);
    }
}

TEST_F(SavedGameTest, ADamagedFileIsRefusedAndKept) {
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*damage)(std::vector<uint8_t>&);
    };
    // Each entry breaks one rule: the exact length, flags of 0 or 1, or the range of a number.
    // Offset 250 + 728 is the last mark, so the whole table has to be checked. Setting one byte to
    // 5, 9 or 10 is enough for a four-byte field, because its other bytes are already 0. A set
    // solved flag is refused too, matching saveGame(), which does not save a solved game.
    const Case cases[] = {
        {"short", [](std::vector<uint8_t>& b) { b.resize(2000); }},
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
        {"long", [](std::vector<uint8_t>& b) { b.push_back(0); }},
        {"gameReady 2", [](std::vector<uint8_t>& b) { b[0] = 2; }},
        {"a presence flag 7", [](std::vector<uint8_t>& b) { b[100] = 7; }},
        {"a mark 2", [](std::vector<uint8_t>& b) { b[250 + 728] = 2; }},
        {"a highlight 255", [](std::vector<uint8_t>& b) { b[1150] = 255; }},
        {"autoMarks 3", [](std::vector<uint8_t>& b) { b[2296] = 3; }},
        {"solved 1", [](std::vector<uint8_t>& b) { b[1879] = 1; }},
        {"level 5", [](std::vector<uint8_t>& b) { b[3] = 5; }},
        {"level -1", [](std::vector<uint8_t>& b) { b[3] = b[4] = b[5] = b[6] = 0xFF; }},
        {"cursorX 9", [](std::vector<uint8_t>& b) { b[1141] = 9; }},
        {"cursorY -1", [](std::vector<uint8_t>& b) { std::memset(&b[1145], 0xFF, 4); }},
        // A negative play time would enter the best times and get the statistics refused.
        {"elapsedSeconds -1", [](std::vector<uint8_t>& b) { std::memset(&b[1880], 0xFF, 4); }},
        // The largest number would wrap negative at the next tick of the clock.
        {"elapsedSeconds 2147483647",
         [](std::vector<uint8_t>& b) {
             // FF FF FF 7F, low byte first, is 2147483647.
             std::memset(&b[1880], 0xFF, 3);
             b[1883] = 0x7F;
         }},
        {"elapsedSeconds 99 hours and 1 second",
         [](std::vector<uint8_t>& b) {
             // This is 356401, one second past the limit, written low byte first like the other
             // numbers.
             const int32_t past = 99 * 3600 + 1;
             for (int i = 0; i < 4; ++i) b[1880 + i] = static_cast<uint8_t>(past >> (8 * i));
         }},
        {"board '0'", [](std::vector<uint8_t>& b) { b[1888 + 40] = '0'; }},
        {"board NUL", [](std::vector<uint8_t>& b) { b[1888] = 0; }},
        {"solution 10", [](std::vector<uint8_t>& b) { b[1969 + 8] = 10; }},
        {"solution -1", [](std::vector<uint8_t>& b) { std::memset(&b[1969], 0xFF, 4); }},
    };
    startPlayedGame();
    ASSERT_EQ(1, saveGame(game, 0));
    const std::vector<uint8_t> intact = readData("gamestate.sav");
    writeData("gamestate.sav.damaged", {1, 2, 3});  // an older one is replaced
    for (const Case& c : cases) {
        // Each case starts from the intact bytes, so exactly one kind of damage is tested at a
        // time. The file must be written anew as well, since the previous refusal moved it away.
        std::vector<uint8_t> damaged = intact;
        c.damage(damaged);
        writeData("gamestate.sav", damaged);
        startEmptyGrid();
        uint8_t before[kGameFileSize];
        encodeGame(game, before);
        // Cleared so that a resume message set by a refused load would be seen.
        game.shared.introText[0] = '\0';

        EXPECT_EQ(0, loadGame(game, 0)) << c.what;
        uint8_t after[kGameFileSize];
        encodeGame(game, after);
        EXPECT_EQ(0, std::memcmp(before, after, kGameFileSize)) << c.what;
        EXPECT_STREQ("", game.shared.introText) << c.what;
        // A refused file is renamed, not deleted: the original name is free again and the .damaged
        // file holds the same bytes, replacing those of the previous case.
        EXPECT_FALSE(dataExists("gamestate.sav")) << c.what;
        EXPECT_EQ(damaged, readData("gamestate.sav.damaged")) << c.what;
    }
}

namespace {

// Where each field of gameFields lands in the file, as it walks them.
struct FieldLayout {
    struct Field {
        std::string name;
        int32_t offset, size;
    };
    std::vector<Field> fields;
    int32_t size = 0;

    void add(const char* name, size_t bytes) {
        // The size so far is the offset of the new field, so it must be stored before the field's
        // own bytes are added. After three one-byte flags, level gets offset 3 and the total
        // becomes 7.
        fields.push_back({name, size, static_cast<int32_t>(bytes)});
        size += static_cast<int32_t>(bytes);
    }
    template <class T>
    void number(const char* name, const T&, int64_t, int64_t) {
        add(name, sizeof(T));
    }
    // Taking the array by reference keeps its length N, so sizeof covers all elements; 81 numbers
    // of four bytes give 324. A pointer parameter would lose the length.
    template <class T, size_t N>
    void numbers(const char* name, const T (&)[N], int64_t, int64_t) {
        add(name, sizeof(T[N]));
    }
    template <class T>
    void clamped(const char* name, const T&, int64_t, int64_t) {
        add(name, sizeof(T));
    }
    template <class T, size_t N>
    void cells(const char* name, const T (&)[N]) {
        add(name, sizeof(T[N]));
    }
};

// The files already written keep their layout: each field stays where it stood, whatever is
// added after it. The walk prints the whole layout.
TEST(GameFileLayout, EveryFieldStaysAtItsOffsetAndTheSizeIsTheirSum) {
    // Entries here describe files that already exist, so they stay as they are, and a new field
    // belongs after the last one. Each offset is the previous offset plus its size, such as 2294 +
    // 2 = 2296 for autoMarks.
    const struct {
        const char* name;
        int32_t offset, size;
    } kept[] = {
        {"gameReady", 0, 1},     {"ownPuzzle", 1, 1},
        {"solutionShown", 2, 1}, {"level", 3, 4},
        {"colHas", 7, 81},       {"rowHas", 88, 81},
        {"boxHas", 169, 81},     {"marks", 250, 729},
        {"editable", 979, 81},   {"ownGiven", 1060, 81},
        {"cursorX", 1141, 4},    {"cursorY", 1145, 4},
        {"pencilMode", 1149, 1}, {"markHighlight", 1150, 729},
        {"solved", 1879, 1},     {"elapsedSeconds", 1880, 4},
        {"puzzleSeed", 1884, 4}, {"board", 1888, 81},
        {"solution", 1969, 324}, {"scoresOff", 2293, 1},
        {"themeIndex", 2294, 2}, {"autoMarks", 2296, 1},
    };
    const GameState game;
    FieldLayout layout;
    gameFields(layout, game);
    for (const FieldLayout::Field& field : layout.fields)
        std::printf("%5d %-14s %4d bytes\n", field.offset, field.name.c_str(), field.size);
    EXPECT_EQ(layout.size, kGameFileSize);
    // More fields than listed are fine, fewer are not. This must stop the test, because the loop
    // below indexes the walked fields by the length of the list.
    ASSERT_GE(layout.fields.size(), std::size(kept));
    for (size_t i = 0; i < std::size(kept); ++i) {
        SCOPED_TRACE(kept[i].name);
        EXPECT_EQ(layout.fields[i].name, kept[i].name);
        EXPECT_EQ(layout.fields[i].offset, kept[i].offset);
        EXPECT_EQ(layout.fields[i].size, kept[i].size);
    }
}

}  // namespace

// Before the first game is dealt there is nothing to save: a file of that state was an
// all-zero board, which the next start called damaged and set aside over the player's kept
// game.
TEST_F(SavedGameTest, NothingIsSavedBeforeAGameIsDealt) {
    startPlayedGame();
    ASSERT_EQ(1, saveGame(game, 0));
    const std::vector<uint8_t> before = readData("gamestate.sav");
    // A default-constructed state on which no game was started; slot 0 already holds a good file
    // that the refused save could harm.
    GameState blank;
    EXPECT_EQ(0, saveGame(blank, 0));
    EXPECT_EQ(before, readData("gamestate.sav"));
}

// The save path writes only what the loader takes back: a debug build stops at the fault, a
// release build refuses the save, says why and keeps the old file. The same holds for the
// configuration.
TEST_F(SavedGameTest, ASaveTheLoaderWouldRefuseIsNotWritten) {
    startPlayedGame();
    ASSERT_EQ(1, saveGame(game, 0));
    ASSERT_EQ(1, saveConfig(game));
    const std::vector<uint8_t> gameBefore = readData("gamestate.sav");
    const std::vector<uint8_t> configBefore = readData("gameconfig.sav");
    // One fault for each file: '0' is no valid board character, and a solved count cannot be
    // negative.
    game.engine.board[40] = '0';
    game.shared.levelStats[2].solvedCount = -1;
    // In a debug build gtest runs the block in a child process and expects it to die with this
    // text, which happens at the first save. In a release build the block simply runs here, and
    // both saves must return 0.
    EXPECT_DEBUG_DEATH(
        {
            EXPECT_EQ(0, saveGame(game, 0));
            EXPECT_EQ(0, saveConfig(game));
        },
        "could not read back");
    // These checks hold in both builds, since a child process writes to the same folder and would
    // leave a changed file behind.
    EXPECT_EQ(gameBefore, readData("gamestate.sav"));
    EXPECT_EQ(configBefore, readData("gameconfig.sav"));
#ifdef NDEBUG
    // Checked only in release builds: in a debug build the save ran in the child process, and its
    // recorded failure is not visible here.
    EXPECT_EQ(platform::lastWriteFailure().error, platform::ENOTLOADABLE);
#endif
}
