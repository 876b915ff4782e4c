// SPDX-License-Identifier: MIT
// The message boxes: every DialogId row answered by every input that answers it, the box's
// pixels and title, its texts fitting the panel, and quitting through the confirmation.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/app_state.h"
#include "engine/sudoku.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "play/dialog_list.h"
#include "play/operations.h"
#include "play/saved_games.h"
#include "screen_fixture.h"
#include "ui/dialog_texts.h"
#include "ui/screen_layout.h"

namespace {

using namespace platform;

// One input for the next frame: a key, or a tap where key is 0.
struct Input {
    int key;
    // Read only when key is 0, so the key constants below leave both at their defaults.
    int x = 0, y = 0;
};
constexpr Input kTapOk{0, 80, 208};  // also Yes
// The same height as kTapOk and 50 pixels to its right: this point answers No in the question
// boxes and must do nothing in a box that has OK alone.
constexpr Input kTapNo{0, 130, 208};
// A point inside the panel but off its buttons. It also lies over a board cell, so it shows that
// an open box keeps the tap from the game.
constexpr Input kTapBoard{0, 100, 100};
constexpr Input kSelect{kKeySelect}, kBack{kKeyBack}, kApp1{kKeyApp1}, kApp2{kKeyApp2};
constexpr Input kUp{kKeyUp};

// Picks the group of checks that EveryBoxAnswersAsItsRowSays makes right after the input.
enum class Effect {
    NewGame,        // requestNewGame: no dialog, the next frame deals
    Closed,         // closeDialog: no dialog, no menu, the game as it was
    SolutionShown,  // scores off, the solution shown, closed
    Quits,          // the application leaves after this frame
    SavedToList,    // back in the save list, the highlighted slot written
    ToListUnsaved,  // back in the save list, nothing written
    Stays,          // nothing changes
};

// The inputs of one row must all have the same effect, so a dialog has one row per outcome, such
// as one for Yes and one for No.
struct AnswerRow {
    int16_t dialog;
    std::vector<Input> inputs;
    Effect effect;
};

class DialogTest : public ScreenTest {
protected:
    void give(const Input& input) {
        if (input.key != 0) key(input.key);
        else tap(input.x, input.y);
    }
    // The returned path holds its own copy of the name, so it outlives the local buffer.
    std::filesystem::path slotFile(int slot) {
        char name[play::kSlotNameSize];
        return folders.data / play::slotFileName(slot, name);
    }
};

// Every input gets its own freshly prepared state, so neither the order of the rows nor that of
// the inputs within a row matters.
TEST_F(DialogTest, EveryBoxAnswersAsItsRowSays) {
    // In the question boxes Select and App1 answer Yes, Back and App2 answer No. The well-done box
    // takes all four as its OK, and the two lists close on Back and App2 as on a tap at OK.
    const AnswerRow rows[] = {
        {play::kWellDoneBox, {kTapOk, kSelect, kBack, kApp1, kApp2}, Effect::NewGame},
        {play::kWellDoneBox, {kTapNo, kTapBoard, kUp}, Effect::Stays},
        {play::kConfirmSolve, {kTapOk, kSelect, kApp1}, Effect::SolutionShown},
        {play::kConfirmSolve, {kTapNo, kBack, kApp2}, Effect::Closed},
        {play::kConfirmQuit, {kTapOk, kSelect, kApp1}, Effect::Quits},
        {play::kConfirmQuit, {kTapNo, kBack, kApp2}, Effect::Closed},
        {play::kOverwriteWarning, {kTapOk, kSelect, kApp1}, Effect::SavedToList},
        {play::kOverwriteWarning, {kTapNo, kBack, kApp2}, Effect::ToListUnsaved},
        {play::kConfirmQuit, {kUp, kTapBoard}, Effect::Stays},
        {play::kSaveList, {kTapOk, kBack, kApp2}, Effect::Closed},
        {play::kLoadList, {kTapOk, kBack, kApp2}, Effect::Closed},
        {play::kLoadList, {kTapNo}, Effect::Stays},
    };
    std::vector<AnswerRow> okRows;
    // These boxes differ only in their text, so they share two rows. Unlike in the question boxes,
    // App1 and App2 answer nothing here.
    for (int16_t dialog : {play::kGradeMessage, play::kInvalidPuzzle, play::kAutoMarksNotice,
                           play::kHelpBox, play::kAboutBox}) {
        okRows.push_back({dialog, {kTapOk, kSelect, kBack}, Effect::Closed});
        okRows.push_back({dialog, {kApp1, kApp2, kTapNo, kTapBoard, kUp}, Effect::Stays});
    }
    std::vector<AnswerRow> all(std::begin(rows), std::end(rows));
    all.insert(all.end(), okRows.begin(), okRows.end());

    startGame();
    for (const AnswerRow& row : all) {
        for (const Input& input : row.inputs) {
            SCOPED_TRACE(testing::Message() << "DialogId " << row.dialog << ", key " << input.key
                                            << " tap " << input.x << "," << input.y);
            if (game().gameReady == 0) frames();  // deal the game a NewGame row asked for
            // A file left by an earlier save would fail the unsaved rows and let a save that
            // writes nothing pass.
            std::filesystem::remove(slotFile(3));
            // Both flags start at 0 so that Yes to solving has to set them, and a row that merely
            // closes the box can prove it left them alone.
            game().solutionShown = 0;
            game().scoresOff = 0;
            // With the menu open beforehand, closing a box (menuOpen 0) can be told from ignoring
            // the input (menuOpen still 1).
            view().menuOpen = 1;
            // The list index counts from 0 and the listed files from 1, so index 2 is the file of
            // slot 3 removed above.
            view().slotIndex = 2;
            game().shared.DialogId = row.dialog;
            give(input);

            const play::GameState& g = game();
            const int dialog = game().shared.DialogId;
            switch (row.effect) {
            case Effect::NewGame:
                EXPECT_EQ(dialog, 0);
                // The old game is given up at once but no new one is dealt yet. The loop deals it
                // before the next input.
                EXPECT_EQ(g.gameReady, 0);
                break;
            case Effect::Closed:
                EXPECT_EQ(dialog, 0);
                EXPECT_EQ(view().menuOpen, 0);
                EXPECT_EQ(g.gameReady, 1);
                EXPECT_EQ(g.solutionShown, 0);
                EXPECT_EQ(g.scoresOff, 0);
                break;
            case Effect::SolutionShown:
                EXPECT_EQ(dialog, 0);
                EXPECT_EQ(g.scoresOff, 1);
                EXPECT_EQ(g.solutionShown, 1);
                break;
            case Effect::Quits:
                EXPECT_EQ(gameApp().state.AppPhase, app::Phase::Exiting);
                gameApp().state.AppPhase = app::Phase::Running;  // the next test row goes on
                break;
            case Effect::SavedToList:
            case Effect::ToListUnsaved:
                EXPECT_EQ(dialog, play::kSaveList);
                // One comparison serves both effects: the file has to exist after Yes and has to
                // be absent after No.
                EXPECT_EQ(std::filesystem::exists(slotFile(3)), row.effect == Effect::SavedToList);
                break;
            case Effect::Stays:
                EXPECT_EQ(dialog, row.dialog);
                EXPECT_EQ(view().menuOpen, 1);
                EXPECT_EQ(g.gameReady, 1);
                break;
            }
            // A Quits row has already put its phase back, so this catches any other answer that
            // ends the run.
            EXPECT_NE(gameApp().state.AppPhase, app::Phase::Exiting);
        }
    }
}

TEST_F(DialogTest, EveryBoxIsOutlinedInSteelBlue) {
    startGame();
    for (int16_t dialog :
         {play::kWellDoneBox, play::kConfirmSolve, play::kGradeMessage, play::kInvalidPuzzle,
          play::kSaveList, play::kLoadList, play::kAutoMarksNotice, play::kHelpBox, play::kAboutBox,
          play::kConfirmQuit, play::kOverwriteWarning}) {
        // Writing the id directly replaces the box that is still up, so none has to be answered
        // before the next.
        game().shared.DialogId = dialog;
        frames();
        EXPECT_TRUE(isOutlined(ui::layout::kBoxOutline, 0x996633)) << "DialogId " << dialog;
    }
}

// The title strip of a box without a title, against the panel with "Morvane" drawn on it by
// the same font; a titled box differs there.
TEST_F(DialogTest, ABoxWithoutTitleIsTitledMorvane) {
    startGame();
    const ui::GameImages& images = gameApp().images;
    Surface expected;
    // The drawing below needs the surface, so a failure here ends the test.
    ASSERT_TRUE(createSurface(expected, kBackBufferWidth, kBackBufferHeight));
    blit(expected, 22, 50, images.dialogBackImage, {0, 0, 200, 175}, kDrawOpaque);
    drawTextAlpha(expected, 25, 52, images.captionFont, "Morvane", kDrawOpaque);
    // Compares only the strip of 200 by 22 pixels at the top of the panel, since the box's own
    // text is missing from the expected picture. Rows are 240 pixels wide: point (22, 50) is at
    // index 50 * 240 + 22 = 12022.
    auto titleMatches = [&] {
        for (int y = 50; y < 72; ++y)
            for (int x = 22; x < 222; ++x)
                if (pixel(x, y) != expected.pixels[size_t(y) * 240 + size_t(x)]) return false;
        return true;
    };
    game().shared.DialogId = play::kInvalidPuzzle;
    frames();
    EXPECT_TRUE(titleMatches());
    // The counter-check: a titled box must differ, or a comparison that accepts every picture
    // would go unnoticed.
    game().shared.DialogId = play::kAboutBox;
    frames();
    EXPECT_FALSE(titleMatches());
}

// Every line of every box text, the built ones at their longest, within the panel right of x 30.
TEST_F(DialogTest, EveryTextFitsThePanel) {
    startGame();
    play::GameState& g = game();
    g.level = 4;  // "Impossible", the longest level name
    // 99 hours, 59 minutes and 59 seconds, the last time whose hours take two digits. The fields
    // have to be filled before the texts are built from them.
    g.elapsedSeconds = 359999;
    play::LevelStats& stats = game().shared.levelStats[4];
    for (int i = 0; i < 5; ++i) {
        stats.bestSeconds[i] = 359999;
        // W is among the widest letters of a proportional font, so the name is about as wide as
        // its length allows.
        std::strcpy(stats.bestNames[i], "WWWWWWWWWWWWW");
    }
    char wellDone[play::kDialogTextSize], grade[play::kDialogTextSize];
    play::buildWellDoneText(g, wellDone);
    game().engine.solutionDepth = 20;  // score 100: "Impossible"
    ui::buildGradeText(game().engine, grade);
    char slots[play::kDialogTextSize];
    play::buildSlotList(slots);

    const GlyphTable& font = gameApp().images.dialogFont.font;
    // The distance from the left edge of the text to the right edge of the panel. A panel at x 22,
    // 200 wide, with text from x 30 leaves 22 + 200 - 30 = 192 pixels.
    constexpr int kRoom =
        ui::layout::kBoxBackLeft + ui::layout::kBoxBackWidth - ui::layout::kBoxTextLeft;
    // The casts give the braced list a single element type; the two arrays would otherwise be
    // deduced as char* beside const char*.
    for (const char* text :
         {ui::kConfirmSolveText, ui::kInvalidPuzzleText, ui::kAutoMarksNoticeText,
          ui::kConfirmQuitText, ui::kOverwriteWarningText, ui::kHelpText, ui::kAboutText,
          static_cast<const char*>(wellDone), static_cast<const char*>(grade)}) {
        // Steps from one line start to the next. A last line without a newline ends the loop
        // through the null pointer, and a text that ends in a newline ends it at the terminator.
        for (const char* line = text; line != nullptr && *line != '\0';) {
            EXPECT_LE(lineWidth(font, line), kRoom) << line;
            line = std::strchr(line, '\n');
            if (line != nullptr) ++line;
        }
    }
}

TEST(DialogTexts, TheGradeIsTheScoreInTensAtMostImpossible) {
    struct Case {
        int depth, subsets;
        const char* name;
    };
    engine::SudokuEngine engine;
    // Nine subset passes at depth 0 are still Easy while depth 2 without a pass is Normal, so
    // depth weighs more. The last case would go past the final name and has to stop there.
    for (Case c : {Case{0, 9, "Easy"}, Case{2, 0, "Normal"}, Case{11, 2, "Impossible"}}) {
        engine.solutionDepth = c.depth;
        engine.subsetPasses = c.subsets;
        engine.lockedPasses = 0;
        EXPECT_STREQ(ui::gradeName(engine), c.name);
    }
    char text[play::kDialogTextSize];
    // The engine still holds the last case, depth 11 with two subset passes, hence 'Impossible' in
    // the text.
    ui::buildGradeText(engine, text);
    EXPECT_STREQ(text,
                 "New puzzle generated successful!\r\nThis puzzle's level is 'Impossible'.\r\n");
}

TEST(DialogTexts, AboutNamesTheProgramItsVersionAndWhereItsHelpIs) {
    // The 15 characters take in the line end, so a longer version such as 0.1.01 would not match.
    EXPECT_EQ(std::strncmp(ui::kAboutText, "Morvane 0.1.0\r\n", 15), 0);
    EXPECT_NE(std::strstr(ui::kAboutText, "morvane --help"), nullptr);
    EXPECT_NE(std::strstr(ui::kHelpText, "morvane --help"), nullptr);
}

TEST_F(DialogTest, YesToTheQuitQuestionEndsTheRunAndTheExitSavesTheGame) {
    startGame();
    char board[81];
    // Copied before quitting, to be compared with what the exit writes.
    std::memcpy(board, game().engine.board, sizeof board);
    view().menuOpen = 1;
    game().shared.DialogId = play::kConfirmQuit;
    key(kKeySelect);
    // The answer only sets the phase; the loop is asked whether it still runs after one more call
    // to frames.
    frames();
    EXPECT_FALSE(host->isLoopRunning());
    host->finish();

    const std::filesystem::path saved = slotFile(0);
    // Stops the test if the file is missing, because file_size would throw.
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(std::filesystem::file_size(saved), size_t(play::kGameFileSize));
    std::ifstream in(saved, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    // The 81 cells of the board are stored unchanged at bytes 1888 to 1968 of the file.
    EXPECT_EQ(std::memcmp(bytes.data() + 1888, board, sizeof board), 0);
}

}  // namespace
