// SPDX-License-Identifier: MIT
// Saved games: "gamestate.sav" for the game in progress and the ten slots "gamestate1.sav" to
// "gamestate10.sav", and the text of the save and load lists.
//
// The layout is gameFields (game_fields.h): its fields in its order, little-endian and
// unaligned. The saved-games test prints each field's offset.
#pragma once

#include <cstddef>
#include <cstdint>

#include "play/game_fields.h"
#include "play/game_state.h"
#include "play/statistics.h"

namespace play {

constexpr int kGameFileSize = gameFileSize();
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

// 1 loaded, 0 not. A missing file changes nothing. So does a damaged one (not kGameFileSize, or
// a value the game never writes, a time past 99 hours included), which is set aside by
// keepDamaged (and where it cannot be, is treated as unreadable), and one that cannot be
// read, which stays and is not saved over; both are
// reported on standard error and told to the player (tellPlayer). A loaded game has an empty
// history and resumes with "Resuming Last Sudoku . . ."; an out-of-range themeIndex is taken
// as the nearer of the first and the last theme. The caller then applies the theme
// game.shared.themeIndex names.
int loadGame(GameState& game, int slot);

// 1 when slot is 1..10 and its file exists.
int slotExists(int slot);

// The save and load lists: per slot "N gamestateN.sav MM-DD hh:mm:ss" or "N < empty >".
void buildSlotList(char (&text)[kDialogTextSize]);

}  // namespace play
