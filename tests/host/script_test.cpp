// SPDX-License-Identifier: MIT
// The script: every command with its arguments, comments, and bad lines refused with their
// line number.
#include <gtest/gtest.h>

#include <sstream>

#include "host/headless/script.h"

namespace {

using headless::Command;
using headless::CommandKind;

// Gives single lines to parseLine and whole texts to parseScript. parseLine has three outcomes:
// false with a reason, true with a command, or true with hasCommand false for a line that holds
// none. Lines meant to succeed with a command go through this helper, which marks the test as
// failed but still returns the command if one is refused. parseScript adds the line numbers and
// ends at the first refusal.
Command parsed(const std::string& line) {
    Command command;
    bool hasCommand = false;
    std::string error;
    EXPECT_TRUE(headless::parseLine(line, command, hasCommand, error)) << line << ": " << error;
    EXPECT_TRUE(hasCommand) << line;
    return command;
}

TEST(Script, ReadsEveryCommand) {
    struct Case {
        const char* line;
        CommandKind kind;
        int32_t first;   // the count, code, character or steps; a tap's x
        int32_t second;  // a tap's y
    };
    // Directly after `char`, a '#' is the character itself; only a later one starts a comment.
    // Spaces and tabs around the words do not matter, nor does the carriage return left by Windows
    // line ends.
    const Case cases[] = {
        {"frames 3", CommandKind::Frames, 3, 0},
        {"frames 0", CommandKind::Frames, 0, 0},
        {"  frames\t12  ", CommandKind::Frames, 12, 0},
        {"tap 0 319", CommandKind::Tap, 0, 319},
        {"tap 239 0", CommandKind::Tap, 239, 0},
        {"key up", CommandKind::Key, 160, 0},
        {"key down", CommandKind::Key, 161, 0},
        {"key left", CommandKind::Key, 162, 0},
        {"key right", CommandKind::Key, 163, 0},
        {"key select", CommandKind::Key, 196, 0},
        {"key back", CommandKind::Key, 197, 0},
        {"key app1", CommandKind::Key, 166, 0},
        {"key app2", CommandKind::Key, 167, 0},
        {"char 7", CommandKind::Char, '7', 0},
        {"char *", CommandKind::Char, '*', 0},
        {"char #", CommandKind::Char, '#', 0},
        {"char # # the redo key", CommandKind::Char, '#', 0},
        {"wheel -2", CommandKind::Wheel, -2, 0},
        {"wheel 1", CommandKind::Wheel, 1, 0},
        {"focus lost", CommandKind::FocusLost, 0, 0},
        {"focus gained", CommandKind::FocusGained, 0, 0},
        {"dump", CommandKind::Dump, 0, 0},
        {"quit # done", CommandKind::Quit, 0, 0},
        {"frames 2\r", CommandKind::Frames, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Command command = parsed(c.line);
        EXPECT_EQ(command.kind, c.kind);
        // A tap keeps its position in x and y; the other commands here keep their number in value,
        // which stays 0 for those without one.
        if (c.kind == CommandKind::Tap) {
            EXPECT_EQ(command.x, c.first);
            EXPECT_EQ(command.y, c.second);
        } else {
            EXPECT_EQ(command.value, c.first);
        }
    }
    Command shot = parsed("shot /tmp/board.png");
    EXPECT_EQ(shot.kind, CommandKind::Shot);
    EXPECT_EQ(shot.path, "/tmp/board.png");
}

TEST(Script, BlankAndCommentLinesHoldNoCommand) {
    for (const char* line : {"", "   ", "# a comment", "  #frames 3", "\t\r"}) {
        Command command;
        // Starts as true, so the parser has to clear it; a flag left untouched would fail the
        // test.
        bool hasCommand = true;
        std::string error;
        EXPECT_TRUE(headless::parseLine(line, command, hasCommand, error)) << line;
        EXPECT_FALSE(hasCommand) << line;
    }
}

TEST(Script, RefusesBadLinesWithAReason) {
    // Many lie one step past a limit: 1000001 frames, or a tap at x 240 or y 320 on a screen that
    // ends at 239 and 319. Words must be in lower case, hex is not taken for a count, and a space
    // after `char` is not read as its character.
    const char* lines[] = {
        "frame 3",    "frames",         "frames -1",
        "frames 3x",  "frames 1000001", "frames 99999999999",
        "frames 3 4", "tap 10",         "tap 240 10",
        "tap 10 320", "tap -1 5",       "tap a b",
        "key",        "key enter",      "key UP",
        "char",       "char ab",        "char  ",
        "wheel",      "wheel 1001",     "wheel x",
        "focus",      "focus away",     "focus lost now",
        "shot",       "shot a b",       "dump now",
        "quit 1",     "FRAMES 3",       "frames 0x10",
        "char # x",
    };
    for (const char* line : lines) {
        Command command;
        bool hasCommand = false;
        std::string error;
        EXPECT_FALSE(headless::parseLine(line, command, hasCommand, error)) << line;
        EXPECT_FALSE(error.empty()) << line;
    }
}

TEST(Script, AnUnknownCommandIsQuotedPrintablyAndShort) {
    // The literal is split after \x7f because a hex escape takes in every hex digit that follows,
    // and E is one. The zero byte is added separately with an explicit length, since a plain C
    // string would end there.
    const std::string binary = std::string(
                                   "\x7f"
                                   "ELF\x02\x01",
                                   6) +
                               std::string(1, '\0') + std::string(200, 'x');
    const struct {
        std::string line;
        const char* message;
    } cases[] = {
        {"fly away", "unknown command 'fly'"},
        {"\xEF\xBB\xBF"
         "frames 1",
         "unknown command '\\xef\\xbb\\xbfframes'"},
        {binary, "unknown command '\\x7fELF\\x02\\x01\\x00xxxxxxxxxxxxxxxxxxxxxxxxx...'"},
    };
    for (const auto& c : cases) {
        Command command;
        bool hasCommand = false;
        std::string error;
        EXPECT_FALSE(headless::parseLine(c.line, command, hasCommand, error));
        EXPECT_EQ(error, c.message);
    }
}

TEST(Script, StopsAtTheFirstBadLineAndNamesIt) {
    std::istringstream in("# start\nframes 3\n\nkey up\nfrmes 2\nkey nowhere\n");
    std::vector<Command> commands;
    headless::ScriptError error;
    EXPECT_FALSE(headless::parseScript(in, commands, error));
    EXPECT_EQ(error.line, 5);
    EXPECT_NE(error.message.find("frmes"), std::string::npos);
}

// A line may hold 4096 bytes; one more is refused by its number without reading it on, so
// "--script /dev/zero" cannot fill the memory.
TEST(Script, LinesLongerThan4096BytesAreRefusedByNumber) {
    // 4 letters and 4092 spaces make exactly 4096 bytes. The single space added further down makes
    // 4097.
    const std::string longest = "dump" + std::string(4092, ' ');
    std::istringstream fits("frames 1\n" + longest + "\n");
    std::vector<Command> commands;
    headless::ScriptError error;
    EXPECT_TRUE(headless::parseScript(fits, commands, error)) << error.message;
    EXPECT_EQ(commands.size(), 2u);

    std::istringstream over("frames 1\n" + longest + " \ndump\n");
    commands.clear();
    EXPECT_FALSE(headless::parseScript(over, commands, error));
    EXPECT_EQ(error.line, 2);
    EXPECT_EQ(error.message, "the line is longer than 4096 bytes");

    std::istringstream zeros(std::string(100000, '\0'));
    EXPECT_FALSE(headless::parseScript(zeros, commands, error));
    EXPECT_EQ(error.line, 1);
    // 4096 bytes are allowed, and one more has to be read to know that the line is too long. A
    // stream in a failed state would give -1 here.
    EXPECT_EQ(zeros.tellg(), 4097) << "read no further than the limit";
}

TEST(Script, NumbersEachCommandByItsLine) {
    // The last line has no line end and must still be read as a command.
    std::istringstream in("# start\nframes 3\n\nkey up\ndump");
    std::vector<Command> commands;
    headless::ScriptError error;
    ASSERT_TRUE(headless::parseScript(in, commands, error));
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[1].line, 4);
    EXPECT_EQ(commands[2].line, 5);
    EXPECT_EQ(commands[2].kind, CommandKind::Dump);
}

}  // namespace
