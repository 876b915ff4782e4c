// SPDX-License-Identifier: MIT
// Where a recording or a screen shot may go. It is made anew beside the file it is to replace,
// so nothing is ever truncated through a name; a FIFO or a device the player names on purpose
// is written as it is, once it has a reader; the game's own data folder is never written.
#pragma once

#include <string>

namespace headless {

// How long a FIFO named as the target may go without a reader before the start gives up.
inline constexpr int kRecordReaderPatienceMillis = 5000;

// A descriptor to write `what` ("the recording", "the picture") into, open for writing from its
// start, or -1 with the reason in `error`. A missing file or a regular one is replaced by a fresh
// file made beside it (a name of its own, created exclusively) and renamed over it at once; a FIFO
// or a character device is opened for writing, a FIFO waited on for up to `readerPatienceMillis`
// for a reader. Refused: a symbolic link to anything but a FIFO or a device, a folder or any
// other kind of file, and every name in the data folder or any file that is one of its
// entries under another name (a hard or symbolic link to a save, the lock or the FIFO).
// The folders must be set up.
int openRecordTarget(const std::string& path, std::string& error,
                     int readerPatienceMillis = kRecordReaderPatienceMillis,
                     const char* what = "the recording");

}  // namespace headless
