// SPDX-License-Identifier: MIT
// Writing the state dump: the game-state records, the shared play state, the engine's grid
// and the sounds of the last frame as one JSON line.
#include "host/headless/dump.h"

#include <cstdio>
#include <cstring>

#include "platform/clock.h"
#include "play/config_fields.h"
#include "play/game_fields.h"

namespace headless {
namespace {

// Builds `"name":value` pairs separated by commas.
class JsonLine {
public:
    // The opening brace goes out on construction, but no destructor closes it: whoever creates a
    // JsonLine must call end() once, after its last pair.
    explicit JsonLine(std::ostream& stream) : out(stream) { out << '{'; }
    void end() { out << '}'; }

    // Widening to long long makes a byte-wide field print as a number; the stream would write a
    // uint8_t as a character.
    void number(const char* name, long long value) {
        key(name);
        out << value;
    }
    // The capacity bounds the search for the terminating zero, so a text that fills its whole
    // array is still read only to the array's end.
    void text(const char* name, const char* value, size_t capacity) {
        key(name);
        quoted(value, strnlen(value, capacity));
    }
    void raw(const char* name, const std::string& value) {  // already valid JSON
        key(name);
        out << value;
    }
    // Puts the comma before every key but the first, so no pair needs to know whether another
    // follows. The caller must write exactly one value to the same stream next.
    void key(const char* name) {
        if (!first) out << ',';
        first = false;
        out << '"' << name << "\":";
    }
    void quoted(const char* value, size_t length) {
        out << '"';
        // Without the cast, a byte such as 0xE9 could be negative where char is signed, and would
        // print as ffffffe9 instead of 00e9.
        for (size_t i = 0; i < length; ++i) character(static_cast<unsigned char>(value[i]));
        out << '"';
    }

private:
    void character(unsigned char c) {
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (c >= 32 && c < 127) {
            out << c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out << escape;
        }
    }

    std::ostream& out;
    bool first = true;
};

// Escapes nothing, so it suits only text without quotes, backslashes or control characters, such
// as the digit strings built below.
std::string quotedString(const std::string& s) { return '"' + s + '"'; }

// The game-state file's fields as gameFields walks them, under its names: a flag array as a
// string of '0' and '1', any other array as its digits ('?' for a value that is none), the
// board with '.' for an empty cell.
struct DumpFields {
    JsonLine& line;

    template <class T>
    void number(const char* name, const T& field, int64_t, int64_t) {
        line.number(name, static_cast<long long>(field));
    }
    template <class T>
    void clamped(const char* name, const T& field, int64_t low, int64_t high) {
        // The limits are ignored here: the dump shows the value the game holds, even one outside
        // low to high.
        number(name, field, low, high);
    }
    template <class T, size_t N>
    void numbers(const char* name, const T (&fields)[N], int64_t, int64_t high) {
        std::string s(N, '?');
        for (size_t i = 0; i < N; ++i) {
            // An upper limit of 1 marks a flag array, where any non-zero value becomes '1'. With a
            // limit of 9, a 7 becomes '7' and a 12 keeps its '?', so each character's position
            // still equals its index.
            if (high == 1) s[i] = fields[i] ? '1' : '0';
            else if (fields[i] >= 0 && fields[i] <= 9) s[i] = static_cast<char>('0' + fields[i]);
        }
        line.raw(name, quotedString(s));
    }
    template <class T, size_t N>
    void cells(const char* name, const T (&board)[N]) {
        // The board holds digit characters, not numbers; whatever is not '1' to '9' stays a dot.
        std::string s(N, '.');
        for (size_t i = 0; i < N; ++i)
            if (board[i] >= '1' && board[i] <= '9') s[i] = board[i];
        line.raw(name, quotedString(s));
    }
};

std::string numberList(std::initializer_list<long long> values) {
    std::string s = "[";
    // A size above 1 means that a value already follows the bracket: 3 and 4 grow "[" to "[3" and
    // then "[3,4". The parentheses matter, as + binds tighter than ?:.
    for (long long v : values) s += (s.size() > 1 ? "," : "") + std::to_string(v);
    return s + ']';
}

std::string soundList(const platform::RecordingSoundOutput& sound) {
    std::string s = "[";
    for (int i = 0; i < sound.lastFrame.count; ++i)
        s += (i ? "," : "") + std::to_string(sound.lastFrame.slots[i]);
    return s + ']';
}

// One level's record of the configuration as levelStatsFields walks it: an object of its
// numbers, its best times and its names.
struct DumpLevelStats {
    std::ostream& out;
    // Initialized from `out`, so it must stay declared after it. Creating the struct already
    // writes the record's opening brace.
    JsonLine record{out};

