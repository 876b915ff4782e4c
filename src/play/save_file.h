// SPDX-License-Identifier: MIT
// Whole-file reading and writing of the fixed-size save files, keeping a damaged one, and
// telling the player when a file could not be kept as it should.
#pragma once

#include <cstdint>

#include "platform/files.h"
#include "play/game_state.h"

namespace play {

// Unreadable: something stands at the name that cannot be read, or is not a regular file (a
// link, a folder, a FIFO). It was left as it is and reported on standard error.
enum class ReadResult { Missing, Damaged, Read, Unreadable };

// Reads the file into bytes when it holds exactly `size` bytes; any other length is Damaged.
// Only "no such file" is Missing.
ReadResult readExactly(const char* name, uint8_t* bytes, int size);

// Writes the file through the platform's temporary file: true only when every byte was
// written and the new file replaced the old one, which otherwise stays as it was. `sync` is
// what the commit waits for on the disk.
bool writeExactly(const char* name, const uint8_t* bytes, int size,
                  platform::FileSync sync = platform::FileSync::DataAndFolder);

// Renames a refused file to "NAME.damaged" (replacing an older one of that name), so the next
// save cannot overwrite the player's game or statistics before they are recovered by hand.
// Where that name holds anything but a regular file, the first free "NAME.damaged.N" (N from
// 1) takes it. Said on standard error ("morvane: NAME is damaged: kept as
// NAME.damaged") and told to the player, naming the file that holds it. False when it could
// not be set aside: it then stays at its name, and the caller must neither read nor save over
// it, as for an unreadable file.
bool keepDamaged(GameState& game, const char* name);

// For a save whose bytes the game's own loader would refuse: stops a debug build, and in a
// release build says so and notes the refusal for platform::reportSaveFailure.
void refuseUnloadable(const char* name);

// The line the player sees in a box over the game, once no other box is open. A newer one
// replaces one not yet shown.
void tellPlayer(GameState& game, const char* text);

// What the player sees for a file that could not be read.
void tellUnreadable(GameState& game, const char* name);

}  // namespace play
