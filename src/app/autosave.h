// SPDX-License-Identifier: MIT
// The autosave: at every moment the save files hold what the exit would write if the game
// ended now, so a crash, a kill or a lost display costs at most the last second.
#pragma once

#include <cstdint>

#include "play/config.h"
#include "play/game_state.h"
#include "play/saved_games.h"

namespace app {

inline constexpr uint32_t kAutosaveMillis = 1000;  // a file is replaced at most this often

// Now on the game's tickCount and on the real clock (platform::monotonicMillis); in play the
// two run alike, a headless run moves the first by frames.
struct Moment {
    uint32_t tick = 0;
    uint32_t real = 0;
};

// One save file as the autosave knows it: what is on the disk, and when it was last written.
struct TrackedFile {
    const char* name = "";
    int size = 0;
    bool (*isLoadable)(const uint8_t* bytes) = nullptr;  // what the loader would take
    uint8_t onDisk[play::kGameFileSize] = {};            // the first `size` bytes, when `exists`
    bool exists = false;
    bool writable = true;       // false for a file that could not be read at the start
    bool failing = false;       // the last write failed: said once, until one succeeds
    bool wholeOwed = false;     // a write failed: the next is a whole file, not a word in place
    uint32_t lastWrite = 0;     // tickCount of the last write, of either kind
    bool replacedOnce = false;  // a whole-file write was tried, at lastReplace
    Moment lastReplace;
};

class Autosave {
public:
    // At the start, once the files have been read: what stands on the disk now, and the
    // bytes "gamestate.sav" held, which come back while the puzzle is solved (the exit does
    // not write a solved game, so the file keeps the session's first state).
    void begin(const play::GameState& game);

    // After every frame: what the exit would write now is compared with the disk. A file
    // that differs only inside one aligned 4-byte word (the clock's second, on an idle board)
    // gets that word written in place at once. Any other difference replaces the whole file,
    // with one fsync, at most once a second on both clocks (a host may run frames faster than
    // real time); at once with `now`, and on the frame the puzzle becomes solved. So no file
    // is ever more than a second behind. A write that fails is said on standard error and to
    // the player, once until one succeeds, and tried again a second later. Allocates nothing.
    // False when a write failed.
    bool update(play::GameState& game, Moment moment, bool now);

    // A whole-file write waits for its second: the tickCount by which update should run
    // again. Nothing waits when the files hold what the exit would write.
    bool isWaiting() const { return waiting; }
    uint32_t dueTick() const { return due; }

    const TrackedFile& sessionStart() const { return start; }
    const TrackedFile& gameFile() const { return game_; }
    const TrackedFile& configFile() const { return config; }
    const TrackedFile& assistsFile() const { return assists; }

    // What the exit would write now: the game (or the session's first bytes while the puzzle
    // is solved or before a game is dealt; `exists` false when there were none) and the
    // configuration. Before a game is dealt update leaves the game file as it stands.
    static void exitBytes(const play::GameState& game, const TrackedFile& start,
                          uint8_t (&gameBytes)[play::kGameFileSize], bool& gameExists,
                          uint8_t (&configBytes)[play::kConfigFileSize]);

private:
    bool keepUp(play::GameState& game, TrackedFile& file, const uint8_t* bytes, bool exists,
                Moment moment, bool now);
    void waitFor(uint32_t tick);

    TrackedFile start;  // "gamestate.sav" as the session found it
    TrackedFile game_;
    TrackedFile config;
    TrackedFile assists;  // stands only while an assist is on
    bool wasSolved = false;
    bool waiting = false;
    uint32_t due = 0;
};

}  // namespace app
