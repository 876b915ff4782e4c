// Writing and reading the game-state files, and the slot list.
#include "play/saved_games.h"

#include <cstdio>
#include <cstring>

#include "engine/sudoku.h"
#include "platform/files.h"
#include "play/byte_codec.h"
#include "play/operations.h"
#include "play/save_file.h"

namespace play {

namespace {

// The fields a game-state file holds, decoded but not yet taken.
struct StoredGame {
    uint8_t gameReady, ownPuzzle, solutionShown;
    int32_t level;
    uint8_t colHas[kCellCount], rowHas[kCellCount], boxHas[kCellCount];
    uint8_t marks[kMarkCount];
    uint8_t editable[kCellCount], ownGiven[kCellCount];
    int32_t cursorX, cursorY;
    uint8_t pencilMode;
    uint8_t markHighlight[kMarkCount];
    uint8_t solved;
    int32_t elapsedSeconds;
    uint32_t puzzleSeed;
    char board[kCellCount];
    int32_t solution[kCellCount];
    uint8_t scoresOff;
    int16_t themeIndex;
    uint8_t autoMarks;
};

void decodeGame(const uint8_t (&bytes)[kGameFileSize], StoredGame& s) {
    ByteReader in{bytes};
    s.gameReady = in.u8();
    s.ownPuzzle = in.u8();
    s.solutionShown = in.u8();
    s.level = in.i32();
    in.bytes(s.colHas, sizeof s.colHas);
    in.bytes(s.rowHas, sizeof s.rowHas);
    in.bytes(s.boxHas, sizeof s.boxHas);
    in.bytes(s.marks, sizeof s.marks);
    in.bytes(s.editable, sizeof s.editable);
    in.bytes(s.ownGiven, sizeof s.ownGiven);
    s.cursorX = in.i32();
    s.cursorY = in.i32();
    s.pencilMode = in.u8();
    in.bytes(s.markHighlight, sizeof s.markHighlight);
    s.solved = in.u8();
    s.elapsedSeconds = in.i32();
    s.puzzleSeed = in.u32();
    in.bytes(s.board, sizeof s.board);
    for (int32_t& value : s.solution) value = in.i32();
    s.scoresOff = in.u8();
    s.themeIndex = in.i16();
    s.autoMarks = in.u8();
}

bool isFlag(uint8_t value) { return value <= 1; }

bool allFlags(const uint8_t* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (!isFlag(values[i])) return false;
    }
    return true;
}

// A value the game never writes marks the file as damaged.
bool isPlausible(const StoredGame& s) {
    if (!isFlag(s.gameReady) || !isFlag(s.ownPuzzle) || !isFlag(s.solutionShown)) return false;
    if (!isFlag(s.pencilMode) || !isFlag(s.scoresOff) || !isFlag(s.autoMarks)) return false;
    if (s.solved != 0) return false;
    if (s.level < 0 || s.level >= kLevelCount) return false;
    if (s.cursorX < 0 || s.cursorX > 8 || s.cursorY < 0 || s.cursorY > 8) return false;
    // A negative time would be recorded as a best time, and the configuration holding it
    // would be refused at the next start.
    if (s.elapsedSeconds < 0 || s.elapsedSeconds > kMostElapsedSeconds) return false;
    for (const uint8_t* cells : {s.colHas, s.rowHas, s.boxHas, s.editable, s.ownGiven}) {
        if (!allFlags(cells, kCellCount)) return false;
    }
    if (!allFlags(s.marks, kMarkCount) || !allFlags(s.markHighlight, kMarkCount)) return false;
    for (int c = 0; c < kCellCount; ++c) {
        char cell = s.board[c];
        if (cell != ' ' && (cell < '1' || cell > '9')) return false;
        if (s.solution[c] < 0 || s.solution[c] > 9) return false;
    }
    return true;
}

void takeGame(const StoredGame& s, GameState& game) {
    game.gameReady = s.gameReady;
    game.ownPuzzle = s.ownPuzzle;
    game.solutionShown = s.solutionShown;
    game.level = s.level;
    std::memcpy(game.colHas, s.colHas, sizeof game.colHas);
    std::memcpy(game.rowHas, s.rowHas, sizeof game.rowHas);
    std::memcpy(game.boxHas, s.boxHas, sizeof game.boxHas);
    std::memcpy(game.marks, s.marks, sizeof game.marks);
    std::memcpy(game.editable, s.editable, sizeof game.editable);
    std::memcpy(game.ownGiven, s.ownGiven, sizeof game.ownGiven);
    game.cursorX = s.cursorX;
    game.cursorY = s.cursorY;
    game.pencilMode = s.pencilMode;
    std::memcpy(game.markHighlight, s.markHighlight, sizeof game.markHighlight);
    game.solved = s.solved;
    game.elapsedSeconds = s.elapsedSeconds;
    game.puzzleSeed = s.puzzleSeed;
    std::memcpy(game.engine.board, s.board, sizeof s.board);
    std::memcpy(game.engine.solution, s.solution, sizeof s.solution);
    game.scoresOff = s.scoresOff;
    game.autoMarks = s.autoMarks;
    game.shared.themeIndex = s.themeIndex < 0 ? 0 : s.themeIndex > 8 ? 8 : s.themeIndex;
}

int slotBit(int slot) { return slot >= 1 && slot <= kSlotCount ? slot : 0; }

}  // namespace

