// SPDX-License-Identifier: MIT
// Reading the headless host's script: words, numbers and the commands they make.
#include "host/headless/script.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "host/parse_number.h"
#include "platform/key_names.h"
#include "play/puzzle_text.h"

namespace headless {
namespace {

// Turns script text into checked Command values. parseScript pulls lines from the stream with
// readLine, offers those before the first command to parseHeaderLine when a header is wanted, and
// gives the rest to parseLine, which splits them with splitWords and lets parseWords match the
// name and check the arguments. The words are views into the line's text, so what a Command keeps
// is converted to numbers or copied into its own string. The first failure stops the reading and
// leaves its message in the error.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits a line into words; a word starting with '#' ends the line, except as the character
// of `char`, which is how the redo key's '#' is typed.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        size_t start = i;
        while (i < text.size() && !isBlank(text[i])) ++i;
        // Reached with nothing left but blanks, or nothing at all; without this stop, front()
        // below would be called on an empty word.
        if (start == i) break;
        std::string_view word = text.substr(start, i - start);
        // Looks at the words kept so far, so only the first argument of `char` is spared: `char #
        // #` gives the words "char" and "#", and the second '#' starts a comment.
        bool typedHash = words.size() == 1 && words[0] == "char" && word == "#";
        if (word.front() == '#' && !typedHash) break;
        words.push_back(word);
    }
    return words;
}

// A word as a message can show it: bytes outside printable ASCII as \xNN, cut after 32 bytes,
// so a binary file given as the script does not pour into the terminal.
std::string printable(std::string_view word) {
    constexpr size_t kShown = 32;
    std::string shown;
    // Unsigned, so that a byte such as 0xff prints as \xff; a negative char would widen to an int
    // with many more hex digits than `escape` holds. Its 5 bytes are the backslash, the x, two
    // digits and the closing zero.
    for (unsigned char c : word.substr(0, kShown)) {
        if (c >= 32 && c < 127) {
            shown += static_cast<char>(c);
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            shown += escape;
        }
    }
    return word.size() > kShown ? shown + "..." : shown;
}

// "one of up down left right ...", from the one table of names.
std::string keyNameChoices() {
    std::string choices = "one of";
    for (const platform::KeyName& key : platform::keyNames) choices += std::string(" ") + key.name;
    return choices;
}

// `count` leaves out the command's own name, so `tap X Y` asks for 2 and wants 3 words. The
// branches call this before they touch words[1] and beyond, which keeps those accesses inside the
// vector.
bool expectArguments(const std::vector<std::string_view>& words, size_t count, const char* usage,
                     std::string& error) {
    if (words.size() == count + 1) return true;
    error = std::string("expected '") + usage + "'";
    return false;
}

using session::Arguments;
using session::InputWord;

// The usage of an input word: the word, its second words, its arguments.
std::string inputUsage(std::string_view name, const std::string& seconds, Arguments arguments) {
    static constexpr const char* kPlaceholders[] = {"", "NAME", "C", "N", "X Y", "MS"};
    std::string usage(name);
    if (!seconds.empty()) usage += " " + seconds;
    if (arguments != Arguments::None) usage += std::string(" ") + kPlaceholders[int(arguments)];
    return usage;
}

// A key by its name or its code.
bool parseKey(std::string_view word, int32_t& code) {
    code = platform::keyCodeOf(word);
    return code >= 0 || host::parseNumber(word, 0, platform::kKeyCodeCount - 1, code);
}

// One printable character, or any character by its code, as a recording writes it.
bool parseCharacter(std::string_view word, int32_t& character) {
    const unsigned char c = static_cast<unsigned char>(word.front());
    if (word.size() == 1 && c > 32 && c < 127) {
        character = c;
        return true;
    }
    if (word.size() > 2 && word.substr(0, 2) == "0x") {
        const char* end = word.data() + word.size();
        auto [stop, status] = std::from_chars(word.data() + 2, end, character, 16);
        return status == std::errc() && stop == end && character >= 0;
    }
    return false;
}

