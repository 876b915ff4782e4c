// SPDX-License-Identifier: MIT
// A file dropped on the window: its first puzzle goes to the game, a file without one goes as
// a refusal (with the reason on standard error), and SDL's copy of the name is freed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "host/sdl/command_line.h"
#include "host/sdl/events.h"
#include "platform/audio.h"
#include "play/puzzle_text.h"
#include "support/temp_folders.h"

namespace {

// One line of 81 cells, '.' for an empty one, the same form givensLine gives back, so a test can
// compare the text that went in with the givens that came out. The drop tests build an SDL event
// by hand, pass it to handleEvent and look at what the desk's bringIn was given.
const std::string kPuzzle =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

TEST(DesktopDrop, ADroppedFileBringsItsFirstPuzzleInOrARefusal) {
    testing_support::TempFolders folders;
    platform::RecordingSoundOutput sound;
    platform::FrameLoop loop(std::make_unique<platform::Application>(), &sound, 0);
    desktop::DesktopWindow window(1, false);
    struct Case {
        const char* name;
        std::string text;
        bool read;
        const char* said;
    };
    // In book.sdk the all-empty second puzzle would show up in the line if the wrong one were
    // taken. The two refusals differ in cause: a file that reads but holds no puzzle, and a file
    // that isn't there.
    const Case cases[] = {
        {"book.sdk", "# two puzzles\n" + kPuzzle + "\n" + std::string(81, '.') + "\n", true, ""},
        {"notes.txt", "shopping: milk, eggs\n", false, "the dropped file: "},
        {"missing.txt", "", false, "cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = (folders.root / c.name).string();
        // An empty text makes no file, which is how missing.txt comes to be missing. The temporary
        // stream closes at the end of the statement, so the bytes are written before the handler
        // opens the path.
        if (!c.text.empty()) std::ofstream(path) << c.text;
        int calls = 0;
        std::string line;
        std::string handedOn;
        desktop::PuzzleDesk desk;
        // Null givens mean a refusal. The givens are turned into text inside the call, so the test
        // keeps no pointer to them afterwards.
        desk.bringIn = [&](const play::Givens* givens, const std::string& reason) {
            ++calls;
            line = givens ? play::givensLine(*givens) : "";
            handedOn = reason;
        };
        desktop::EventState state;
        state.puzzles = &desk;
        SDL_Event event{};
        event.type = SDL_DROPFILE;
        event.drop.file = SDL_strdup(path.c_str());  // the handler frees it, as SDL asks
        testing::internal::CaptureStderr();
        desktop::handleEvent(event, loop, window, state);
        const std::string said = testing::internal::GetCapturedStderr();
        // A refusal must reach the desk too, and neither outcome may reach it twice.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(line, c.read ? kPuzzle : "");
        // The read case needs its own comparison: searching for its empty text would succeed
        // whatever was printed.
        if (c.read) EXPECT_EQ(said, "");
        else EXPECT_NE(said.find(c.said), std::string::npos) << said;
        // The game's notice is told the same words as standard error.
        if (!c.read) {
            // The search goes this way round because standard error may put words such as "the
            // dropped file: " before the reason.
            EXPECT_NE(said.find(handedOn), std::string::npos) << handedOn;
        }
        // This also catches a refusal with an empty reason, which the search above would let
        // through.
        EXPECT_EQ(handedOn.empty(), c.read);
    }
}

// SDL hands dropped text over in the same drop.file field as a path; the event type alone tells
// them apart. The Windows line ending must not end up in the givens, and text without a puzzle
// still calls the desk, with null.
TEST(DesktopDrop, DroppedTextIsReadAsAPastedOne) {
    platform::RecordingSoundOutput sound;
    platform::FrameLoop loop(std::make_unique<platform::Application>(), &sound, 0);
    desktop::DesktopWindow window(1, false);
    std::vector<std::string> lines;
    desktop::PuzzleDesk desk;
    desk.bringIn = [&](const play::Givens* givens, const std::string&) {
        lines.push_back(givens ? play::givensLine(*givens) : "none");
    };
    desktop::EventState state;
    state.puzzles = &desk;
    for (const std::string& text : {kPuzzle + "\r\n", std::string("a link")}) {
        SDL_Event event{};
        event.type = SDL_DROPTEXT;
        event.drop.file = SDL_strdup(text.c_str());
        testing::internal::CaptureStderr();
        desktop::handleEvent(event, loop, window, state);
        // GoogleTest allows one capture of standard error at a time, so each turn has to end its
        // own before the next begins.
        testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(lines, (std::vector<std::string>{kPuzzle, "none"}));
}

TEST(DesktopDrop, WithoutADeskADropIsOnlyFreed) {
    platform::RecordingSoundOutput sound;
    platform::FrameLoop loop(std::make_unique<platform::Application>(), &sound, 0);
    desktop::DesktopWindow window(1, false);
    desktop::EventState state;
    SDL_Event event{};
    event.type = SDL_DROPFILE;
    event.drop.file = SDL_strdup("/nowhere");
    desktop::handleEvent(event, loop, window, state);
    SUCCEED() << "no desk, no crash; the leak check of the sanitizer build sees the free";
}

// The words are taken by value because argv needs writable characters. The program name goes in
// before any pointer is taken: a later insert could move the strings and leave argv dangling.
bool parse(std::vector<std::string> words, desktop::Options& options, std::string& error) {
    words.insert(words.begin(), "morvane");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    return desktop::parseCommandLine(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(DesktopCommandLine, PuzzleRecordAndCurrentAreReadWhereTheyBelong) {
    for (bool headless : {false, true}) {
        desktop::Options options;
        std::string error;
        std::vector<std::string> words = {"--puzzle", "book.sdk:2", "--record", "s.txt"};
        if (headless) words.push_back("--headless");
        ASSERT_TRUE(parse(words, options, error)) << error;
        // The ":2" stays in the value; the parser doesn't split it off.
        EXPECT_EQ(options.puzzle, "book.sdk:2");
        EXPECT_EQ(options.recordPath, "s.txt");
    }
    desktop::Options current;
    std::string error;
    ASSERT_TRUE(parse({"--current", "--json", "--data-dir", "d"}, current, error)) << error;
    EXPECT_TRUE(current.current);
    EXPECT_TRUE(current.json);
    EXPECT_EQ(current.dataDir, "d");

    struct Case {
        std::vector<std::string> words;
        const char* reason;
    };
    // The reasons are compared whole. An option with an empty value and one with no value at all
    // get different messages, as the two --record rows show.
    const Case cases[] = {
        {{"--json"}, "--json is for --current"},
        {{"--current", "--headless"}, "--current takes only --json and --data-dir"},
        {{"--current", "--puzzle", "x"}, "--current takes only --json and --data-dir"},
        {{"--current", "--scale", "2"}, "--current takes only --json and --data-dir"},
        {{"--puzzle", ""}, "--puzzle needs a puzzle or a file"},
        {{"--record", ""}, "--record needs a file"},
        {{"--record"}, "--record needs a value"},
        {{"--puzzle", "a", "--puzzle", "b"}, "--puzzle is given twice"},
    };
    for (const Case& c : cases) {
        // Fresh options for each row, so nothing set by one can affect the next; error is shared
        // and must be overwritten each time.
        desktop::Options options;
        EXPECT_FALSE(parse(c.words, options, error)) << c.reason;
        EXPECT_EQ(error, c.reason);
    }
}

}  // namespace
