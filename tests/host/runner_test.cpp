// SPDX-License-Identifier: MIT
// Whole scripted runs: the orderly end at `quit` or at the end of the script, the dump, the
// shot, and the exit statuses.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "host/headless/runner.h"
#include "platform/image_decode.h"
#include "recording_app.h"

namespace {

using Calls = std::vector<std::string>;

// Runs whole scripts against a RecordingGameApp that notes its calls in the journal, then checks
// the exit status, the journal and the two output streams. A test sets the paint colour, the
// refusal or the other options first and then calls run, whose factory copies them into the new
// game. The journal and streams belong to the fixture and outlive the game, so even the note from
// its destructor can be read afterwards. An orderly end shows as exactly two calls from onAppExit
// on: the exit hook, then the destructor.
class RunnerTest : public ::testing::Test {
protected:
    int run(const std::string& text) {
        std::istringstream in(text);
        std::vector<headless::Command> script;
        headless::ScriptError error;
        // This cannot be an ASSERT, which needs a function returning void. After a bad line the
        // run still goes on with whatever was parsed, and the test is marked as failed.
        EXPECT_TRUE(headless::parseScript(in, script, error)) << error.message;
        auto factory = [this] {
            auto game = std::make_unique<RecordingGameApp>(journal);
            game->paintColor = paintColor;
            game->quitOnFirstScreen = quitOnFirstScreen;
            game->refuse = refuse;
            // Copies at most one byte less than the buffer holds and leaves the last byte as the
            // game set it; a longer text is cut.
            std::strncpy(game->game.shared.introText, introText.c_str(),
                         sizeof game->game.shared.introText - 1);
            return game;
        };
        headless::RunSettings settings;
        // A fixed start makes tick counts predictable: three frames of 33 ms bring it to 500 + 99
        // = 599.
        settings.startTick = 500;
        return headless::runScript(script, factory, settings, out, err);
    }
    std::vector<std::string> dumpLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    FreshRun folders;
    Journal journal;
    std::ostringstream out, err;
    uint32_t paintColor = 0;
    bool quitOnFirstScreen = false;
    std::string refuse;
    std::string introText;  // put into the game before it starts
};

TEST_F(RunnerTest, QuitRunsTheExitHookThenTheDestructorAndEndsTheScript) {
    EXPECT_EQ(run("frames 3\nquit\nframes 5\ndump\n"), headless::kExitOk);
    EXPECT_EQ(journal.from("onAppExit"), (Calls{"onAppExit", "destructor"}));
    // Only the three frames before `quit` ran; the five after it left no trace.
    EXPECT_EQ(journal.frameMillis.size(), 3u);
    EXPECT_EQ(out.str(), "") << "nothing runs after quit";
}

TEST_F(RunnerTest, TheEndOfTheScriptQuits) {
    EXPECT_EQ(run("frames 2\n"), headless::kExitOk);
    EXPECT_EQ(journal.from("onAppExit"), (Calls{"onAppExit", "destructor"}));
}

TEST_F(RunnerTest, WhenTheGameQuitsByItselfTheRestOfTheScriptIsSkipped) {
    quitOnFirstScreen = true;
    EXPECT_EQ(run("frames 10\ndump\nframes 10\n"), headless::kExitOk);
    // The game ended during its fourth frame, so the first command stopped short of its ten, and
    // the dump and the second `frames` were dropped. Ending by itself still counts as success.
    EXPECT_EQ(journal.frameMillis.size(), 4u);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(journal.from("onAppExit"), (Calls{"onAppExit", "destructor"}));
}

TEST_F(RunnerTest, AGameThatDoesNotStartFailsWithAMessage) {
    refuse = "onAppInit";
    EXPECT_EQ(run("frames 3\ndump\n"), headless::kExitFailed);
    EXPECT_NE(err.str().find("initialisation failed"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
    // A game that refuses to initialise gets no exit hook, since it never came up.
    EXPECT_TRUE(journal.from("onAppExit").empty());
}

TEST_F(RunnerTest, TheDumpIsOneJsonLineWithEveryField) {
    ASSERT_EQ(run("dump\nframes 3\ndump\n"), headless::kExitOk);
    std::vector<std::string> lines = dumpLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"phase\":\"Logo\""), std::string::npos);
    const std::string& line = lines[1];
    EXPECT_EQ(line.front(), '{');
    EXPECT_EQ(line.back(), '}');
    const char* fields[] = {
        "phase",        "dialog",         "level",         "board",         "solution",
        "editable",     "ownGiven",       "marks",         "markHighlight", "cursor",
        "pencilMode",   "autoMarks",      "manualMarks",   "soundOn",       "elapsedSeconds",
        "solved",       "scoresOff",      "solutionShown", "ownPuzzle",     "gameReady",
        "themeIndex",   "menuOpen",       "openSubmenu",   "menuItem",      "submenuItem",
        "slotIndex",    "statsLevel",     "newBestRank",   "nameText",      "keyboardKey",
        "puzzleSeed",   "introText",      "introFade",     "cursorFade",    "entryAnim",
        "digitChoice",  "digitBarActive", "digitBarZoom",  "undoFlash",     "redoFlash",
        "historyCount", "wrong",          "sounds",        "levelStats"};
    for (const char* field : fields)
        EXPECT_NE(line.find('"' + std::string(field) + "\":"), std::string::npos) << field;
    EXPECT_NE(line.find("\"phase\":\"Running\""), std::string::npos);
    EXPECT_NE(line.find("\"cursor\":[4,4]"), std::string::npos);
    EXPECT_NE(line.find("\"wrong\":[-1,-1,0]"), std::string::npos);
    EXPECT_NE(line.find("\"clockMillis\":99,\"tickCount\":599"), std::string::npos);
    size_t marks = line.find("\"marks\":\"");
    ASSERT_NE(marks, std::string::npos);
    // The searched text `"marks":"` is 9 characters long, so the flags start right after it. There
    // are 81 * 9 = 729 of them, and taking 730 characters puts the closing quote at index 729. Too
    // few flags would move it forward; too many would leave nothing to find.
    std::string markFlags = line.substr(marks + 9, 730);
    EXPECT_EQ(markFlags.find_first_not_of("01"), 729u) << "729 flags, then the closing quote";
}

TEST_F(RunnerTest, TheDumpListsTheSoundsOfTheLastFrame) {
    std::ofstream(folders.root / "game" / "sounds" / "start.wav") << "RIFF....";
    // One frame at a time, because a dump shows the sounds of the last frame alone. The two [13]
    // are separate plays, and the empty list at the end shows that old sounds do not linger.
    ASSERT_EQ(run("frames 1\ndump\nframes 1\ndump\nframes 1\ndump\nframes 1\ndump\n"),
              headless::kExitOk);
    std::vector<std::string> lines = dumpLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("\"sounds\":[]"), std::string::npos);
    EXPECT_NE(lines[1].find("\"sounds\":[13]"), std::string::npos) << "the start sound";
    EXPECT_NE(lines[2].find("\"sounds\":[13]"), std::string::npos) << "the new game's sound";
    EXPECT_NE(lines[3].find("\"sounds\":[]"), std::string::npos);
}