    void number(const char* name, int32_t field) { record.number(name, field); }
    template <size_t N>
    void numbers(const char* name, const int32_t (&fields)[N]) {
        // A real JSON array, unlike the digit strings of DumpFields, because these values may have
        // several digits: 120 and 95 give [120,95].
        std::string s = "[";
        for (size_t i = 0; i < N; ++i) s += (i ? "," : "") + std::to_string(fields[i]);
        record.raw(name, s + ']');
    }
    template <size_t N, size_t Capacity>
    void text(const char* name, const char (&texts)[N][Capacity]) {
        // One key serves the whole array, so the texts go through quoted() and their commas are
        // written by hand.
        record.key(name);
        out << '[';
        for (size_t i = 0; i < N; ++i) {
            if (i) out << ',';
            record.quoted(texts[i], strnlen(texts[i], Capacity));
        }
        out << ']';
    }
};

// The configuration's fields as configFields walks them: its options among the game's fields,
// or its statistics, the dump's last key.
struct DumpConfigFields {
    JsonLine& line;
    std::ostream& out;
    // Selects which half of the same walk is written: false gives the flags, true the level
    // records. Each pass skips the other half without leaving a key behind.
    bool statistics;

    void reserved(const char*, int32_t) {}
    void flag(const char* name, uint8_t field) {
        if (!statistics) line.number(name, field);
    }
    template <class T, size_t N>
    void records(const char* name, const T (&records)[N]) {
        if (!statistics) return;
        // The key goes through `line` and the array straight to `out`; both must be the same
        // stream, or the pieces would come apart.
        line.key(name);
        out << '[';
        for (size_t i = 0; i < N; ++i) {
            if (i) out << ',';
            DumpLevelStats record{out};
            play::levelStatsFields(record, records[i]);
            // Closes this level's object before the next comma or the closing bracket is written.
            record.record.end();
        }
        out << ']';
    }
};

void writeGameFields(std::ostream& out, JsonLine& line, const play::GameState& game) {
    DumpFields dump{line};
    play::gameFields(dump, game);
    line.raw("cursor", numberList({game.cursorX, game.cursorY}));
    DumpConfigFields options{line, out, false};
    play::configFields(options, game);
}

void writeViewFields(JsonLine& line, const play::GameState& game, const ui::ViewState& view) {
    line.number("menuOpen", view.menuOpen);
    line.number("openSubmenu", view.openSubmenu);
    line.number("menuItem", view.menuItem);
    line.number("submenuItem", view.submenuItem);
    line.number("slotIndex", view.slotIndex);
    line.number("introFade", view.introFade);
    line.number("cursorFade", view.cursorFade);
    // The entry zoom of the cursor cell, where a digit typed or tapped in lands.
    const bool cursorOnBoard =
        game.cursorX >= 0 && game.cursorX < 9 && game.cursorY >= 0 && game.cursorY < 9;
    // A cursor off the board, say at column 9, has no cell to look up, so its zoom is written as
    // 0.
    line.number("entryAnim",
                cursorOnBoard ? view.entryAnim[play::cellIndex(game.cursorX, game.cursorY)] : 0);
    line.number("digitChoice", view.digitChoice);
    line.number("digitBarActive", view.digitBarActive);
    line.number("digitBarZoom", view.digitBarZoom);
    line.number("undoFlash", view.undoFlash);
    line.number("redoFlash", view.redoFlash);
    line.number("historyCount", game.history.count);
    line.raw("wrong", numberList({view.wrongX, view.wrongY, view.wrongFlash}));
}

void writeSharedFields(JsonLine& line, const play::SharedState& shared) {
    line.number("statsLevel", shared.statsLevel);
    line.number("newBestRank", shared.newBestRank);
    // sizeof gives the capacity only because nameText is an array member. The text ends at its
    // zero byte, whatever nameLength says.
    line.text("nameText", shared.nameText, sizeof shared.nameText);
    line.number("nameLength", shared.nameLength);
    line.number("keyboardKey", shared.keyboardKey);
    line.text("introText", shared.introText, sizeof shared.introText);
    line.number("clockTick", shared.clockTick);
}

}  // namespace

void writeDump(std::ostream& out, const app::GameApp& gameApp,
               const platform::RecordingSoundOutput& sound) {
    JsonLine line(out);
    int phase = static_cast<int>(gameApp.state.AppPhase);
    // A phase outside 0 to 3 has no name to index and is written as a bare number, so 7 gives 7
    // without quotes.
    line.raw("phase", phase >= 0 && phase <= 3 ? quotedString(app::phaseNames[phase])
                                               : std::to_string(phase));
    line.number("dialog", gameApp.game.shared.DialogId);
    writeGameFields(out, line, gameApp.game);
    writeViewFields(line, gameApp.game, gameApp.view);
    writeSharedFields(line, gameApp.game.shared);
    line.number("clockMillis", platform::clockMillis(gameApp.modules.clock));
    line.number("tickCount", platform::tickCount(gameApp.modules.clock));
    line.raw("sounds", soundList(sound));
    // The second walk over the configuration, this time for the records; it shares `line`, so its
    // comma follows on from the sounds.
    DumpConfigFields statistics{line, out, true};
    play::configFields(statistics, gameApp.game);
    line.end();
    out << '\n';
}

}  // namespace headless
