// SPDX-License-Identifier: MIT
// Whole runs of the real game through the headless runner: a fresh data folder gives a new Easy
// game on the first running frame, quit writes both save files, and the next run resumes that
// game with its theme.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/headless/runner.h"
#include "recording_app.h"

namespace {

// The text of field `name` in a dump line, up to the next top-level comma (texts and flat
// arrays only, which is all these tests read).
std::string field(const std::string& line, const std::string& name) {
    // The quotes and the colon are part of the search, so a name does not match the tail of a
    // longer one. The 3 added below steps over them: for "board" the value starts 5 + 3 = 8
    // characters further on.
    size_t start = line.find('"' + name + "\":");
    if (start == std::string::npos) return "";
    start += name.size() + 3;
    bool quoted = line[start] == '"';
    // Quoted text keeps both its quotes and ends at the next one, a number stops before the comma
    // or brace, and an array keeps its brackets, so an empty one comes back as "[]".
    size_t end = quoted ? line.find('"', start + 1) + 1 : line.find_first_of(",}", start);
    if (line[start] == '[') end = line.find(']', start) + 1;
    return line.substr(start, end - start);
}

// GoogleTest makes a new fixture for each test, so each starts with its own folders, while several
// run() calls within one test share them. That is how a second run finds the files of the first.
class GameRunTest : public ::testing::Test {
protected:
    // One run of the program on the folders.
    std::vector<std::string> run(const std::string& text, int status = headless::kExitOk) {
        std::istringstream in(text);
        std::vector<headless::Command> script;
        headless::ScriptError error;
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(headless::parseScript(in, script, error)) << error.message;
        headless::RunSettings settings;
        settings.startTick = 500;
        std::ostringstream out, err;
        EXPECT_EQ(headless::runScript(script, app::makeGameApp, settings, out, err), status)
            << err.str();
        // One line per dump, so the number of lines tells how many dumps the script reached.
        std::vector<std::string> lines;
        std::istringstream dumps(out.str());
        for (std::string line; std::getline(dumps, line);) lines.push_back(line);
        return lines;
    }
    std::filesystem::path saved(const char* name) const { return folders.root / "data" / name; }

    FreshRun folders;
};

TEST_F(GameRunTest, AFreshDataFolderGivesAnEasyGameOnTheFirstRunningFrame) {
    // The first dump comes after the logo and loading frames, when there is no game yet; the
    // second comes after the first running frame.
    std::vector<std::string> lines = run("frames 2\ndump\nframes 1\ndump\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(field(lines[0], "gameReady"), "0");
    EXPECT_EQ(field(lines[0], "board"), '"' + std::string(81, '.') + '"');

    const std::string& line = lines[1];
    EXPECT_EQ(field(line, "phase"), "\"Running\"");
    EXPECT_EQ(field(line, "gameReady"), "1");
    EXPECT_EQ(field(line, "level"), "0");
    EXPECT_EQ(field(line, "introText"), "\"Creating New Sudoku . . .\"");
    EXPECT_EQ(field(line, "autoMarks"), "1");
    EXPECT_EQ(field(line, "manualMarks"), "0");
    EXPECT_EQ(field(line, "soundOn"), "1");
    EXPECT_EQ(field(line, "themeIndex"), "8");

    std::string board = field(line, "board");
    std::string solution = field(line, "solution");
    std::string editable = field(line, "editable");
    // 81 cells and the two quotes. The opening quote is at index 0, so the loop runs from 1 to 81
    // and cell numbers are i - 1.
    ASSERT_EQ(board.size(), 83u);
    ASSERT_EQ(solution.size(), 83u);
    int givens = 0;
    for (size_t i = 1; i <= 81; ++i) {
        EXPECT_NE(solution[i], '0');
        if (board[i] == '.') continue;
        ++givens;
        EXPECT_EQ(board[i], solution[i]) << "cell " << i - 1;
        EXPECT_EQ(editable[i], '0');
    }
    // At least 17 givens, as no sudoku with fewer has a single solution, and at least one cell
    // left to fill.
    EXPECT_GT(givens, 16);
    EXPECT_LT(givens, 81);
    EXPECT_NE(field(line, "marks").find('1'), std::string::npos) << "automatic marks";
}

TEST_F(GameRunTest, QuitWritesTheConfigurationAndTheGameState) {
    run("frames 3\nquit\n");
    ASSERT_TRUE(std::filesystem::exists(saved("gameconfig.sav")));
    ASSERT_TRUE(std::filesystem::exists(saved("gamestate.sav")));
    // The exact sizes pin the layout on disk. Adding or removing a stored field fails here, and
    // the test that patches a byte offset in the game file depends on the layout too.
    EXPECT_EQ(std::filesystem::file_size(saved("gameconfig.sav")), 974u);
    EXPECT_EQ(std::filesystem::file_size(saved("gamestate.sav")), 2297u);
}

TEST_F(GameRunTest, AFailedSaveAtQuitEndsTheRunWithTheFailureStatus) {
    // A directory that already has the temporary file's name keeps the configuration from being
    // written there, so that save fails while the game state can still be saved.
    std::filesystem::create_directory(saved("gameconfig.sav.tmp"));
    testing::internal::CaptureStderr();
    std::vector<std::string> lines = run("frames 3\ndump\nquit\n", headless::kExitFailed);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines.size(), 1u) << "the script ran to its end";
    EXPECT_TRUE(std::filesystem::exists(saved("gamestate.sav"))) << "the other file is saved";
    EXPECT_NE(said.find("cannot save " + saved("gameconfig.sav").string()), std::string::npos)
        << said;
}

TEST_F(GameRunTest, TheNextRunResumesThatGameWithItsTheme) {
    std::vector<std::string> first = run("frames 3\ndump\nquit\n");
    ASSERT_EQ(first.size(), 1u);
    {
        // The theme "Gray" (index 0) stored as the player's choice.
        std::fstream file(saved("gamestate.sav"), std::ios::in | std::ios::out | std::ios::binary);
        // Opened for reading and writing, the file keeps its other bytes; for writing alone it
        // would be emptied. Only bytes 2294 and 2295 of the 2297 change, and the block's end
        // closes the file before the next run reads it.
        file.seekp(2294);
        file.put(0).put(0);
    }
    std::vector<std::string> next = run("dump\nframes 3\ndump\n");
    ASSERT_EQ(next.size(), 2u);
    // A fresh folder gives theme 8, so the 0 can only come from the patched file.
    EXPECT_EQ(field(next[0], "themeIndex"), "0") << "applied at start, before the first frame";
    const std::string& line = next[1];
    EXPECT_EQ(field(line, "introText"), "\"Resuming Last Sudoku . . .\"");
    EXPECT_EQ(field(line, "gameReady"), "1");
    // No frame ran between the first run's dump and its quit, so the saved game must match that
    // dump in each of these fields.
    for (const char* name : {"board", "solution", "editable", "marks", "puzzleSeed", "level"})
        EXPECT_EQ(field(line, name), field(first[0], name)) << name;
    EXPECT_EQ(field(line, "sounds"), "[]") << "no new game was set up";
}

}  // namespace