// The arguments of an input word into the command; false with the reason.
bool parseArguments(std::string_view name, Arguments arguments,
                    const std::vector<std::string_view>& words, Command& command,
                    std::string& error) {
    const std::string word(name);
    switch (arguments) {
    case Arguments::None: return true;
    case Arguments::KeyName:
        if (parseKey(words.back(), command.value)) return true;
        error = word + ": NAME must be " + keyNameChoices() + ", or a code 0..255";
        return false;
    case Arguments::Character:
        if (parseCharacter(words.back(), command.value)) return true;
        error = word + ": C must be one printable character, or its code as 0xNN";
        return false;
    case Arguments::Steps:
        if (host::parseNumber(words.back(), -1000, 1000, command.value)) return true;
        error = word + ": N must be a whole number from -1000 to 1000";
        return false;
    case Arguments::Point: {
        constexpr int32_t kReach = 100000;  // the screen is 240 x 320
        const size_t at = words.size() - 2;
        if (host::parseNumber(words[at], -kReach, kReach, command.x) &&
            host::parseNumber(words[at + 1], -kReach, kReach, command.y))
            return true;
        error = word + ": X and Y must be whole numbers from -100000 to 100000";
        return false;
    }
    case Arguments::Millis:
        if (host::parseNumber<uint32_t>(words.back(), 0, UINT32_MAX, command.millis)) return true;
        error = word + ": MS must be a whole number from 0 to 4294967295";
        return false;
    }
    return false;
}

// The second words of an input word, for its usage ("down|move|up") and for a refusal
// ("'down', 'move' or 'up'"); both empty for a word that stands alone.
struct SecondWords {
    std::string usage, choices;
};
SecondWords secondWordsOf(std::string_view name) {
    SecondWords seconds;
    std::vector<std::string> quoted;
    for (const InputWord& input : session::kInputWords) {
        if (name != input.word || input.second == nullptr) continue;
        seconds.usage += (seconds.usage.empty() ? "" : "|") + std::string(input.second);
        quoted.push_back("'" + std::string(input.second) + "'");
    }
    for (size_t i = 0; i < quoted.size(); ++i)
        seconds.choices += (i == 0 ? "" : i + 1 == quoted.size() ? " or " : ", ") + quoted[i];
    return seconds;
}

// The first line of the table for a word, and the line for a word and its second word (which
// a word that stands alone ignores); null for none.
const InputWord* firstLineOf(std::string_view name) {
    for (const InputWord& input : session::kInputWords)
        if (name == input.word) return &input;
    return nullptr;
}
const InputWord* inputLineOf(std::string_view name, std::string_view second) {
    for (const InputWord& input : session::kInputWords)
        if (name == input.word && (input.second == nullptr || second == input.second))
            return &input;
    return nullptr;
}

size_t argumentWordCount(Arguments arguments) {
    return arguments == Arguments::None ? 0 : arguments == Arguments::Point ? 2 : 1;
}

// A line of one of the input words: its line in the table, by the second word where the word
// has several (they take the same arguments), then its arguments.
bool parseInput(const std::vector<std::string_view>& words, Command& command, std::string& error) {
    const std::string_view name = words[0];
    const InputWord& first = *firstLineOf(name);
    const bool hasSecond = first.second != nullptr;
    const SecondWords seconds = secondWordsOf(name);
    const std::string usage = inputUsage(name, seconds.usage, first.arguments);
    const size_t count = argumentWordCount(first.arguments) + (hasSecond ? 1 : 0);
    if (!expectArguments(words, count, usage.c_str(), error)) return false;
    const InputWord* chosen = hasSecond ? inputLineOf(name, words[1]) : &first;
    if (chosen == nullptr) {
        error = std::string(name) + ": expected " + seconds.choices;
        return false;
    }
    command.kind = chosen->command;
    return parseArguments(name, chosen->arguments, words, command, error);
}

