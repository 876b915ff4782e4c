// SPDX-License-Identifier: MIT
// Each counter's step beside the condition under which it still moves, so that the frame and
// the idle wait read one rule.
#include "ui/view_step.h"

#include <algorithm>
#include <iterator>

#include "play/dialog_list.h"
#include "play/operations.h"
#include "ui/bottom_bar.h"
#include "ui/intro_variants.h"
#include "ui/screen_layout.h"

namespace ui {
namespace {

constexpr int16_t kFullCursor = 255;
constexpr int16_t kEntryZoomStart = 256;
constexpr int32_t kWrongMarkerFrames = 80;

bool introMoves(const ViewState& view) { return view.introFade < kIntroDone; }
int16_t steppedIntroFade(int16_t fade) {
    return static_cast<int16_t>(fade + 11 >= kIntroDone ? kIntroDone : fade + 11);
}

// The highlight fades in once the intro is over.
bool cursorMoves(const ViewState& view) {
    return view.introFade == kIntroDone && view.cursorFade < kFullCursor;
}

bool isDigitShown(const play::GameState& game, int cell) {
    return game.solutionShown == 1 || game.engine.board[cell] != ' ';
}

// An entry zoom plays only on a cell drawn with a digit after the intro; an empty cell keeps
// its counter.
bool entryMoves(const play::GameState& game, const ViewState& view, int cell) {
    return isDigitShown(game, cell) && !introMoves(view) && view.entryAnim[cell] != 0;
}
bool anyEntryMoves(const play::GameState& game, const ViewState& view) {
    for (int cell = 0; cell < play::kCellCount; ++cell)
        if (entryMoves(game, view, cell)) return true;
    return false;
}

bool wrongMarkerMoves(const ViewState& view) { return view.wrongFlash > 0 && view.paused == 0; }

bool digitBarSlides(const ViewState& view) {
    return view.digitBarActive == 1 && view.digitBarZoom > 0;
}

// The first available button becomes the choice when none is made yet.
int16_t resolvedDigitChoice(const play::GameState& game, const ViewState& view) {
    if (view.digitChoice != -1) return view.digitChoice;
    for (int i = 0; i < 9; ++i)
        if (isDigitAvailable(game, i)) return static_cast<int16_t>(i);
    return 0;
}

// The flicker intro draws a grey from the game's generator for every digit and mark it shows,
// column by column, as drawCells goes.
void drawFlickerGreys(play::GameState& game, ShownFrame& shown) {
    auto grey = [&game] {
        const platform::Color g = static_cast<platform::Color>(game.engine.rand() % 255);
        return g + 256 * g + 65536 * g;
    };
    for (int cell = 0; cell < play::kCellCount; ++cell) {
        if (isDigitShown(game, cell)) {
            shown.digitGrey[cell] = grey();
            continue;
        }
        for (int d = 0; d < 9; ++d)
            if (game.marks[cell * 9 + d] == 1) shown.markGrey[cell * 9 + d] = grey();
    }
}

// A statistics dialog opened on -1 shows the current game's level; a level outside the five
// would index past the records, so it shows the current game's too.
void settleStatsLevel(play::GameState& game) {
    int32_t& level = game.shared.statsLevel;
    if (level < -1 || level >= play::kLevelCount) level = -1;
    if (level == -1) level = game.level;
}

bool isMoving(const play::GameState& game, const ViewState& view) {
    return game.gameReady == 0 || introMoves(view) || cursorMoves(view) ||
           anyEntryMoves(game, view) || view.undoFlash > 0 || view.redoFlash > 0 ||
           wrongMarkerMoves(view) || digitBarSlides(view) || view.digitChoice == -1;
}

}  // namespace

void takeReports(ViewState& view, play::GameState& game) {
    play::PlayReports& reports = game.reports;
    if (reports.gameDealt) {  // afresh, but the digit bar keeps its mode and slide
        ViewState fresh;
        fresh.digitBarActive = view.digitBarActive;
        fresh.digitBarZoom = view.digitBarZoom;
        view = fresh;
    }
    for (int cell = 0; cell < play::kCellCount; ++cell)
        if (reports.entered[cell]) view.entryAnim[cell] = kEntryZoomStart;
    if (reports.entriesSettled) std::fill(std::begin(view.entryAnim), std::end(view.entryAnim), 0);
    if (reports.wrongCell >= 0) {
        view.wrongX = reports.wrongCell / 9;
        view.wrongY = reports.wrongCell % 9;
        view.wrongFlash = kWrongMarkerFrames;
    }
    if (reports.digitChoiceReset) view.digitChoice = -1;
    if (reports.newGameRequested) view.newGameNotice = 1;
    if (reports.highlightsReset) view.menuItem = view.slotIndex = 0;
    if (reports.menuClosed) {
        view.menuOpen = 0;
        view.openSubmenu = view.submenuItem = 0;
    }
    if (reports.gameLoaded) view.undoFlash = view.redoFlash = 0;
    reports = {};
}

bool isBoardShown(const ViewState& view) {
    return view.introFade == kIntroDone && view.paused == 0;
}

ShownFrame stepView(play::GameState& game, ViewState& view) {
    takeReports(view, game);
    ShownFrame shown;
    shown.introFade = view.introFade;
    shown.cursorFade = view.cursorFade;
    std::copy(std::begin(view.entryAnim), std::end(view.entryAnim), shown.entryAnim);
    shown.wrongMarker = view.wrongFlash > 0;
    shown.undoPressed = view.undoFlash > 0;
    shown.redoPressed = view.redoFlash > 0;
    shown.assists = assistViewOf(game, view.paused == 1);

    if (cursorMoves(view))
        view.cursorFade = static_cast<int16_t>(
            view.cursorFade + 10 > kFullCursor ? kFullCursor : view.cursorFade + 10);
    if (introMoves(view) && introVariant(game.puzzleSeed) == kIntroFlicker)
        drawFlickerGreys(game, shown);
    for (int cell = 0; cell < play::kCellCount; ++cell) {
        int16_t& anim = view.entryAnim[cell];
        if (entryMoves(game, view, cell)) anim = static_cast<int16_t>(anim <= 0 ? 0 : anim - 60);
    }
    // The marker costs the player a second every fourth frame; the pause holds it with the clock.
    if (wrongMarkerMoves(view)) {
        --view.wrongFlash;
        if (view.wrongFlash % 4 == 0) play::chargeHintSecond(game);
    }
    if (view.undoFlash > 0) --view.undoFlash;
    if (view.redoFlash > 0) --view.redoFlash;
    view.digitChoice = resolvedDigitChoice(game, view);
    if (digitBarSlides(view)) --view.digitBarZoom;
    if (introMoves(view)) view.introFade = steppedIntroFade(view.introFade);
    shown.introTextFade = view.introFade;
    if (game.shared.DialogId == play::kStatisticsDialog) settleStatsLevel(game);
    return shown;
}

platform::NextChange nextScreenChange(const play::GameState& game, const ViewState& view,
                                      uint32_t clockMillis) {
    using Kind = platform::NextChange::Kind;
    if (isMoving(game, view)) return {Kind::NextFrame, 0};
    // The clock's own conditions (play::tickGameClock), the intro fade being over.
    if (play::stopsClock(game.shared.DialogId) || game.ownPuzzle == 1 || view.paused == 1)
        return {Kind::OnInput, 0};
    // Unsigned, as the clock itself counts (play::tickGameClock): a second that is due is due now.
    const uint32_t sinceTick = clockMillis - static_cast<uint32_t>(game.shared.clockTick);
    const uint32_t untilStep = sinceTick >= 1000 ? 0 : 1000 - sinceTick;
    return {Kind::AtClock, clockMillis + untilStep, layout::kClockArea};
}

}  // namespace ui
