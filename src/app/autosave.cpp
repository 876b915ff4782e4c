// Writing the save files as the game goes, at most once a second each.
#include "app/autosave.h"

#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "play/save_file.h"

namespace app {
namespace {

constexpr const char* kGameName = "gamestate.sav";

// What stands at the name: its bytes when it is a whole file of its size. A file of another
// size was set aside by the loading already; one that cannot be read is never written.
void lookAtDisk(TrackedFile& file, const char* name, int size, bool unreadable) {
    file.name = name;
    file.size = size;
    file.writable = !unreadable;
    file.exists = false;
    platform::File opened;
    int error = 0;
    if (platform::openSaveFile(opened, name, error) != platform::SaveOpen::Opened) return;
    uint8_t extra = 0;
    file.exists = platform::readFile(opened, file.onDisk, size) == size &&
                  platform::readFile(opened, &extra, 1) == 0;
}

bool writeTracked(const TrackedFile& file, const uint8_t* bytes, bool exists) {
    // The frequent saves do not wait for the folder: the rename leaves the old or the new
    // file whole, and the exit's save waits for both.
    if (!exists) return platform::removeFile(file.name);
    return play::writeExactly(file.name, bytes, file.size, false);
}

}  // namespace

void Autosave::exitBytes(const play::GameState& game, const TrackedFile& first,
                         uint8_t (&gameBytes)[play::kGameFileSize], bool& gameExists,
                         uint8_t (&configBytes)[play::kConfigFileSize]) {
    if (game.solved == 1) {
        gameExists = first.exists;
        std::memcpy(gameBytes, first.onDisk, sizeof gameBytes);
    } else {
        gameExists = true;
        play::encodeGame(game, gameBytes);
    }
    play::encodeConfig(game, configBytes);
}

void Autosave::begin(const play::GameState& game) {
    lookAtDisk(start, kGameName, play::kGameFileSize, play::isUnreadable(game, 0));
    game_ = start;
    lookAtDisk(config, play::kConfigName, play::kConfigFileSize, play::isConfigUnreadable(game));
    waiting = false;
}

bool Autosave::update(play::GameState& game, uint32_t tick, bool now) {
    uint8_t gameBytes[play::kGameFileSize];
    uint8_t configBytes[play::kConfigFileSize];
    bool gameExists = true;
    exitBytes(game, start, gameBytes, gameExists, configBytes);
    // A solve is written at once, the game file first: a kill in between must not leave the
    // solved game to be resumed, and scored again, beside its recorded result.
    if (game.solved == 1 && !wasSolved) now = true;
    wasSolved = game.solved == 1;
    waiting = false;
    bool gameKept = keepUp(game, game_, gameBytes, gameExists, tick, now);
    bool configKept = keepUp(game, config, configBytes, true, tick, now);
    return gameKept && configKept;
}

bool Autosave::keepUp(play::GameState& game, TrackedFile& file, const uint8_t* bytes, bool exists,
                      uint32_t tick, bool now) {
    if (!file.writable) return true;
    bool same = file.exists == exists &&
                (!exists || std::memcmp(file.onDisk, bytes, static_cast<size_t>(file.size)) == 0);
    if (same) return true;
    uint32_t since = tick - file.lastWrite;  // unsigned: survives the tick wrapping
    if (!now && file.everWritten && since < kAutosaveMillis) {
        wakeBy(file.lastWrite + kAutosaveMillis);
        return true;
    }
    file.everWritten = true;
    file.lastWrite = tick;
    if (writeTracked(file, bytes, exists)) {
        file.exists = exists;
        if (exists) std::memcpy(file.onDisk, bytes, static_cast<size_t>(file.size));
        file.failing = false;
        return true;
    }
    // Tried again a second later; said once, not every second.
    if (!file.failing) {
        platform::reportSaveFailure();
        char text[play::kNoticeSize];
        std::snprintf(text, sizeof text, "Cannot save %s:\r\n%s.", file.name,
                      platform::errorText(platform::lastWriteFailure().error));
        play::tellPlayer(game, text);
    }
    file.failing = true;
    wakeBy(tick + kAutosaveMillis);
    return false;
}

void Autosave::wakeBy(uint32_t tick) {
    if (!waiting || static_cast<int32_t>(tick - due) < 0) due = tick;
    waiting = true;
}

}  // namespace app