bool parseWords(const std::vector<std::string_view>& words, Command& command, std::string& error) {
    std::string_view name = words[0];
    if (firstLineOf(name) != nullptr) return parseInput(words, command, error);
    if (name == "frames") {
        command.kind = CommandKind::Frames;
        if (!expectArguments(words, 1, "frames N", error)) return false;
        if (host::parseNumber(words[1], 0, 1000000, command.value)) return true;
        error = "frames: N must be a whole number from 0 to 1000000";
        return false;
    }
    if (name == "tap") {
        command.kind = CommandKind::Tap;
        if (!expectArguments(words, 2, "tap X Y", error)) return false;
        if (host::parseNumber(words[1], 0, 239, command.x) &&
            host::parseNumber(words[2], 0, 319, command.y))
            return true;
        error = "tap: X must be 0 to 239 and Y 0 to 319";
        return false;
    }
    if (name == "clock") {
        command.kind = CommandKind::Clock;
        if (!expectArguments(words, 1, "clock MS", error)) return false;
        if (host::parseNumber<uint32_t>(words[1], 0, UINT32_MAX, command.millis)) return true;
        error = "clock: MS must be a whole number from 0 to 4294967295";
        return false;
    }
    if (name == "import") {
        command.kind = CommandKind::Import;
        if (!expectArguments(words, 1, "import LINE", error)) return false;
        if (words[1] == "unreadable") return true;
        play::Givens givens;
        std::string reason;
        if (words[1].size() == play::kCellCount &&
            play::readPuzzleText(words[1], 1, givens, reason)) {
            command.path = std::string(words[1]);
            return true;
        }
        error = "import: LINE must be 81 cells (1-9; 0 . - * empty) or 'unreadable'";
        return false;
    }
    if (name == "shot") {
        command.kind = CommandKind::Shot;
        if (!expectArguments(words, 1, "shot FILE", error)) return false;
        command.path = std::string(words[1]);
        return true;
    }
    if (name == "dump" || name == "quit") {
        command.kind = name == "dump" ? CommandKind::Dump : CommandKind::Quit;
        return expectArguments(words, 0, name == "dump" ? "dump" : "quit", error);
    }
    error = "unknown command '" + printable(name) + "'";
    return false;
}

}  // namespace

// Comments never get as far as parseWords: splitWords drops them, so a line of nothing but a
// comment looks the same as a blank one.
bool parseLine(std::string_view text, Command& command, bool& hasCommand, std::string& error) {
    std::vector<std::string_view> words = splitWords(text);
    hasCommand = !words.empty();
    if (!hasCommand) return true;
    // Starts from the defaults, so that no argument of an earlier line stays in a field this
    // command does not set.
    command = Command();
    return parseWords(words, command, error);
}

namespace {

// End means no bytes were left at all; an empty line inside the script is a Line with empty text,
// so it still counts in the line numbers.
enum class LineRead { Line, End, TooLong };

// One line into `text`, without its line break. A line that goes on past kMostLineBytes is
// TooLong, and the rest of it is not read, so no input can make the reader grow without end.
LineRead readLine(std::istream& in, std::string& text) {
    text.clear();
    char c = 0;
    while (in.get(c)) {
        if (c == '\n') return LineRead::Line;
        // Tested after the line break and before the append, so a line of exactly kMostLineBytes
        // passes and one byte more does not.
        if (text.size() == kMostLineBytes) return LineRead::TooLong;
        text.push_back(c);
    }
    // A last line without a line break still counts as a line; the next call then finds nothing
    // and gives End.
    return text.empty() ? LineRead::End : LineRead::Line;
}

}  // namespace

// Appends to `commands` as it goes, so after a false return the commands before the bad line are
// still in there and must not be run.
bool parseScript(std::istream& in, std::vector<Command>& commands, ScriptError& error,
                 RecordingHeader* header) {
    std::string text;
    int line = 1;
    // The count moves on in the loop header, so the `continue` for header and blank lines below
    // cannot skip it.
    for (LineRead read; (read = readLine(in, text)) != LineRead::End; ++line) {
        if (read == LineRead::TooLong) {
            error = {line, "the line is longer than " + std::to_string(kMostLineBytes) + " bytes"};
            return false;
        }
        Command command;
        bool hasCommand = false;
        std::string message;
        bool isHeader = false;
        // Once a command has been stored this is no longer tried, and a later `#tick` line is
        // dropped by splitWords as a comment. Without `header` that holds from the first line on.
        if (header && commands.empty() && !parseHeaderLine(text, *header, isHeader, message)) {
            error = {line, message};
            return false;
        }
        if (isHeader) continue;
        if (!parseLine(text, command, hasCommand, message)) {
            error = {line, message};
            return false;
        }
        if (!hasCommand) continue;
        // Kept for the messages of the run itself, which name the line whose picture or dump could
        // not be written.
        command.line = line;
        commands.push_back(command);
    }
    // A read error (a folder given as the script, say) must not pass for the end of the script.
    if (in.bad()) {
        error = {line, "cannot read the script"};
        return false;
    }
    return true;
}

platform::LoopEvent inputEvent(const Command& command) {
    const session::InputWord* input = session::inputWordOf(command.kind);
    platform::LoopEvent event;
    event.kind = input->event;
    event.value = input->arguments == session::Arguments::Millis ? int64_t{command.millis}
                                                                 : int64_t{command.value};
    event.x = command.x;
    event.y = command.y;
    return event;
}

}  // namespace headless
