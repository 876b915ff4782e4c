// SPDX-License-Identifier: MIT
// The soak's input, its runs of the program and its checks.
#include "soak/soak.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/app_state.h"
#include "app/game_app.h"
#include "host/headless/host.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "play/dialog_list.h"
#include "play/operations.h"
#include "play/saved_games.h"
#include "soak/player.h"
#include "ui/menu_commands.h"
#include "ui/screen_layout.h"

namespace soak {
namespace {

// Runs the game headless under random input and checks its state after the frames, counting
// failures in a Report instead of stopping at them. The main loop feeds one input, runs one frame
// and hands the state to the checker, which also compares it with values kept from the frame
// before. Now and then the game is saved and loaded back. When the program quits it is started
// again until enough frames are done; frames in the background are neither counted nor checked.
bool oneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

bool within(long value, long low, long high) { return value >= low && value <= high; }

class Checker {
public:
    Checker(Report& counts, std::ostream& messages, int reportLimit)
        : report(counts), log(messages), limit(reportLimit) {}

    // After a start the game may be another one or a reloaded one with an earlier clock, so its
    // first frame must not be compared with the last of the run before.
    void startRun() { tracking = false; }

    // Every check after one frame.
    void afterFrame(const app::GameApp& app) {
        const play::GameState& game = app.game;
        // Ranges must hold in every phase, also before a game is ready; the checks further down
        // need a game in play.
        checkRanges(game, app.view);
        if (app.state.AppPhase != app::Phase::Running || game.gameReady != 1) {
            tracking = false;
            previousDialog = game.shared.DialogId;
            return;
        }
        checkFlags(game);
        // Marks set by hand may differ from the candidates, so only automatic ones are compared.
        if (game.manualMarks == 0) checkMarks(game);
        // Must come before previousDialog is overwritten, because it recognises a load by the
        // dialog of the frame before.
        checkClock(game);
        previousDialog = game.shared.DialogId;
    }

    // Saves the game in progress and loads it into a fresh state: the same bytes must return.
    void roundTrip(const app::GameApp& app) {
        const play::GameState& game = app.game;
        if (app.state.AppPhase != app::Phase::Running || game.gameReady != 1 || game.solved == 1)
            return;
        ++report.roundTrips;
        static uint8_t before[play::kGameFileSize], after[play::kGameFileSize];
        play::encodeGame(game, before);
        expect(play::saveGame(game, 0) == 1, "the round trip's save failed");
        auto loaded = std::make_unique<play::GameState>();
        expect(play::loadGame(*loaded, 0) == 1, "the round trip's load refused the save");
        play::encodeGame(*loaded, after);
        if (loaded->manualMarks == game.manualMarks) {
            expect(std::memcmp(before, after, sizeof before) == 0,
                   "the round trip gave back a different game");
        } else {
            // The marks option chosen for the next game comes into force with a load, and
            // automatic marks then are the candidates: everything else must be the same.
            constexpr int kMarksAt = 250;
            // Compares the 250 bytes before the marks and everything from 250 + kMarkCount to the
            // end, leaving out the marks between them.
            expect(std::memcmp(before, after, kMarksAt) == 0 &&
                       std::memcmp(before + kMarksAt + play::kMarkCount,
                                   after + kMarksAt + play::kMarkCount,
                                   sizeof before - kMarksAt - play::kMarkCount) == 0,
                   "the round trip gave back a different game");
            if (loaded->manualMarks == 0) checkMarks(*loaded);
        }
    }

    // The number goes on through restarts, and run raises it before the checks, so messages count
    // frames from 1.
    void frameDone() { ++frame; }

private:
    // A failure is counted and the checks go on. With a limit of 3 the fourth failure still counts
    // but is not logged.
    void expect(bool holds, const char* what) {
        if (holds) return;
        ++report.failures;
        if (report.failures <= limit)
            log << "soak: frame " << frame << " of run " << report.runs << ": " << what << '\n';
    }

