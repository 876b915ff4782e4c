// SPDX-License-Identifier: MIT
// The play operations: a new game, entering and erasing digits and marks, undo and redo, the
// cursor, the automatic candidates, completion, Hints, Solve with the own-puzzle check, and the
// game clock. They run inside one frame and never draw.
#pragma once

#include <cstdint>

#include "platform/audio.h"
#include "play/game_state.h"

namespace play {

// Cells are (x, y) with x the screen column and y the screen row, both 0..8; d is 0..8 for
// the digits 1..9. Results: 1 done, 0 refused (a refusal changes nothing and plays nothing).
// Sounds are played only while game.soundOn is 1.

// Sets up the game at game.level (or the empty grid of an own puzzle), seeded with
// tickCount; the game's engine generates until it accepts an attempt. Plays kSoundStart.
void setUpNewGame(GameState& game, platform::Audio& audio, uint32_t tickCount);
// The second half of setUpNewGame: the game set up around the puzzle already on
// game.engine.board, with its solution, kept with `seed`.
void startDealtGame(GameState& game, platform::Audio& audio, uint32_t seed);

// 1 when no presence flag holds digit d in the column, row or box of (x, y).
int canPlace(const GameState& game, int x, int y, int d);
// Every mark becomes canPlace, filled cells included.
void refreshMarks(GameState& game);
// After a change to the board: refreshMarks, unless the player keeps the marks by hand.
void refreshAutomaticMarks(GameState& game);

// After either call, whatever its result, the caller runs refreshAutomaticMarks.
// enterDigit records a completed game (statistics, kWellDoneBox or kNewBestTimeDialog).
int enterDigit(GameState& game, platform::Audio& audio, int x, int y, int d);
int eraseDigit(GameState& game, platform::Audio& audio, int x, int y);

void undoMove(GameState& game, platform::Audio& audio);
void redoMove(GameState& game, platform::Audio& audio);

enum Direction { Left = 0, Right = 1, Up = 2, Down = 3 };
// Left and right run through the cells in reading order; every move wraps at the edges.
void moveCursor(GameState& game, int direction);

// 1 when every cell of the game's board holds its solution digit.
int isSolved(const GameState& game);

// Hints: puts the cursor on the first wrong digit in index order and reports the cell, on
// which the screen shows its marker.
void showFirstWrong(GameState& game);
// A second of play time that the wrong-cell marker costs; the screen charges one every fourth
// frame while the marker shows.
void chargeHintSecond(GameState& game);

// Solve: shows or hides the solution; in own-puzzle mode showing it checks the typed grid
// (kGradeMessage when it has exactly one solution, else kInvalidPuzzle with the grid restored
// as typed).
void toggleSolution(GameState& game);

// What the screen shows while a new game is generated, and then during its intro.
inline constexpr char kCreatingNewGameText[] = "Creating New Sudoku . . .";

// A new game at the same level on the next frame. Reports it, so that the screen shows
// kCreatingNewGameText on white at once: that frame blocks while it generates.
void requestNewGame(GameState& game);

// Reports the menu and its submenu closed; the highlighted row is kept for the next opening.
void closeMenu(GameState& game);
// Closes the dialog and reports the menu closed, forgetting its highlighted row and the lists'
// line.
void closeDialog(GameState& game);

// The game clock, once per frame of the game screen after the dialog is drawn: one second
// when at least 1000 ms of clockMillis have passed since the last step, unless a dialog is
// shown, an own puzzle is typed in or the board is not shown (the intro fade still running, or
// the pause's veil over it).
void tickGameClock(GameState& game, uint32_t clockMillis, bool boardShown);
// The clock stops here: 99 hours. A saved game holding more is refused as damaged.
constexpr int32_t kMostElapsedSeconds = 99 * 3600;

// "%.2d:%.2d:%.2d" hours, minutes, seconds; hours are not limited to two digits.
constexpr int kTimeTextSize = 16;  // enough for any 32-bit number of seconds
const char* formatTime(int32_t seconds, char (&text)[kTimeTextSize]);

}  // namespace play
