// SPDX-License-Identifier: MIT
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

// One fsync a write, and no wait for the folder: the rename leaves the old or the new file
// whole, and the exit's save waits for both.
bool writeTracked(const TrackedFile& file, const uint8_t* bytes, bool exists) {
    if (!exists) return platform::removeFile(file.name);
    return play::writeExactly(file.name, bytes, file.size, platform::FileSync::DataOnly);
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
    wasSolved = game.solved == 1;
    everLooked = false;
    waiting = false;
}

bool Autosave::update(play::GameState& game, Moment moment, bool now) {
    // A solve is written at once, the game file first: a kill in between must not leave the
    // solved game to be resumed, and scored again, beside its recorded result.
    if (game.solved == 1 && !wasSolved) now = true;
    wasSolved = game.solved == 1;
    // Unsigned differences survive the clocks wrapping.
    const uint32_t sinceTick = moment.tick - lastLook.tick;
    const uint32_t sinceReal = moment.real - lastLook.real;
    if (!now && everLooked && (sinceTick < kAutosaveMillis || sinceReal < kAutosaveMillis)) {
        const uint32_t tickLeft = sinceTick < kAutosaveMillis ? kAutosaveMillis - sinceTick : 0;
        const uint32_t realLeft = sinceReal < kAutosaveMillis ? kAutosaveMillis - sinceReal : 0;
        waiting = true;
        due = moment.tick + (tickLeft > realLeft ? tickLeft : realLeft);
        return true;
    }
    everLooked = true;
    lastLook = moment;
    waiting = false;
    uint8_t gameBytes[play::kGameFileSize];
    uint8_t configBytes[play::kConfigFileSize];
    bool gameExists = true;
    exitBytes(game, start, gameBytes, gameExists, configBytes);
    bool gameKept = keepUp(game, game_, gameBytes, gameExists, moment.tick);
    bool configKept = keepUp(game, config, configBytes, true, moment.tick);
    if (!gameKept || !configKept) {  // tried again at the next look
        waiting = true;
        due = moment.tick + kAutosaveMillis;
    }
    return gameKept && configKept;
}

bool Autosave::keepUp(play::GameState& game, TrackedFile& file, const uint8_t* bytes, bool exists,
                      uint32_t tick) {
    if (!file.writable) return true;
    bool same = file.exists == exists &&
                (!exists || std::memcmp(file.onDisk, bytes, static_cast<size_t>(file.size)) == 0);
    if (same) return true;
    file.lastWrite = tick;
    if (writeTracked(file, bytes, exists)) {
        file.exists = exists;
        if (exists) std::memcpy(file.onDisk, bytes, static_cast<size_t>(file.size));
        file.failing = false;
        return true;
    }
    if (!file.failing) {  // said once, not every second
        platform::reportSaveFailure();
        char text[play::kNoticeSize];
        std::snprintf(text, sizeof text, "Cannot save %s:\r\n%s.", file.name,
                      platform::errorText(platform::lastWriteFailure().error));
        play::tellPlayer(game, text);
    }
    file.failing = true;
    return false;
}

}  // namespace app
