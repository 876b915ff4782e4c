// SPDX-License-Identifier: MIT
// The fields the frame steps on its own, and the clock; the frame itself is in game_screen.cpp,
// board_view.cpp, bottom_bar.cpp and intro_veil.cpp, and this must follow what they step.
#include "ui/view_step.h"

#include "play/operations.h"
#include "ui/screen_layout.h"

namespace ui {
namespace {

// An entry zoom shows only on a cell drawn with a digit; an empty cell keeps its counter.
bool isDigitZooming(const play::GameState& game) {
    for (int cell = 0; cell < play::kCellCount; ++cell) {
        const bool digitShown = game.solutionShown == 1 || game.engine.board[cell] != ' ';
        if (digitShown && game.view.entryAnim[cell] != 0) return true;
    }
    return false;
}

bool isMoving(const play::GameState& game) {
    const play::ViewState& view = game.view;
    return game.gameReady == 0 || view.introFade < 256 || view.cursorFade < 255 ||
           isDigitZooming(game) || view.undoFlash > 0 || view.redoFlash > 0 ||
           view.wrongFlash > 0 || (view.digitBarActive == 1 && view.digitBarZoom > 0) ||
           view.digitChoice == -1;
}

}  // namespace

platform::NextChange nextScreenChange(const play::GameState& game, uint32_t clockMillis) {
    using Kind = platform::NextChange::Kind;
    if (isMoving(game)) return {Kind::NextFrame, 0};
    // The clock's own conditions (play::tickGameClock), the intro fade being over.
    if (play::isDialogShown(game.shared.DialogId) || game.ownPuzzle == 1) return {Kind::OnInput, 0};
    // Unsigned, as the clock itself counts (play::tickGameClock): a second that is due is due now.
    const uint32_t sinceTick = clockMillis - static_cast<uint32_t>(game.shared.clockTick);
    const uint32_t untilStep = sinceTick >= 1000 ? 0 : 1000 - sinceTick;
    return {Kind::AtClock, clockMillis + untilStep, layout::kClockArea};
}

}  // namespace ui
