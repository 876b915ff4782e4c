// SPDX-License-Identifier: MIT
// A puzzle brought in, through the headless host and the real game: saved at once, resumed by
// the next run, played to the end into its level's statistics; refused ones change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "host/headless/host.h"
#include "play/dialog_list.h"
#include "play/puzzle_import.h"
#include "play/puzzle_text.h"
#include "play/saved_games.h"
#include "ui/dialog_texts.h"
#include "recording_app.h"

namespace {

const std::string kPuzzle =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
const std::string kSolution =
    "417369825632158947958724316825437169791586432346912758289643571573291684164875293";
constexpr int kLevel = 1;  // Normal: the puzzle's score is 13

play::Givens givensOf(const std::string& line) {
    play::Givens givens;
    std::string reason;
    EXPECT_TRUE(play::readPuzzleText(line, 1, givens, reason)) << reason;
    return givens;
}

class PuzzleRunTest : public ::testing::Test {
protected:
    // A run of the real game that lasts as long as the test wants.
    void start() {
        std::unique_ptr<app::GameApp> made = app::makeGameApp();
        app = made.get();
        host = std::make_unique<headless::HeadlessHost>(std::move(made), 1000);
        std::string error;
        ASSERT_TRUE(host->start({}, error)) << error;
    }
    void finish() {
        host->finish();
        host.reset();
    }
    play::GameState& game() { return app->game; }
    ui::ViewState& view() { return app->view; }

    // Clicks the cell at screen column c and row r, then types the digit.
    void enter(int c, int r, char digit) {
        host->tap(10 + 25 * c + 12, 10 + 25 * r + 12);
        host->runFrames(2);
        host->frameLoop().typeChar(digit);
        host->runFrames(2);
    }

