// SPDX-License-Identifier: MIT
// The best-time dialog: the on-screen keyboard by keys and taps, the 13-character name, the
// ways to accept it, what it draws, and a whole solve from the board to the statistics.
#include <cstring>
#include <string>

#include "engine/sudoku.h"
#include "platform/font.h"
#include "play/dialog_list.h"
#include "play/operations.h"
#include "screen_fixture.h"
#include "ui/screen_layout.h"

namespace {

class NameEntryTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        startGame();
    }
    // The dialog for a new best time at place `rank` of the current level, on key `key`.
    void openOn(int16_t key, int32_t rank = 0) {
        game().shared.keyboardKey = key;
        game().shared.newBestRank = rank;
        game().shared.DialogId = play::kNewBestTimeDialog;
        frames();
    }
    std::string name() { return game().shared.nameText; }
    // The centre of key i's square.
    void tapKey(int i) {
        const ui::layout::KeyPosition& key = ui::layout::keyboardKeys[i];
        tap(key.kx + 34, key.ky + 144);
    }
    // Whether the text stands at (x, y) in the dialog font: the frame equals `before` with the
    // text laid over it, everywhere in `region`.
    bool showsText(const platform::BackBuffer& before, int x, int y, const char* text,
                   const platform::Rect& region) {
        platform::BackBuffer expected = before;
        platform::drawTextAlpha(expected, x, y, gameApp().images.dialogFont, text,
                                platform::kDrawOpaque);
        bool changed = false, same = true;
        for (int row = region.top; row < region.bottom; ++row) {
            for (int column = region.left; column < region.right; ++column) {
                const size_t i = size_t(row) * 240 + size_t(column);
                changed |= expected.pixels[i] != before.pixels[i];
                same &= expected.pixels[i] == screen().pixels[i];
            }
        }
        return changed && same;
    }
};

struct KeyStep {
    int16_t from;
    int code;
    int16_t to;
};

TEST_F(NameEntryTest, DirectionKeysStepThroughTheKeyOrderWithWrap) {
    const KeyStep steps[] = {
        {3, platform::kKeyUp, 33},    {33, platform::kKeyDown, 3}, {0, platform::kKeyLeft, 36},
        {36, platform::kKeyRight, 0}, {5, platform::kKeyRight, 6}, {12, platform::kKeyLeft, 11},
        {9, platform::kKeyDown, 16},  {35, platform::kKeyDown, 5}, {6, platform::kKeyUp, 36},
        {7, platform::kKeyUp, 0},
    };
    for (const KeyStep& step : steps) {
        SCOPED_TRACE(testing::Message() << step.from << " by " << step.code);
        openOn(step.from);
        key(step.code);
        EXPECT_EQ(game().shared.keyboardKey, step.to);
        EXPECT_EQ(name(), "");
    }
}

TEST_F(NameEntryTest, SelectTypesTheSelectedKeyAndBackDeletes) {
    openOn(32);
    key(platform::kKeySelect);
    key(platform::kKeyRight);
    key(platform::kKeySelect);
    EXPECT_EQ(name(), "WV");  // the fourth row reads W before V
    key(platform::kKeyBack);
    EXPECT_EQ(name(), "W");
    key(platform::kKeyBack);
    key(platform::kKeyBack);
    EXPECT_EQ(name(), "");
    EXPECT_EQ(game().shared.nameLength, 0);
    EXPECT_EQ(game().shared.DialogId, play::kNewBestTimeDialog);
}

TEST_F(NameEntryTest, ANameKeepsItsFirst13LettersAndTheDeleteKeyRemovesThe13th) {
    openOn(0);
    const int letters[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25};  // A..O
    for (int key : letters) tapKey(key);
    EXPECT_EQ(name(), "ABCDEFGHIJKLM");
    EXPECT_EQ(game().shared.nameLength, 13);
    tapKey(ui::layout::kDeleteKey);
    EXPECT_EQ(name(), "ABCDEFGHIJKL");
    EXPECT_EQ(game().shared.nameLength, 12);
    EXPECT_EQ(game().shared.nameText[12], '\0');
    EXPECT_EQ(game().shared.keyboardKey, 0);  // taps never move the selection
}

