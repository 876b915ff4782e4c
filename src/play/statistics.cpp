// SPDX-License-Identifier: MIT
// Recording solves and best times, the typed name, and the texts that show them.
#include "play/statistics.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "play/dialog_list.h"
#include "play/operations.h"

namespace play {

namespace {

// Appends to a dialog text; what does not fit is cut off, the text stays terminated.
void append(char (&text)[kDialogTextSize], const char* format, ...) {
    // The end is found by strlen, so a builder must set text[0] to '\0' before its first append.
    size_t used = std::strlen(text);
    if (used + 1 >= kDialogTextSize) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(text + used, kDialogTextSize - used, format, args);
    va_end(args);
}

void appendBestTimes(char (&text)[kDialogTextSize], const LevelStats& stats) {
    for (int i = 0; i < 5; ++i) {
        char time[kTimeTextSize] = "--:--:--";
        // Zero seconds marks a free place, which is shown with dashes.
        if (stats.bestSeconds[i] != 0) formatTime(stats.bestSeconds[i], time);
        append(text, "No.%d \t %s \t%s \r\n", i + 1, time, stats.bestNames[i]);
    }
}

// Totals stop at the largest number instead of wrapping: a wrapped, negative total would make
// the next start set the statistics of every level aside as damaged.
int32_t addSaturating(int32_t total, int32_t amount) {
    constexpr int64_t kLowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t kHighest = std::numeric_limits<int32_t>::max();
    // The sum is made in 64 bits, where it cannot overflow: 2147483647 + 1 gives 2147483648, which
    // is clamped back to 2147483647.
    return static_cast<int32_t>(std::clamp(int64_t{total} + amount, kLowest, kHighest));
}

}  // namespace

// Adds the solve to the totals, then enters the time at the first place that is free or slower,
// returning that place as 0..4, or -1 when it makes no list. With 100, 200, 300 and two free
// places, a time of 200 passes the first two, since an equal time stays behind the older one, and
// takes index 2 while 300 moves to index 3. `level` is used as an index unchecked.
int recordResult(GameState& game, int level, int32_t seconds) {
    LevelStats& stats = game.shared.levelStats[level];
    stats.solvedCount = addSaturating(stats.solvedCount, 1);
    stats.totalSeconds = addSaturating(stats.totalSeconds, seconds);
    for (int i = 0; i < 5; ++i) {
        if (stats.bestSeconds[i] != 0 && seconds >= stats.bestSeconds[i]) continue;
        // Runs from the bottom up so that an entry is copied down before it is overwritten; the
        // fifth drops out.
        for (int j = 4; j > i; --j) {
            stats.bestSeconds[j] = stats.bestSeconds[j - 1];
            std::memcpy(stats.bestNames[j], stats.bestNames[j - 1], sizeof stats.bestNames[j]);
        }
        // Only the time is entered here. The name follows in acceptName, which finds the place
        // through newBestRank.
        stats.bestSeconds[i] = seconds;
        game.shared.newBestRank = i;
        game.shared.DialogId = kNewBestTimeDialog;
        return i;
    }
    return -1;
}

void acceptName(GameState& game) {
    int rank = game.shared.newBestRank;
    if (rank >= 0 && rank < 5) {
        // The place is looked up under game.level, so it matches only if recordResult was given
        // that same level.
        char(&name)[32] = game.shared.levelStats[game.level].bestNames[rank];
        std::memcpy(name, game.shared.nameText, sizeof name);
        name[sizeof name - 1] = '\0';
    }
    // Back to -1, so a second call stores no name, and the typed text is emptied for the next
    // record.
    game.shared.newBestRank = -1;
    game.shared.nameLength = 0;
    std::memset(game.shared.nameText, 0, sizeof game.shared.nameText);
    game.shared.DialogId = kWellDoneBox;
}

void buildStatisticsText(GameState& game, char (&text)[kDialogTextSize]) {
    // -1 stands for no level chosen yet. writeStatisticsText takes a const game and indexes with
    // statsLevel directly, so it has to be settled before that call.
    if (game.shared.statsLevel == -1) game.shared.statsLevel = game.level;
    writeStatisticsText(game, text);
}

void writeStatisticsText(const GameState& game, char (&text)[kDialogTextSize]) {
    const int shown = game.shared.statsLevel;
    const LevelStats& stats = game.shared.levelStats[shown];
    char time[kTimeTextSize];
    text[0] = '\0';
    if (game.ownPuzzle == 1) {
        append(text, "Now playing level:Created by own\r\n\r\n");
    } else {
        append(text, "Now playing level: %s\r\nNow playing time: %s\r\n\r\n",
               levelNames[game.level], formatTime(game.elapsedSeconds, time));
    }
    append(text, "Top5 best times of level '%s'\r\n", levelNames[shown]);
    appendBestTimes(text, stats);
    char average[kTimeTextSize] = "--:--:--";
    // The count is tested to avoid dividing by zero. The division drops the fraction: 1000 seconds
    // over 3 solves shows 333 seconds.
    if (stats.totalSeconds != 0 && stats.solvedCount != 0) {
        formatTime(stats.totalSeconds / stats.solvedCount, average);
    }
    append(text, "total puzzles solved: %dtimes\r\naverage time: %s\r\n", stats.solvedCount,
           average);
}

void buildWellDoneText(const GameState& game, char (&text)[kDialogTextSize]) {
    char time[kTimeTextSize];
    text[0] = '\0';
    append(text,
           "Well Done! \r\nYou successfully solve the puzzle!\r\npuzzle level:%s\r\n"
           "elapsed time: %s\r\n\r\n",
           levelNames[game.level], formatTime(game.elapsedSeconds, time));
    append(text, "Top5 best times of this level\r\n");
    // Takes the level just played, not statsLevel, which may point at another level's list.
    appendBestTimes(text, game.shared.levelStats[game.level]);
}

}  // namespace play
