// SPDX-License-Identifier: MIT
// The morvane program's command line: what each host takes, and the one-line reasons for what
// it refuses.
#include <gtest/gtest.h>

#include <vector>

#include "host/sdl/command_line.h"

namespace {

// Turns lists of words into the argc and argv the parser reads, then checks the options it fills
// or the exact sentence it refuses with. Tests leave out the program name; this helper puts one in
// front of its own copy of the words. It does so before collecting pointers, because an insertion
// moves the strings the pointers would lead to.
bool parse(std::vector<std::string> words, desktop::Options& options, std::string& error) {
    words.insert(words.begin(), "morvane");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    return desktop::parseCommandLine(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(DesktopCommandLine, TheWindowsOptionsAreRead) {
    desktop::Options options;
    std::string error;
    ASSERT_TRUE(parse({"--scale", "3", "--fullscreen", "--data-dir", "/tmp/x", "--frames", "90"},
                      options, error))
        << error;
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.scale, 3);
    EXPECT_TRUE(options.fullScreen);
    EXPECT_EQ(options.dataDir, "/tmp/x");
    EXPECT_EQ(options.frames, 90);

    // A joined value starts after the first equals sign, so a later one belongs to it: the folder
    // here is /tmp/x=y.
    desktop::Options joined;
    ASSERT_TRUE(parse({"--scale=3", "--data-dir=/tmp/x=y", "--frames=90"}, joined, error)) << error;
    EXPECT_EQ(joined.scale, 3);
    EXPECT_EQ(joined.dataDir, "/tmp/x=y");
    EXPECT_EQ(joined.frames, 90);

    // Both defaults lie outside what may be typed, since 0 is refused for the scale and -1 for the
    // frames, so they can only mean that the option was not given.
    desktop::Options plain;
    ASSERT_TRUE(parse({}, plain, error));
    EXPECT_EQ(plain.scale, 0) << "the display's default";
    EXPECT_EQ(plain.frames, -1) << "until the player ends the game";
}

TEST(DesktopCommandLine, WrongArgumentsGetOneLineReasons) {
    struct Case {
        std::vector<std::string> words;
        const char* reason;
    };
    // A bare --scale lacks a value, while --scale= has an empty one and fails as a number. Both
    // spellings count as the same option when looking for repeats. 4294967296 is one more than 32
    // unsigned bits hold.
    const Case cases[] = {
        {{"--scale", "0"}, "--scale needs a whole number from 1 to 8"},
        {{"--scale", "9"}, "--scale needs a whole number from 1 to 8"},
        {{"--scale", "2x"}, "--scale needs a whole number from 1 to 8"},
        {{"--scale"}, "--scale needs a value"},
        {{"--frames", "-1"}, "--frames needs a whole number from 0 to 100000000"},
        {{"--scale", "2", "--scale", "3"}, "--scale is given twice"},
        {{"--speed"}, "unknown argument '--speed'"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--tick", "5"}, "--tick needs --headless"},
        {{"--script", "-"}, "--script needs --headless"},
        {{"--headless", "--scale", "7"},
         "--scale needs a whole number from 1 to 6 with --headless"},
        {{"--headless", "--fullscreen"}, "--fullscreen is for the window, not for --headless"},
        {{"--headless", "--frames", "3"}, "--frames is for the window, not for --headless"},
        {{"--scale="}, "--scale needs a whole number from 1 to 8"},
        {{"--scale=2", "--scale", "2"}, "--scale is given twice"},
        {{"--fullscreen=yes"}, "--fullscreen takes no value"},
        {{"--speed=2"}, "unknown argument '--speed'"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--headless", "--tick", "4294967296"},
         "--tick needs a whole number from 0 to 4294967295"},
    };
    for (const Case& c : cases) {
        desktop::Options options;
        std::string error;
        EXPECT_FALSE(parse(c.words, options, error)) << c.reason;
        EXPECT_EQ(error, c.reason);
    }
}

}  // namespace
