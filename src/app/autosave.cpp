// SPDX-License-Identifier: MIT
// Writing the save files as the game goes: a word in place at once, a whole file at most once a
// second each.
#include "app/autosave.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "play/save_file.h"

namespace app {
namespace {

constexpr const char* kGameName = "gamestate.sav";

// What stands at the name: its bytes when it is a whole file of its size. A file of another
// size was set aside by the loading already; one that cannot be read is never written.
void lookAtDisk(TrackedFile& file, const char* name, int size,
                bool (*isLoadable)(const uint8_t* bytes), bool unreadable) {
    file.name = name;
    file.size = size;
    file.isLoadable = isLoadable;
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
// Only what the game's own loader takes back is written.
bool writeTracked(const TrackedFile& file, const uint8_t* bytes, bool exists) {
    if (!exists) return platform::removeFile(file.name);
    // Only a file that begin() never looked at has no loader; it has no name to write either.
    if (file.isLoadable && !file.isLoadable(bytes)) {
        play::refuseUnloadable(file.name);
        return false;
    }
    return play::writeExactly(file.name, bytes, file.size, platform::FileSync::DataOnly);
}

constexpr int kWordSize = 4;

// The offset of the aligned word that holds every byte in which the two differ; -1 when they
// differ in more than one word, or not at all.
int onlyChangedWord(const uint8_t* onDisk, const uint8_t* bytes, int size) {
    const int first = static_cast<int>(std::mismatch(onDisk, onDisk + size, bytes).first - onDisk);
    const int word = first - first % kWordSize;
    const int after = word + kWordSize;
    if (first == size || after > size) return -1;
    if (std::memcmp(onDisk + after, bytes + after, static_cast<size_t>(size - after)) != 0)
        return -1;
    return word;
}

// How long until a second has passed on both clocks since `last`; 0 once it has. Unsigned
// differences survive the clocks wrapping.
uint32_t millisUntilSecond(Moment last, Moment moment) {
    const uint32_t sinceTick = moment.tick - last.tick;
    const uint32_t sinceReal = moment.real - last.real;
    const uint32_t tickLeft = sinceTick < kAutosaveMillis ? kAutosaveMillis - sinceTick : 0;
    const uint32_t realLeft = sinceReal < kAutosaveMillis ? kAutosaveMillis - sinceReal : 0;
    return tickLeft > realLeft ? tickLeft : realLeft;
}

}  // namespace

void Autosave::exitBytes(const play::GameState& game, const TrackedFile& first,
                         uint8_t (&gameBytes)[play::kGameFileSize], bool& gameExists,
                         uint8_t (&configBytes)[play::kConfigFileSize]) {
    if (game.solved == 1 || game.gameReady == 0) {
        gameExists = first.exists;
        std::memcpy(gameBytes, first.onDisk, sizeof gameBytes);
    } else {
        gameExists = true;
        play::encodeGame(game, gameBytes);
    }
    play::encodeConfig(game, configBytes);
}

void Autosave::begin(const play::GameState& game) {
    lookAtDisk(start, kGameName, play::kGameFileSize, play::isLoadableGame,
               play::isUnreadable(game, 0));
    game_ = start;
    lookAtDisk(config, play::kConfigName, play::kConfigFileSize, play::isLoadableConfig,
               play::isConfigUnreadable(game));
    lookAtDisk(assists, play::kAssistsName, play::kAssistsFileSize, play::isLoadableAssists,
               play::isAssistsFileUnreadable(game));
    wasSolved = game.solved == 1;
    waiting = false;
}

bool Autosave::update(play::GameState& game, Moment moment, bool now) {
    // A solve is written at once, the game file first: a kill in between must not leave the
    // solved game to be resumed, and scored again, beside its recorded result.
    if (game.solved == 1 && !wasSolved) now = true;
    wasSolved = game.solved == 1;
    waiting = false;
    uint8_t gameBytes[play::kGameFileSize];
    uint8_t configBytes[play::kConfigFileSize];
    bool gameExists = true;
    exitBytes(game, start, gameBytes, gameExists, configBytes);
    // Before a game is dealt there is none to write: the file stays as it stands.
    bool gameKept = game.gameReady == 0 || keepUp(game, game_, gameBytes, gameExists, moment, now);
    bool configKept = keepUp(game, config, configBytes, true, moment, now);
    uint8_t assistBytes[play::kAssistsFileSize];
    play::encodeAssists(game.assists, assistBytes);
    bool assistsKept =
        keepUp(game, assists, assistBytes, play::anyAssistOn(game.assists), moment, now);
    return gameKept && configKept && assistsKept;
}

void Autosave::waitFor(uint32_t tick) {
    if (!waiting || static_cast<int32_t>(tick - due) < 0) due = tick;
    waiting = true;
}

bool Autosave::keepUp(play::GameState& game, TrackedFile& file, const uint8_t* bytes, bool exists,
                      Moment moment, bool now) {
    if (!file.writable) return true;
    bool same = file.exists == exists &&
                (!exists || std::memcmp(file.onDisk, bytes, static_cast<size_t>(file.size)) == 0);
    if (same) return true;
    // One aligned word cannot tear: it lies inside one sector of the disk, which a power cut
    // leaves old or new, and the rest of the file is unchanged. A kill keeps the page cache,
    // so only a power cut can cost anything, and then the clock's last seconds, never a move.
    // That is why this write needs no fsync and no wait for its second.
    const int word = file.exists && exists && !file.wholeOwed
                         ? onlyChangedWord(file.onDisk, bytes, file.size)
                         : -1;
    if (word >= 0) {
        if (platform::overwriteInPlace(file.name, file.size, word, bytes + word, kWordSize)) {
            std::memcpy(file.onDisk + word, bytes + word, kWordSize);
            file.lastWrite = moment.tick;
            return true;
        }
        file.wholeOwed = true;  // the whole file goes instead, under its own rules
    }
    if (!now && file.replacedOnce) {
        const uint32_t left = millisUntilSecond(file.lastReplace, moment);
        if (left > 0) {
            waitFor(moment.tick + left);
            return true;
        }
    }
    file.replacedOnce = true;
    file.lastReplace = moment;
    file.lastWrite = moment.tick;
    if (writeTracked(file, bytes, exists)) {
        file.exists = exists;
        if (exists) std::memcpy(file.onDisk, bytes, static_cast<size_t>(file.size));
        file.failing = false;
        file.wholeOwed = false;
        return true;
    }
    file.wholeOwed = true;
    if (!file.failing) {  // said once, not every second
        platform::reportSaveFailure();
        char text[play::kNoticeSize];
        std::snprintf(text, sizeof text, "Cannot save %s:\r\n%s.", file.name,
                      platform::errorText(platform::lastWriteFailure().error));
        play::tellPlayer(game, text);
    }
    file.failing = true;
    waitFor(moment.tick + kAutosaveMillis);  // tried again a second later
    return false;
}

}  // namespace app
