// SPDX-License-Identifier: MIT
// The headless host's script: one command per line, read and checked in full before the game
// starts, so a script with a mistake never runs half-way.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "host/session/recording.h"
#include "host/session/script_words.h"

namespace headless {

// Script lines, blank lines and comments aside:
//   frames N        run N frames (0..1000000)
//   tap X Y         stylus down at (X, Y) before the next frame, lifted after it;
//                   X 0..239, Y 0..319
//   clock MS        the frames of the next `frames` line last MS ms each (0..4294967295)
//                   instead of the host's own 33: clockMillis and tickCount advance by MS
//                   before each
//   import LINE     a puzzle brought in, as a paste brings it: LINE is one 81-cell puzzle
//                   line; `import unreadable` is a text that held no puzzle
//   shot FILE       the back buffer as a 240 x 320 PNG (FILE is one word)
//   dump            the game state as one JSON line on standard output
//   quit            end the program orderly
// and the input lines of session::kInputWords (host/session/script_words.h): key, repeat and
// release NAME, char C, wheel N, pen down|move|up|double X Y, display changed, focus
// lost|gained and pass MS, each as the table describes it.
// Input lines queue input for the next frame; `frames` runs it. While the window is in the
// background frames let time pass but run nothing, and input is lost. The end of the script
// is `quit`, and so is the game quitting by itself: later lines are not carried out.
// A comment starts at a word that begins with '#' (the character of `char #` excepted).
// Words are separated by spaces or tabs; a command takes exactly its own arguments.
// A recorded session starts with header lines, comments to everything else (recording.h).
using headless::CommandKind;

struct Command {
    CommandKind kind = CommandKind::Quit;
    int32_t value = 0;    // Frames: count; Key, Repeat, Release: button code; Char: character;
                          // Wheel: steps
    int32_t x = 0;        // Tap, Pen*
    int32_t y = 0;        // Tap, Pen*
    uint32_t millis = 0;  // Clock, PassTime
    std::string path;     // Shot; Import: the puzzle line, empty for `import unreadable`
    int line = 0;         // 1-based line of the script
};

struct ScriptError {
    int line = 0;  // 1-based
    std::string message;
};

// Parses one line. Returns true with `hasCommand` false for a blank or comment line; on a bad
// line returns false and says why in `error`.
bool parseLine(std::string_view text, Command& command, bool& hasCommand, std::string& error);

// The longest line a script may have, its line break not counted.
inline constexpr size_t kMostLineBytes = 4096;

// Reads the whole script. On the first bad line (one longer than kMostLineBytes included), or
// when the stream cannot be read, it stops, fills `error` and returns false. With `header`, the
// header lines of a recording before the first command go there (recording.h).
bool parseScript(std::istream& in, std::vector<Command>& commands, ScriptError& error,
                 RecordingHeader* header = nullptr);

// An input line (one whose kind has a line in session::kInputWords) as the event the frame
// loop takes.
platform::LoopEvent inputEvent(const Command& command);

}  // namespace headless