    std::vector<uint8_t> savedGame() const {
        std::ifstream in(folders.data / "gamestate.sav", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    FreshRun folders;
    app::GameApp* app = nullptr;
    std::unique_ptr<headless::HeadlessHost> host;
};

TEST_F(PuzzleRunTest, AnImportedGameIsSavedAtOnceResumedAndPlayedIntoItsLevelsStatistics) {
    start();
    host->runFrames(3);  // a new Easy game
    uint32_t dealtSeed = game().puzzleSeed;
    ASSERT_NE(dealtSeed, 0u);
    play::Givens puzzle = givensOf(kPuzzle);
    app->requestImport(&puzzle);
    host->runFrames(1);
    EXPECT_EQ(game().puzzleSeed, 0u);
    EXPECT_EQ(game().level, kLevel);
    EXPECT_LE(view().introFade, 11) << "the intro of a new game, from its start";

    std::vector<uint8_t> saved = savedGame();
    ASSERT_EQ(saved.size(), 2297u) << "saved at once, before the exit";
    EXPECT_EQ(std::memcmp(&saved[1888], game().engine.board, 81), 0);
    EXPECT_EQ(saved[1884] | saved[1885] | saved[1886] | saved[1887], 0) << "puzzleSeed 0";

    host->runFrames(40);        // past the intro
    enter(1, 0, kSolution[1]);  // row 1, column 2 as written
    EXPECT_EQ(game().engine.board[1 * 9 + 0], kSolution[1]);
    finish();

    start();
    host->runFrames(3);
    ASSERT_STREQ(game().shared.introText, "Resuming Last Sudoku . . .");
    EXPECT_EQ(game().puzzleSeed, 0u);
    EXPECT_EQ(game().level, kLevel);
    EXPECT_EQ(game().engine.board[1 * 9 + 0], kSolution[1]);
    EXPECT_EQ(play::givensLine(play::gameGivens(game())), kPuzzle);
    host->runFrames(60);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (game().engine.board[c * 9 + r] == ' ') enter(c, r, kSolution[r * 9 + c]);
    EXPECT_EQ(game().solved, 1);
    EXPECT_EQ(game().shared.DialogId, play::kNewBestTimeDialog) << "the level's first time";
    const play::LevelStats& stats = game().shared.levelStats[kLevel];
    EXPECT_EQ(stats.solvedCount, 1);
    EXPECT_GT(game().elapsedSeconds, 0);
    EXPECT_EQ(stats.totalSeconds, game().elapsedSeconds);
    EXPECT_EQ(stats.bestSeconds[0], game().elapsedSeconds);
    for (int level = 0; level < play::kLevelCount; ++level)
        if (level != kLevel) {
            EXPECT_EQ(game().shared.levelStats[level].solvedCount, 0) << level;
        }

    // Another puzzle brought in now waits for the best time's name, then replaces the game.
    app->requestImport(&puzzle);
    host->runFrames(2);
    EXPECT_EQ(game().shared.DialogId, play::kNewBestTimeDialog);
    EXPECT_EQ(game().solved, 1);
    host->frameLoop().pressKey(platform::kKeyApp1);  // the name as it stands
    host->runFrames(2);
    EXPECT_EQ(game().solved, 0);
    EXPECT_EQ(game().shared.DialogId, play::kNoDialog);
    EXPECT_EQ(play::givensLine(play::gameGivens(game())), kPuzzle);
    EXPECT_EQ(game().elapsedSeconds, 0);
    finish();
}

TEST_F(PuzzleRunTest, ARefusedOrUnreadablePuzzleShowsTheOwnPuzzleVerdictOverTheUntouchedGame) {
    start();
    host->runFrames(30);
    // The game dealt is on the disk, and the autosave keeps its clock's second up to date:
    // anything else of the file stays.
    auto withoutClock = [](std::vector<uint8_t> bytes) {
        if (bytes.size() == play::kGameFileSize) std::fill_n(bytes.begin() + 1880, 4, 0);
        return bytes;
    };
    const std::vector<uint8_t> before = withoutClock(savedGame());
    ASSERT_EQ(before.size(), static_cast<size_t>(play::kGameFileSize));
    char board[81];
    std::memcpy(board, game().engine.board, sizeof board);
    std::string twice = kPuzzle;
    twice[1] = '4';
    play::Givens breaksRules = givensOf(twice);
    struct Refusal {
        const play::Givens* givens;
        const char* reason;  // what the host's reader said
        const char* told;    // what the notice tells
    };
    const Refusal refused[] = {
        {nullptr, "line 1: 80 cells; expected a puzzle", "line 1: 80 cells"},
        {&breaksRules, "", "the puzzle breaks the rules: digit 4 stands twice in row 1"},
    };
    for (const Refusal& r : refused) {
        app->requestImport(r.givens, r.reason);
        EXPECT_EQ(app->nextChange().kind, platform::NextChange::Kind::NextFrame)
            << "a window that lets idle frames pass runs the next one";
        host->runFrames(1);
        EXPECT_EQ(game().shared.DialogId, play::kInvalidPuzzle);
        char text[play::kDialogTextSize];
        ui::buildImportRefusalText(game().shared.importRefusal, text);
        std::string shown = text;
        for (size_t at; (at = shown.find("\r\n")) != std::string::npos;) shown.replace(at, 2, " ");
        EXPECT_EQ(shown.rfind("Invalid sudoku puzzle! please try again.", 0), 0u) << shown;
        EXPECT_NE(shown.find(r.told), std::string::npos) << shown;
        EXPECT_EQ(shown.find("expected"), std::string::npos) << shown;
        EXPECT_EQ(std::memcmp(board, game().engine.board, sizeof board), 0);
        EXPECT_EQ(withoutClock(savedGame()), before) << "nothing saved";
        host->frameLoop().pressKey(platform::kKeySelect);  // OK
        host->runFrames(2);
        EXPECT_EQ(game().shared.DialogId, play::kNoDialog);
    }
    finish();
}

}  // namespace