TEST_F(RunnerTest, TheDumpEscapesTexts) {
    introText = "Say \"hi\"\\\r\n\xE9";
    ASSERT_EQ(run("dump\n"), headless::kExitOk);
    // Quotes and backslashes get a backslash, while control characters and the byte 0xE9 become
    // four-digit codes. A line break inside a text therefore cannot split the dump's single line.
    EXPECT_NE(out.str().find(R"("introText":"Say \"hi\"\\\u000d\u000a\u00e9")"), std::string::npos)
        << out.str();
}

TEST_F(RunnerTest, AShotIsThe240By320BackBuffer) {
    // The three colour channels differ, so a picture with red and blue swapped would not pass.
    paintColor = 0x2080F0;
    std::string path = (folders.root / "screen.png").string();
    ASSERT_EQ(run("frames 3\nshot " + path + "\n"), headless::kExitOk);
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    platform::Surface picture;
    ASSERT_TRUE(platform::loadSurface(picture, bytes.data(), bytes.size()));
    EXPECT_EQ(picture.width, 240);
    EXPECT_EQ(picture.height, 320);
    EXPECT_EQ(picture.pixels[0], paintColor);
    EXPECT_EQ(picture.pixels[240 * 320 - 1], paintColor);
}

TEST_F(RunnerTest, AShotThatCannotBeWrittenFailsButTheGameStillEndsOrderly) {
    std::string path = (folders.root / "missing" / "screen.png").string();
    EXPECT_EQ(run("frames 1\nframes 1\nshot " + path + "\nframes 5\n"), headless::kExitFailed);
    EXPECT_NE(err.str().find("line 3"), std::string::npos) << err.str();
    EXPECT_EQ(journal.frameMillis.size(), 2u);
    EXPECT_EQ(journal.from("onAppExit"), (Calls{"onAppExit", "destructor"}));
}

TEST_F(RunnerTest, ADumpThatCannotBeWrittenFailsButTheGameStillEndsOrderly) {
    out.setstate(std::ios::badbit);  // as standard output does once its reader has gone
    EXPECT_EQ(run("frames 3\ndump\nframes 5\n"), headless::kExitFailed);
    EXPECT_NE(err.str().find("line 2"), std::string::npos) << err.str();
    EXPECT_EQ(journal.frameMillis.size(), 3u);
    EXPECT_EQ(journal.from("onAppExit"), (Calls{"onAppExit", "destructor"}));
}

}  // namespace
