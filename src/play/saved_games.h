// SPDX-License-Identifier: MIT
// Saved games: "gamestate.sav" for the game in progress and the ten slots "gamestate1.sav" to
// "gamestate10.sav", and the text of the save and load lists.
//
// Layout, 2,297 bytes, little-endian, unaligned, flags one byte 0 or 1, per-cell arrays in
// index x*9 + y:
//   0 gameReady, 1 ownPuzzle, 2 solutionShown, 3 level (i32), 7 colHas[81], 88 rowHas[81],
//   169 boxHas[81], 250 marks[729], 979 editable[81], 1060 ownGiven[81], 1141 cursorX (i32),
//   1145 cursorY (i32), 1149 pencilMode, 1150 markHighlight[729], 1879 solved (always 0),
//   1880 elapsedSeconds (i32), 1884 puzzleSeed (u32), 1888 board[81] (' ' or '1'..'9'),
//   1969 solution[81] (i32, 0..9), 2293 scoresOff, 2294 themeIndex (i16), 2296 autoMarks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "play/game_state.h"
#include "play/statistics.h"

namespace play {

constexpr int kGameFileSize = 2297;
constexpr int kSlotCount = 10;

// Slot 1..10 gives "gamestate<slot>.sav"; any other number "gamestate.sav".
constexpr size_t kSlotNameSize = 24;
const char* slotFileName(int slot, char (&name)[kSlotNameSize]);

// The byte image of the game: game, the engine's board and solution, game.shared.themeIndex.
void encodeGame(const GameState& game, uint8_t (&bytes)[kGameFileSize]);

// Whether loadGame takes the file's kGameFileSize bytes back: every field a value the game
// writes, and a game dealt (gameReady 1).
bool isLoadableGame(const uint8_t* bytes);

// 1 written, 0 not: nothing is written while the puzzle is solved, before a game is dealt
// (gameReady 0), over a file that could not be read this session, or when the bytes are not
// loadable (refuseUnloadable); a failed write leaves the old file as it was.
int saveGame(const GameState& game, int slot);

// The slot's file stood there but could not be read this session, so saveGame refuses it
// (and says so on standard error).
bool isUnreadable(const GameState& game, int slot);

// 1 loaded, 0 not. A missing file changes nothing. So does a damaged one (not 2,297 bytes, or
// a value the game never writes, a time past 99 hours included), which is set aside by
// keepDamaged (and where it cannot be, is treated as unreadable), and one that cannot be
// read, which stays and is not saved over; both are
// reported on standard error and told to the player (tellPlayer). A loaded game has an empty
// history and resumes with "Resuming Last Sudoku . . ."; an out-of-range themeIndex is taken
// as the nearer of 0 and 8. The caller then applies the theme game.shared.themeIndex names.
int loadGame(GameState& game, int slot);

// 1 when slot is 1..10 and its file exists.
int slotExists(int slot);

// The save and load lists: per slot "N gamestateN.sav MM-DD hh:mm:ss" or "N < empty >".
void buildSlotList(char (&text)[kDialogTextSize]);

}  // namespace play