    void checkRanges(const play::GameState& game, const ui::ViewState& view) {
        const play::SharedState& shared = game.shared;
        using namespace play;
        expect(oneOf(shared.DialogId,
                     {kNoDialog, kWellDoneBox, kConfirmSolve, kGradeMessage, kInvalidPuzzle,
                      kSaveList, kLoadList, kAutoMarksNotice, kHelpBox, kAboutBox, kConfirmQuit,
                      kStatisticsDialog, kNewBestTimeDialog, kOverwriteWarning}),
               "DialogId is not one of the dialogs");
        expect(within(game.cursorX, 0, 8) && within(game.cursorY, 0, 8), "cursor off the board");
        expect(within(view.menuOpen, 0, 1), "menuOpen is not a flag");
        expect(within(view.menuItem, 0, ui::kMenuRowCount), "menuItem out of range");
        expect(within(view.openSubmenu, 0, ui::kMenuRowCount), "openSubmenu out of range");
        // In an open submenu the highlight stays on its entries. A row without a submenu
        // leaves the highlight as it was, which only the keys read, clamped.
        const int longest = ui::submenuLength[ui::kThemesRow];
        if (ui::opensSubmenu(view.openSubmenu))
            expect(within(view.submenuItem, 0, ui::submenuLength[view.openSubmenu]),
                   "submenuItem beyond its submenu");
        else expect(within(view.submenuItem, 0, longest), "submenuItem out of range");
        expect(within(view.slotIndex, 0, kSlotCount - 1), "slotIndex out of range");
        expect(within(shared.keyboardKey, 0, ui::layout::kKeyCount - 1),
               "keyboardKey out of range");
        // The range is tested first, so a negative length never reaches the cast to size_t. The
        // length must also match the text: Zed passes with 3 and fails with 2.
        expect(within(shared.nameLength, 0, 13) &&
                   std::strlen(shared.nameText) == static_cast<size_t>(shared.nameLength),
               "nameLength out of range or not the name's length");
        expect(game.elapsedSeconds >= 0, "the clock is negative");
        expect(within(game.level, 0, kLevelCount - 1), "level out of range");
        expect(within(shared.themeIndex, 0, kThemeCount - 1), "themeIndex out of range");
        expect(within(game.solved, 0, 1) && within(game.pencilMode, 0, 1) &&
                   within(game.manualMarks, 0, 1) && within(game.soundOn, 0, 1),
               "a flag is not 0 or 1");
    }

    void checkFlags(const play::GameState& game) {
        bool cells = true;
        for (char cell : game.engine.board)
            cells = cells && (cell == ' ' || within(cell, '1', '9'));
        expect(cells, "a cell holds something other than a digit or a space");
        // The flags are rebuilt from the board alone, so a flag left behind by a removed digit
        // shows up as well as a missing one.
        uint8_t col[81] = {}, row[81] = {}, box[81] = {};
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                const char cell = game.engine.board[x * 9 + y];
                if (cell == ' ') continue;
                const int d = cell - '1';
                // A 7 at x 3, y 5 has d 6 and sets col[33], row[51] and, as it lies in box 4,
                // box[42].
                col[x * 9 + d] = row[y * 9 + d] = box[((x / 3) * 3 + y / 3) * 9 + d] = 1;
            }
        }
        expect(std::memcmp(col, game.colHas, 81) == 0 && std::memcmp(row, game.rowHas, 81) == 0 &&
                   std::memcmp(box, game.boxHas, 81) == 0,
               "the presence flags disagree with the board");
    }

    // Copies only the presence flags into a scratch state and lets refreshMarks work out the
    // marks, so this relies on refreshMarks needing nothing else from the state. In afterFrame the
    // flags have been compared with the board just before.
    void checkMarks(const play::GameState& game) {
        static play::GameState candidates;
        std::memcpy(candidates.colHas, game.colHas, sizeof game.colHas);
        std::memcpy(candidates.rowHas, game.rowHas, sizeof game.rowHas);
        std::memcpy(candidates.boxHas, game.boxHas, sizeof game.boxHas);
        play::refreshMarks(candidates);
        expect(std::memcmp(candidates.marks, game.marks, sizeof game.marks) == 0,
               "automatic marks differ from the candidates");
    }

