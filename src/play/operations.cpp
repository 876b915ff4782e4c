// SPDX-License-Identifier: MIT
// Setting up a game, entering and erasing digits, the candidates, the cursor, completion,
// Hints and Solve.
#include "play/operations.h"

#include <cstdio>
#include <cstring>

#include "engine/sudoku.h"
#include "play/dialog_list.h"
#include "play/effects.h"
#include "play/presence.h"
#include "play/statistics.h"

namespace play {

namespace {

void clearGameFields(GameState& game) {
    std::memset(game.colHas, 0, sizeof game.colHas);
    std::memset(game.rowHas, 0, sizeof game.rowHas);
    std::memset(game.boxHas, 0, sizeof game.boxHas);
    std::memset(game.marks, 0, sizeof game.marks);
    std::memset(game.editable, 0, sizeof game.editable);
    std::memset(game.ownGiven, 0, sizeof game.ownGiven);
    std::memset(game.markHighlight, 0, sizeof game.markHighlight);
    game.cursorX = 4;
    game.cursorY = 4;
    game.pencilMode = 0;
    game.elapsedSeconds = 0;
    game.solved = 0;
    game.history = MoveHistory{};
    game.scoresOff = 0;
    game.solutionShown = 0;
}

// The screen fields a play operation resets, because the game's rules make the reset part of
// the operation: the digit bar's choice belongs to the cell under the cursor, so moving the
// cursor or erasing the cell lets the bar choose again; a new game takes the menu down, and a
// closed dialog also forgets the menu's and the lists' highlighted lines. The screen carries
// the reset out when it takes the reports.
enum class ScreenReset { DigitChoice, Menu, MenuAndHighlights };
void resetScreenFields(GameState& game, ScreenReset what) {
    switch (what) {
    case ScreenReset::DigitChoice: game.reports.digitChoiceReset = 1; break;
    case ScreenReset::MenuAndHighlights: game.reports.highlightsReset = 1; [[fallthrough]];
    case ScreenReset::Menu: closeMenu(game); break;
    }
}

void takeGivens(GameState& game) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            char cell = game.engine.board[cellIndex(x, y)];
            game.editable[cellIndex(x, y)] = cell == ' ' ? 1 : 0;
            if (cell != ' ') setPresence(game, x, y, cell - '1', 1);
        }
    }
}

// Completion of the game by the digit just entered; true when the digit's sound is due.
bool completeGame(GameState& game) {
    game.solved = 1;
    game.shared.DialogId = kWellDoneBox;
    // A typed-in puzzle is not scored: its stopped clock would read 0, the mark of an empty
    // place, and game.level is the previous game's.
    if (game.scoresOff == 1 || game.ownPuzzle == 1) return false;
    return recordResult(game, game.level, game.elapsedSeconds) < 0;
}

}  // namespace

void setUpNewGame(GameState& game, platform::Audio& audio, uint32_t tickCount) {
    std::memset(game.engine.board, ' ', sizeof game.engine.board);
    std::memset(game.engine.solution, 0, sizeof game.engine.solution);
    uint32_t seed = tickCount;
    if (game.ownPuzzle == 0) seed = game.engine.generateGame(tickCount, game.level);
    startDealtGame(game, audio, seed);
}

void startDealtGame(GameState& game, platform::Audio& audio, uint32_t seed) {
    game.gameReady = 1;
    clearGameFields(game);
    game.reports.gameDealt = 1;
    game.manualMarks = game.autoMarks ? 0 : 1;
    std::snprintf(game.shared.introText, sizeof game.shared.introText, "%s", kCreatingNewGameText);
    game.puzzleSeed = seed;
    takeGivens(game);
    refreshAutomaticMarks(game);
    playEffect(game, audio, kSoundStart);
}

int canPlace(const GameState& game, int x, int y, int d) {
    bool taken =
        game.colHas[x * 9 + d] || game.rowHas[y * 9 + d] || game.boxHas[boxOf(x, y) * 9 + d];
    return taken ? 0 : 1;
}

void refreshMarks(GameState& game) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            for (int d = 0; d < 9; ++d) {
                game.marks[cellIndex(x, y) * 9 + d] = static_cast<uint8_t>(canPlace(game, x, y, d));
            }
        }
    }
}

void refreshAutomaticMarks(GameState& game) {
    if (game.manualMarks == 0) refreshMarks(game);
}