bool isUnreadable(const GameState& game, int slot) {
    return (game.unreadableFiles & (1u << slotBit(slot))) != 0;
}

const char* slotFileName(int slot, char (&name)[kSlotNameSize]) {
    if (slot >= 1 && slot <= kSlotCount) {
        std::snprintf(name, sizeof name, "gamestate%d.sav", slot);
    } else {
        std::snprintf(name, sizeof name, "gamestate.sav");
    }
    return name;
}

void encodeGame(const GameState& game, uint8_t (&bytes)[kGameFileSize]) {
    ByteWriter out{bytes};
    out.u8(game.gameReady);
    out.u8(game.ownPuzzle);
    out.u8(game.solutionShown);
    out.i32(game.level);
    out.bytes(game.colHas, sizeof game.colHas);
    out.bytes(game.rowHas, sizeof game.rowHas);
    out.bytes(game.boxHas, sizeof game.boxHas);
    out.bytes(game.marks, sizeof game.marks);
    out.bytes(game.editable, sizeof game.editable);
    out.bytes(game.ownGiven, sizeof game.ownGiven);
    out.i32(game.cursorX);
    out.i32(game.cursorY);
    out.u8(game.pencilMode);
    out.bytes(game.markHighlight, sizeof game.markHighlight);
    out.u8(game.solved);
    out.i32(game.elapsedSeconds);
    out.u32(game.puzzleSeed);
    out.bytes(game.engine.board, sizeof game.engine.board);
    for (int32_t value : game.engine.solution) out.i32(value);
    out.u8(game.scoresOff);
    out.i16(game.shared.themeIndex);
    out.u8(game.autoMarks);
}

int saveGame(const GameState& game, int slot) {
    char name[kSlotNameSize];
    slotFileName(slot, name);
    if (game.solved == 1) return 0;
    if (isUnreadable(game, slot)) {
        std::fprintf(stderr, "morvane: not saving over %s: it could not be read\n", name);
        return 0;
    }
    uint8_t bytes[kGameFileSize];
    encodeGame(game, bytes);
    return writeExactly(name, bytes, kGameFileSize) ? 1 : 0;
}

int loadGame(GameState& game, int slot) {
    char name[kSlotNameSize];
    slotFileName(slot, name);
    uint8_t bytes[kGameFileSize];
    ReadResult result = readExactly(name, bytes, kGameFileSize);
    if (result == ReadResult::Missing) return 0;
    if (result == ReadResult::Unreadable) {
        game.unreadableFiles |= static_cast<uint16_t>(1u << slotBit(slot));
        tellUnreadable(game, name);
        return 0;
    }
    StoredGame stored{};
    if (result == ReadResult::Read) decodeGame(bytes, stored);
    if (result == ReadResult::Damaged || !isPlausible(stored)) {
        keepDamaged(name);
        tellDamaged(game, name);
        return 0;
    }
    game.history = MoveHistory{};
    game.view.undoFlash = 0;
    game.view.redoFlash = 0;
    takeGame(stored, game);
    game.manualMarks = game.autoMarks ? 0 : 1;
    // A game saved with its own marks while the option was already on (pending for the next
    // game) comes back with automatic marks: they must be the candidates, not the old pencil
    // marks, or a digit the player may enter would be refused.
    if (game.manualMarks == 0) refreshMarks(game);
    std::snprintf(game.shared.introText, sizeof game.shared.introText,
                  "Resuming Last Sudoku . . .");
    return 1;
}

int slotExists(int slot) {
    if (slot < 1 || slot > kSlotCount) return 0;
    char name[kSlotNameSize];
    return platform::fileExists(slotFileName(slot, name)) ? 1 : 0;
}

void buildSlotList(char (&text)[kDialogTextSize]) {
    size_t used = 0;
    text[0] = '\0';
    for (int i = 1; i <= kSlotCount; ++i) {
        char name[kSlotNameSize];
        platform::FileInfo info;
        int written;
        if (slotExists(i) && platform::getFileInfo(slotFileName(i, name), info)) {
            written = std::snprintf(text + used, sizeof text - used,
                                    "%d gamestate%d.sav %.2d-%.2d %.2d:%.2d:%.2d\r\n", i, i,
                                    info.month, info.day, info.hour, info.minute, info.second);
        } else {
            written = std::snprintf(text + used, sizeof text - used, "%d < empty >\r\n", i);
        }
        used += static_cast<size_t>(written);
    }
}

}  // namespace play