    // Within one game the clock only goes forward. A new deal, a load from the list (which
    // closes it) or another puzzle starts a new game.
    void checkClock(const play::GameState& game) {
        // True in the first frame after the load list has closed, in whatever way it closed; the
        // clock may then stand at an earlier time.
        const bool loaded =
            previousDialog == play::kLoadList && game.shared.DialogId != play::kLoadList;
        const bool same = tracking && !loaded && game.puzzleSeed == seed && game.level == level &&
                          game.ownPuzzle == ownPuzzle;
        if (same) {
            expect(game.elapsedSeconds >= elapsed, "the clock went back within a game");
        } else {
            ++report.newGames;
        }
        tracking = true;
        seed = game.puzzleSeed;
        level = game.level;
        ownPuzzle = game.ownPuzzle;
        elapsed = game.elapsedSeconds;
    }

    Report& report;
    std::ostream& log;
    const int limit;
    long frame = 0;
    // While true, seed, level, ownPuzzle and elapsed hold the values of the frame before; while
    // false they are stale and must not be compared.
    bool tracking = false;
    uint32_t seed = 0;
    int32_t level = 0;
    uint8_t ownPuzzle = 0;
    int32_t elapsed = 0;
    int16_t previousDialog = 0;
};

struct DataFolder {
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvane-soak-XXXXXX");
        // mkdtemp writes the chosen name over the X's in pattern. On failure path stays empty,
        // which run reports as a missing data folder.
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~DataFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

}  // namespace

// The caller must have started the host. Background steps do not count towards frames, and the
// loop ends early if the game quits.
void playRandomly(headless::HeadlessHost& host, uint64_t seed, long frames) {
    Player player(seed);
    for (long frame = 0; frame < frames && host.isLoopRunning(); ++frame) {
        if (const int steps = player.backgroundSteps()) {
            host.frameLoop().suspend();
            player.act(host);
            host.runFrames(steps);
            host.frameLoop().resume();
        }
        player.act(host);
        host.runFrames(1);
    }
}

Report run(const Settings& settings, std::ostream& log) {
    Report report;
    // Outlives every host below and is kept through restarts, so what one start saves the next one
    // can find.
    DataFolder data;
    if (data.path.empty() || !platform::setFolders(settings.gameDir, data.path)) {
        log << "soak: no data folder\n";
        report.started = false;
        return report;
    }
    Player player(settings.seed);
    Checker checker(report, log, settings.reportLimit);
    // The first tick follows from the seed, so that a run can be repeated: seed 3 gives 3 * 7919 =
    // 23757, and the next start begins at 23757 + 104729 = 128486. Unsigned arithmetic simply
    // wraps.
    uint32_t tick = static_cast<uint32_t>(settings.seed * 7919u);
    while (report.frames < settings.frames) {
        ++report.runs;
        headless::HeadlessHost host(app::makeGameApp(), tick);
        std::string error;
        if (!host.start({}, error)) {
            log << "soak: the game did not start: " << error << '\n';
            report.started = false;
            break;
        }
        checker.startRun();
        while (report.frames < settings.frames && host.isLoopRunning()) {
            if (const int steps = player.backgroundSteps()) {
                host.frameLoop().suspend();
                player.act(host);  // lost: the window is in the background
                host.runFrames(steps);
                host.frameLoop().resume();
                if (!host.isLoopRunning()) break;
            }
            player.act(host);
            host.runFrames(1);
            ++report.frames;
            checker.frameDone();
            if (!host.isLoopRunning()) break;  // the game quit; it saved on its way out
            const auto& running = *static_cast<const app::GameApp*>(host.application());
            // Kept to notice the step from no failure to the first one, so the recent inputs are
            // logged at most once.
            const long failuresBefore = report.failures;
            checker.afterFrame(running);
            if (failuresBefore == 0 && report.failures > 0) {
                log << "soak: the inputs before the first failure:\n";
                player.writeRecent(log);
            }
            // The draw comes from the player's own random stream, so another roundTripChance
            // changes the play that follows; 0 draws nothing and turns the round trips off.
            if (player.chance(settings.roundTripChance)) checker.roundTrip(running);
        }
        host.finish();
        tick += 104729u;
    }
    // Points the platform away from the temporary folder before data's destructor deletes it.
    platform::setFolders(".", ".");
    return report;
}

}  // namespace soak