int enterDigit(GameState& game, platform::Audio& audio, int x, int y, int d) {
    int c = cellIndex(x, y);
    if (game.solutionShown == 1 || game.editable[c] == 0 || game.engine.board[c] != ' ') {
        return 0;
    }
    if (game.manualMarks == 0 && game.marks[c * 9 + d] == 0) return 0;
    if (game.pencilMode == 1) {
        uint8_t* layer = game.manualMarks ? game.marks : game.markHighlight;
        layer[c * 9 + d] ^= 1;
        playEffect(game, audio, d);
        return 1;
    }
    if (game.ownPuzzle == 1) {
        if (canPlace(game, x, y, d) == 0) return 0;
        game.ownGiven[c] = 1;
    }
    game.engine.board[c] = static_cast<char>('1' + d);
    game.reports.entered[c] = 1;
    setPresence(game, x, y, d, 1);
    MoveHistory& history = game.history;
    if (history.count < kHistoryLimit) {
        history.digits[history.count] = static_cast<char>('1' + d);
        history.cells[history.count] = {x, y};
        ++history.count;
    }
    if (isSolved(game) && !completeGame(game)) return 1;
    playEffect(game, audio, d);
    return 1;
}

int eraseDigit(GameState& game, platform::Audio& audio, int x, int y) {
    int c = cellIndex(x, y);
    if (game.solutionShown == 1 || game.editable[c] == 0 || game.engine.board[c] == ' ') {
        return 0;
    }
    if (game.ownPuzzle == 1) game.ownGiven[c] = 0;
    setPresence(game, x, y, game.engine.board[c] - '1', 0);
    game.engine.board[c] = ' ';
    resetScreenFields(game, ScreenReset::DigitChoice);
    // The newest record is withdrawn whichever cell was erased; its ' ' keeps redo off it.
    MoveHistory& history = game.history;
    if (history.count > 0) {
        --history.count;
        history.digits[history.count] = ' ';
    }
    playEffect(game, audio, kSoundErase);
    return 1;
}

void moveCursor(GameState& game, int direction) {
    switch (direction) {
    case Left: --game.cursorX; break;
    case Right: ++game.cursorX; break;
    case Up: --game.cursorY; break;
    case Down: ++game.cursorY; break;
    default: break;
    }
    if (game.cursorX < 0) {
        game.cursorX = 8;
        --game.cursorY;
    } else if (game.cursorX > 8) {
        game.cursorX = 0;
        ++game.cursorY;
    }
    if (game.cursorY < 0) game.cursorY = 8;
    if (game.cursorY > 8) game.cursorY = 0;
    resetScreenFields(game, ScreenReset::DigitChoice);
}

int isSolved(const GameState& game) {
    for (int c = 0; c < kCellCount; ++c) {
        if (game.engine.board[c] != '0' + game.engine.solution[c]) return 0;
    }
    return 1;
}

void showFirstWrong(GameState& game) {
    if (game.ownPuzzle == 1) return;
    for (int c = 0; c < kCellCount; ++c) {
        char cell = game.engine.board[c];
        if (cell == ' ' || cell == '0' + game.engine.solution[c]) continue;
        game.cursorX = c / 9;
        game.cursorY = c % 9;
        game.reports.wrongCell = static_cast<int16_t>(c);
        return;
    }
}

void chargeHintSecond(GameState& game) {
    if (game.elapsedSeconds < kMostElapsedSeconds) ++game.elapsedSeconds;
}

void toggleSolution(GameState& game) {
    uint8_t wasShown = game.solutionShown;
    game.solutionShown = wasShown ? 0 : 1;
    if (game.ownPuzzle == 0 || wasShown == 1) return;

    char typed[kCellCount];
    std::memcpy(typed, game.engine.board, sizeof typed);
    // The engine's check takes a grid that keeps the rules; one that breaks them is no puzzle.
    // Redo does not examine the rules, and a file may hold any digits, so a typed grid can.
    if (!engine::hasRepeatedDigit(game.engine.board) &&
        game.engine.checkTypedPuzzle() == engine::kSolveUnique) {
        game.reports.entriesSettled = 1;
        game.shared.DialogId = kGradeMessage;
        return;
    }
    game.solutionShown = 0;
    std::memcpy(game.engine.board, typed, sizeof typed);
    std::memset(game.engine.solution, 0, sizeof game.engine.solution);
    game.shared.importRefusal[0] = '\0';
    game.shared.DialogId = kInvalidPuzzle;
}

void requestNewGame(GameState& game) {
    game.gameReady = 0;
    game.ownPuzzle = 0;
    game.reports.newGameRequested = 1;
    resetScreenFields(game, ScreenReset::Menu);
    game.shared.DialogId = kNoDialog;
}

void closeMenu(GameState& game) { game.reports.menuClosed = 1; }

void closeDialog(GameState& game) {
    resetScreenFields(game, ScreenReset::MenuAndHighlights);
    game.shared.DialogId = kNoDialog;
}

const char* formatTime(int32_t seconds, char (&text)[kTimeTextSize]) {
    std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d", seconds / 3600, (seconds % 3600) / 60,
                  seconds % 60);
    return text;
}

}  // namespace play
