// SPDX-License-Identifier: MIT
// Writing and reading the assists' file.
#include "play/assist_settings.h"

#include <cstdio>

#include "platform/files.h"
#include "play/byte_codec.h"
#include "play/game_state.h"
#include "play/save_file.h"

namespace play {
namespace {

// Passed to assistFields as its walker; the names are ignored, so a flag's place in the file
// depends only on the order of the calls.
struct AssistEncoder {
    ByteWriter out;
    void flag(const char*, uint8_t field) { out.u8(field); }
};

// The reading counterpart: possible stays false after the first bad flag, yet every field is still
// stored, so settings count only when possible ends true.
struct AssistDecoder {
    ByteReader in;
    bool possible = true;
    void flag(const char*, uint8_t& field) {
        field = in.u8();
        possible = possible && (field == 0 || field == 1);
    }
};

// The whole file read into settings; false for a value the game never writes.
bool decodeAssists(const uint8_t* bytes, AssistSettings& settings) {
    AssistDecoder take{{bytes}};
    assistFields(take, settings);
    return take.possible;
}

}  // namespace

bool isLoadableAssists(const uint8_t* bytes) {
    AssistSettings settings;
    return decodeAssists(bytes, settings);
}

// A new assist needs its term here too, since saveAssists removes the file when this gives false.
bool anyAssistOn(const AssistSettings& settings) {
    return settings.sameDigits == 1 || settings.conflicts == 1;
}

int loadAssists(GameState& game) {
    game.assists = {};  // whatever goes wrong below, every assist is off
    uint8_t bytes[kAssistsFileSize];
    const ReadResult result = readExactly(kAssistsName, bytes, kAssistsFileSize);
    if (result == ReadResult::Missing) return 0;
    if (result == ReadResult::Unreadable) {
        game.unreadableFiles |= kAssistsFileBit;
        tellUnreadable(game, kAssistsName);
        return 0;
    }
    AssistSettings settings;
    // The bytes are decoded only after a full read, and into a local: a file holding 1, 2 is
    // refused without leaving sameDigits on.
    if (result != ReadResult::Read || !decodeAssists(bytes, settings)) {
        // When the damaged file could not be set aside, the bit makes saveAssists refuse to
        // replace or remove it.
        if (!keepDamaged(game, kAssistsName)) game.unreadableFiles |= kAssistsFileBit;
        return 0;
    }
    game.assists = settings;
    return 1;
}

// The buffer's size comes from the same assistFields walk, so the two flags fill it exactly.
void encodeAssists(const AssistSettings& settings, uint8_t (&bytes)[kAssistsFileSize]) {
    AssistEncoder out{{bytes}};
    assistFields(out, settings);
}

bool isAssistsFileUnreadable(const GameState& game) {
    return (game.unreadableFiles & kAssistsFileBit) != 0;
}

int saveAssists(const GameState& game) {
    if (isAssistsFileUnreadable(game)) {
        std::fprintf(stderr, "morvane: not saving over %s: it could not be read\n", kAssistsName);
        return 0;
    }
    // Reached only past the unreadable check, which therefore guards against removal as well as
    // overwriting.
    if (!anyAssistOn(game.assists)) return platform::removeFile(kAssistsName) ? 1 : 0;
    uint8_t bytes[kAssistsFileSize];
    encodeAssists(game.assists, bytes);
    return writeExactly(kAssistsName, bytes, kAssistsFileSize) ? 1 : 0;
}

}  // namespace play
