// SPDX-License-Identifier: MIT
// The assists' file: its layout, that it stands only while an assist is on, and that a missing,
// damaged or unreadable file means every assist off, said once.
#include <filesystem>
#include <string>
#include <vector>

#include "play/assist_settings.h"
#include "play_fixture.h"

using namespace play;

// Writes the two assist flags with saveAssists, looks at the data folder, and reads them back with
// loadAssists into a fresh GameState. The cases of a test share one data folder, so the all-off
// case comes last, when the case before it has left a file that the save must remove. Damaged and
// unreadable differ in what becomes of the file: a damaged one is moved to assists.sav.damaged, an
// unreadable one stays in place and blocks saving.
TEST_F(PlayTest, TheAssistsFileIsOneFlagByteEachAndStandsOnlyWhileOneIsOn) {
    struct Case {
        uint8_t sameDigits, conflicts;
        bool stands;
    };
    const Case cases[] = {{1, 0, true}, {0, 1, true}, {1, 1, true}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sameDigits) + std::to_string(c.conflicts));
        game.assists = {c.sameDigits, c.conflicts};
        ASSERT_EQ(1, saveAssists(game));
        ASSERT_EQ(c.stands, dataExists("assists.sav"));
        GameState loaded;
        EXPECT_EQ(c.stands ? 1 : 0, loadAssists(loaded));
        EXPECT_EQ(c.sameDigits, loaded.assists.sameDigits);
        EXPECT_EQ(c.conflicts, loaded.assists.conflicts);
        EXPECT_EQ(0, loaded.shared.noticePending) << "a missing file is no news";
        if (c.stands) {
            EXPECT_EQ((std::vector<uint8_t>{c.sameDigits, c.conflicts}), readData("assists.sav"));
        }
    }
}

TEST_F(PlayTest, ADamagedAssistsFileMeansEveryAssistOffAndIsKeptAndSaidOnce) {
    // Wrong lengths first (0, 1 and 3 bytes instead of 2), then the right length with a byte that
    // is neither 0 nor 1.
    const std::vector<uint8_t> damaged[] = {{}, {1}, {1, 1, 0}, {2, 0}, {0, 255}};
    for (const std::vector<uint8_t>& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        // Each round starts without a set-aside copy, so the one compared below comes from this
        // load.
        std::filesystem::remove(dataPath("assists.sav.damaged"));
        writeData("assists.sav", bytes);
        GameState loaded;
        // Both start on, so the zeros below show that the load switched them off.
        loaded.assists = {1, 1};
        EXPECT_EQ(0, loadAssists(loaded));
        EXPECT_EQ(0, loaded.assists.sameDigits);
        EXPECT_EQ(0, loaded.assists.conflicts);
        EXPECT_EQ(1, loaded.shared.noticePending);
        EXPECT_NE(std::string::npos,
                  std::string(loaded.shared.noticeText).find("assists.sav.damaged"));
        EXPECT_FALSE(dataExists("assists.sav"));
        EXPECT_EQ(bytes, readData("assists.sav.damaged"));
        // Set aside, it is not there to be said again at the next start.
        GameState next;
        EXPECT_EQ(0, loadAssists(next));
        EXPECT_EQ(0, next.shared.noticePending);
    }
}

TEST_F(PlayTest, AnUnreadableAssistsFileIsLeftAndNeverSavedOver) {
    // A directory of that name is there but cannot be read as a file.
    std::filesystem::create_directory(dataPath("assists.sav"));
    GameState loaded;
    EXPECT_EQ(0, loadAssists(loaded));
    EXPECT_EQ(0, loaded.assists.sameDigits);
    EXPECT_EQ(1, loaded.shared.noticePending);
    EXPECT_TRUE(isAssistsFileUnreadable(loaded));
    // With both on there is something to write, so the 0 below is a refusal.
    loaded.assists = {1, 1};
    EXPECT_EQ(0, saveAssists(loaded));
    EXPECT_TRUE(std::filesystem::is_directory(dataPath("assists.sav")));
}