// A keyboard types into the name what the on-screen keys would, silently as they do, and
// nothing the keys lack; the selection stays, and the keys keep their meaning.
TEST_F(NameEntryTest, TypedCharactersGoIntoTheNameAsTheirKeysWould) {
    struct Typing {
        const char* typed;
        const char* name;
    };
    const Typing typings[] = {
        {"ANNA", "ANNA"},
        {"anna", "ANNA"},                       // the keys show capitals
        {"R2D2", "R2D2"},                       // digits are keys too
        {"a b-c.*#!", "ABC"},                   // no key shows these, '*' is no delete
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLM"},  // 13 at most
        {"WV", "WV"},
    };
    for (const Typing& t : typings) {
        SCOPED_TRACE(t.typed);
        openOn(5);
        for (const char* c = t.typed; *c; ++c) {
            type(*c);
            EXPECT_EQ(host->sound().lastFrame.count, 0) << "typing " << *c;
        }
        EXPECT_EQ(name(), t.name);
        EXPECT_EQ(game().shared.nameLength, static_cast<int>(std::strlen(t.name)));
        EXPECT_EQ(game().shared.keyboardKey, 5);
        EXPECT_EQ(game().shared.DialogId, play::kNewBestTimeDialog);
        std::memset(game().shared.nameText, 0, sizeof game().shared.nameText);
        game().shared.nameLength = 0;
    }
    // Back still deletes and Select still types the selected key after typing.
    openOn(10);
    type('Z');
    key(platform::kKeySelect);
    EXPECT_EQ(name(), "ZA");
    key(platform::kKeyBack);
    EXPECT_EQ(name(), "Z");
}

// On the board a letter does nothing: it is neither a digit nor a command.
TEST_F(NameEntryTest, ALetterOnTheBoardChangesNothing) {
    const std::string before(game().engine.board, 81);
    type('A');
    type('z');
    EXPECT_EQ(std::string(game().engine.board, 81), before);
    EXPECT_EQ(game().shared.DialogId, play::kNoDialog);
}

TEST_F(NameEntryTest, ATapTypesTheKeyWhoseSquareHoldsItCornersIncluded) {
    struct Tap {
        int x, y;
        const char* typed;
    };
    const Tap taps[] = {
        {26, 137, "1"},   // key 0's top left pixel
        {44, 155, "1"},   // and its bottom right
        {45, 137, "2"},   // key 1's top left
        {30, 136, ""},    // one above key 0
        {25, 140, ""},    // one left of key 0
        {64, 140, ""},    // between keys 1 and 2
        {100, 200, "W"},  // key 32
        {120, 200, "V"},  // key 33
        {193, 215, "Z"},  // key 36's bottom right
        {194, 215, ""},   // right of it
        {140, 120, ""},   // the name field
    };
    for (const Tap& t : taps) {
        SCOPED_TRACE(testing::Message() << t.x << "," << t.y);
        openOn(5);
        tap(t.x, t.y);
        EXPECT_EQ(name(), t.typed);
        EXPECT_EQ(game().shared.keyboardKey, 5);
        EXPECT_EQ(game().shared.DialogId, play::kNewBestTimeDialog);
        std::memset(game().shared.nameText, 0, sizeof game().shared.nameText);
        game().shared.nameLength = 0;
    }
}

TEST_F(NameEntryTest, OkCloseAndBothApplicationKeysStoreTheNameAndShowWellDone) {
    struct Accept {
        const char* how;
        int code;  // 0: a tap at (x, y)
        int x, y;
        bool accepts;
    };
    const Accept ways[] = {
        {"OK's first pixel", 0, 71, 222, true},
        {"OK's last pixel", 0, 102, 235, true},
        {"Close's first pixel", 0, 121, 222, true},
        {"Close's last pixel", 0, 153, 235, true},
        {"application key 1", platform::kKeyApp1, 0, 0, true},
        {"application key 2", platform::kKeyApp2, 0, 0, true},
        {"left of OK", 0, 70, 228, false},
        {"between the buttons", 0, 110, 228, false},
        {"below Close", 0, 130, 236, false},
    };
    play::LevelStats& stats = game().shared.levelStats[game().level];
    for (const Accept& way : ways) {
        SCOPED_TRACE(way.how);
        std::strcpy(stats.bestNames[2], "OLD");
        std::strcpy(game().shared.nameText, "AB");
        game().shared.nameLength = 2;
        openOn(8, 2);
        if (way.code != 0) key(way.code);
        else tap(way.x, way.y);
        if (way.accepts) {
            EXPECT_STREQ(stats.bestNames[2], "AB");
            EXPECT_EQ(game().shared.DialogId, play::kWellDoneBox);
            EXPECT_EQ(game().shared.newBestRank, -1);
            EXPECT_EQ(game().shared.nameLength, 0);
            EXPECT_EQ(name(), "");
        } else {
            EXPECT_STREQ(stats.bestNames[2], "OLD");
            EXPECT_EQ(game().shared.DialogId, play::kNewBestTimeDialog);
            EXPECT_EQ(name(), "AB");
        }
        EXPECT_EQ(game().shared.keyboardKey, 8);
    }
}

