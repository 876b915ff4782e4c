// SPDX-License-Identifier: MIT
// Working out the assists' cells from the board as it is shown.
#include "ui/assists_view.h"

namespace ui {
namespace {

// The digit 0..8 a cell shows, -1 when it is empty.
int shownDigit(const play::GameState& game, int cell) {
    if (game.solutionShown == 1) {
        const int32_t d = game.engine.solution[cell];
        // Shifted to 0..8 so the digit can index the count arrays and marks directly; a value
        // outside 1..9 counts as empty.
        return d >= 1 && d <= 9 ? d - 1 : -1;
    }
    const char c = game.engine.board[cell];
    return c >= '1' && c <= '9' ? c - '1' : -1;
}

void lightSameDigit(const play::GameState& game, const int (&digits)[play::kCellCount],
                    AssistView& view) {
    const int cursor = play::cellIndex(game.cursorX, game.cursorY);
    // On an empty cursor cell sameDigit stays -1, which makes the drawing skip the tints
    // altogether.
    if (cursor < 0 || cursor >= play::kCellCount || digits[cursor] < 0) return;
    const int d = digits[cursor];
    view.sameDigit = static_cast<int8_t>(d);
    for (int cell = 0; cell < play::kCellCount; ++cell) {
        view.litCell[cell] = cell != cursor && digits[cell] == d;
        // Each cell owns nine consecutive marks, so cell 10 with d = 4 reads marks[94]. Needing an
        // empty cell keeps litMark and litCell from both being set.
        view.litMark[cell] = digits[cell] < 0 && game.marks[cell * 9 + d] == 1;
    }
}

// Counts each digit per row, column and box, then marks every digit counted twice anywhere.
void findConflicts(const int (&digits)[play::kCellCount], AssistView& view) {
    uint8_t inColumn[9][9] = {}, inRow[9][9] = {}, inBox[9][9] = {};
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (const int d = digits[play::cellIndex(x, y)]; d >= 0) {
                ++inColumn[x][d];
                ++inRow[y][d];
                // Boxes are numbered down each column of boxes: x = 7, y = 4 gives 2 * 3 + 1 = 7.
                // The second pass must use the same formula.
                ++inBox[(x / 3) * 3 + y / 3][d];
            }
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            const int cell = play::cellIndex(x, y);
            const int d = digits[cell];
            if (d < 0) continue;
            // The count includes this cell itself, hence more than 1. It needs a finished first
            // pass, because an equal digit may stand in a later cell.
            view.conflict[cell] =
                inColumn[x][d] > 1 || inRow[y][d] > 1 || inBox[(x / 3) * 3 + y / 3][d] > 1;
            view.anyConflict = view.anyConflict || view.conflict[cell];
        }
}

}  // namespace

AssistView assistViewOf(const play::GameState& game, bool paused) {
    AssistView view;
    view.veiled = paused;
    // The veil is set before this return, so a pause still hides the board with both assists off.
    if (game.assists.sameDigits != 1 && game.assists.conflicts != 1) return view;
    int digits[play::kCellCount];
    for (int cell = 0; cell < play::kCellCount; ++cell) digits[cell] = shownDigit(game, cell);
    if (game.assists.sameDigits == 1) lightSameDigit(game, digits, view);
    if (game.assists.conflicts == 1) findConflicts(digits, view);
    return view;
}

}  // namespace ui
