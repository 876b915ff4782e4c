// Whole-file reading and writing of the fixed-size save files, and keeping a damaged one.
#pragma once

#include <cstdint>

namespace play {

enum class ReadResult { Missing, Damaged, Read };

// Reads the file into bytes when it holds exactly `size` bytes; any other length is Damaged.
ReadResult readExactly(const char* name, uint8_t* bytes, int size);

// Writes the file through the platform's temporary file: true only when every byte was
// written and the new file replaced the old one, which otherwise stays as it was.
bool writeExactly(const char* name, const uint8_t* bytes, int size);

// Renames a refused file to "NAME.damaged" (replacing an older one), so the next save cannot
// overwrite the player's game or statistics before they are recovered by hand.
void keepDamaged(const char* name);

}  // namespace play