TEST_F(NameEntryTest, AcceptingAtOnceStoresAnEmptyName) {
    play::LevelStats& stats = game().shared.levelStats[game().level];
    std::strcpy(stats.bestNames[0], "OLD");
    openOn(0);
    tap(80, 228);
    EXPECT_STREQ(stats.bestNames[0], "");
    EXPECT_EQ(game().shared.DialogId, play::kWellDoneBox);
}

TEST_F(NameEntryTest, DrawsTheFrameTheNameFieldAndTheSelectedKeyInGreen) {
    for (int16_t key : {int16_t(0), int16_t(19), int16_t(33), int16_t(36)}) {
        SCOPED_TRACE(key);
        openOn(key);
        EXPECT_TRUE(isOutlined({21, 49, 230, 246}, 0x996633));
        EXPECT_TRUE(isOutlined({60, 116, 170, 133}, 0x000000));
        EXPECT_TRUE(isFilled({61, 117, 169, 132}, 0xFFFFFF));  // the name is empty
        const ui::layout::KeyPosition& at = ui::layout::keyboardKeys[key];
        const platform::Rect outline{at.kx + 25, at.ky + 135, at.kx + 43, at.ky + 153};
        EXPECT_TRUE(isOutlined(outline, 0x00FF00));
        // Only the selected key is outlined.
        EXPECT_EQ(countPixels({25, 135, 225, 245}, 0x00FF00), 4 * 18 - 4);
    }
}

TEST_F(NameEntryTest, TheTypedNameStandsInTheNameField) {
    openOn(0);
    const platform::BackBuffer empty = screen();
    std::strcpy(game().shared.nameText, "MORVANE42");
    game().shared.nameLength = 9;
    frames();
    EXPECT_TRUE(showsText(empty, 65, 120, "MORVANE42", {61, 117, 169, 132}));
}

// The whole way: a puzzle solved on the board, a name typed on the keyboard, the "Well Done"
// box, and the name in the statistics.
TEST_F(NameEntryTest, ASolvedPuzzlesBestTimeNameReachesTheStatistics) {
    const int level = game().level;
    game().elapsedSeconds = 300;
    const char* board = game().engine.board;
    const int32_t* solution = game().engine.solution;
    for (int cell = 0; cell < play::kCellCount; ++cell) {
        if (board[cell] != ' ') continue;
        game().cursorX = cell / 9;
        game().cursorY = cell % 9;
        type(char('0' + solution[cell]));
    }
    ASSERT_EQ(game().shared.DialogId, play::kNewBestTimeDialog);
    const int32_t seconds = game().elapsedSeconds;

    // "ZED": Z is key 36, E key 14, D key 13.
    game().shared.keyboardKey = 0;
    for (int code :
         {platform::kKeyLeft, platform::kKeySelect, platform::kKeyRight, platform::kKeyDown,
          platform::kKeyDown, platform::kKeySelect, platform::kKeyLeft, platform::kKeySelect})
        key(code);
    EXPECT_EQ(name(), "ZED");
    tap(130, 228);  // "Close"
    ASSERT_EQ(game().shared.DialogId, play::kWellDoneBox);
    EXPECT_EQ(game().shared.keyboardKey, 13);

    // The "Well Done" box's own answer (a new game) belongs to the message boxes; the
    // statistics dialog is opened as the menu's "Statistics" does.
    play::requestNewGame(game());
    startGame();
    game().shared.DialogId = play::kStatisticsDialog;
    frames();

    const play::LevelStats& stats = game().shared.levelStats[level];
    EXPECT_EQ(stats.solvedCount, 1);
    EXPECT_EQ(stats.bestSeconds[0], seconds);
    EXPECT_STREQ(stats.bestNames[0], "ZED");
    EXPECT_EQ(game().shared.statsLevel, level);

    // On screen: the first place's line, "No.1 \t <time> \tZED \r\n", is the fifth line.
    const platform::BackBuffer shown = screen();
    std::strcpy(game().shared.levelStats[level].bestNames[0], "");
    frames();
    const platform::BackBuffer nameless = screen();
    std::strcpy(game().shared.levelStats[level].bestNames[0], "ZED");
    frames();
    ASSERT_EQ(screen().pixels, shown.pixels);
    char time[play::kTimeTextSize];
    const std::string before = std::string("No.1 \t ") + play::formatTime(seconds, time) + " \t";
    const platform::AlphaSurface& font = gameApp().images.dialogFont;
    const int x = 30 + platform::lineWidth(font.font, before.c_str());
    const int y = 75 + 4 * font.font.lineHeight;
    EXPECT_TRUE(showsText(nameless, x, y, "ZED", {22, 50, 222, 200}));
}

}  // namespace
