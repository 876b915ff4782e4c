// SPDX-License-Identifier: MIT
// The script words of the input a frame loop takes: one table, which the headless host's
// script reader and runner and the recorder of both hosts all read, and which documents them.
// A new word for an input kind is one line here.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/loop_observer.h"

namespace headless {

// Every kind of script line (script.h reads them).
enum class CommandKind {
    Frames,
    Tap,
    Key,
    Char,
    Wheel,
    FocusLost,
    FocusGained,
    Shot,
    Dump,
    Quit,
    Clock,
    PassTime,
    PenDown,
    PenMove,
    PenUp,
    PenDoubleTap,
    DisplayChanged,
    Repeat,
    Release,
    Import,
};

}  // namespace headless

namespace session {

// What follows an input word (and its second word, where it has one).
enum class Arguments {
    None,
    KeyName,    // NAME: a logical key up down left right select back app1 app2
                // (platform/key_names.h), or any button code 0..255
    Character,  // C: a single printable character ('#' included), or any code as 0xNN
    Steps,      // N: jog-wheel steps -1000..1000, negative the other way
    Point,      // X Y: each -100000..100000, as a host may report a stylus off the screen
    Millis,     // MS: 0..4294967295
};

struct InputWord {
    headless::CommandKind command;
    platform::LoopEvent::Kind event;
    const char* word;
    const char* second;  // null for a word that stands alone
    Arguments arguments;
    const char* meaning;
};

using Kind = platform::LoopEvent::Kind;
using Command = headless::CommandKind;
inline constexpr InputWord kInputWords[] = {
    {Command::Key, Kind::KeyPress, "key", nullptr, Arguments::KeyName, "one press of a key"},
    {Command::Repeat, Kind::KeyRepeat, "repeat", nullptr, Arguments::KeyName,
     "the auto-repeat of a held key"},
    {Command::Release, Kind::KeyRelease, "release", nullptr, Arguments::KeyName, "a key goes up"},
    {Command::Char, Kind::Char, "char", nullptr, Arguments::Character, "one typed character"},
    {Command::Wheel, Kind::Wheel, "wheel", nullptr, Arguments::Steps, "jog-wheel steps"},
    {Command::PenDown, Kind::PenDown, "pen", "down", Arguments::Point, "the stylus touches"},
    {Command::PenMove, Kind::PenMove, "pen", "move", Arguments::Point, "the stylus moves"},
    {Command::PenUp, Kind::PenUp, "pen", "up", Arguments::Point, "the stylus is lifted"},
    {Command::PenDoubleTap, Kind::PenDoubleTap, "pen", "double", Arguments::Point,
     "the second press of a double tap, after its pen down"},
    {Command::DisplayChanged, Kind::DisplayChanged, "display", "changed", Arguments::None,
     "the window went to full screen or back"},
    {Command::FocusLost, Kind::Suspend, "focus", "lost", Arguments::None,
     "the window loses the foreground"},
    {Command::FocusGained, Kind::Resume, "focus", "gained", Arguments::None,
     "the window is back in the foreground"},
    {Command::PassTime, Kind::PassTime, "pass", nullptr, Arguments::Millis,
     "time passes without a frame, as a window lets it while nothing would change; the next "
     "frame's elapsed time counts it"},
};

// The lines of one word differ only in their second word: the reader takes the arguments and
// the usage of a word from its first line.
constexpr bool linesOfAWordAgree() {
    for (const InputWord& a : kInputWords)
        for (const InputWord& b : kInputWords)
            if (std::string_view(a.word) == b.word &&
                (a.arguments != b.arguments || (a.second == nullptr) != (b.second == nullptr) ||
                 (&a != &b && a.second == nullptr)))
                return false;
    return true;
}
static_assert(linesOfAWordAgree(), "the lines of one word take the same arguments");

constexpr const InputWord* inputWordOf(headless::CommandKind command) {
    for (const InputWord& word : kInputWords)
        if (word.command == command) return &word;
    return nullptr;
}
constexpr const InputWord* inputWordOf(platform::LoopEvent::Kind event) {
    for (const InputWord& word : kInputWords)
        if (word.event == event) return &word;
    return nullptr;
}

}  // namespace session
