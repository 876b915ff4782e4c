// SPDX-License-Identifier: MIT
// The game's file operations. The game names files relatively and reads and writes them only
// through these functions; folders.h decides where the names lead.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {

// The longest path a name may lead to, with its terminating zero.
inline constexpr size_t kPathCapacity = PATH_MAX;

// Names. A name with a folder part ("resource/fonts.epk", "sounds/3.wav") is a resource in the
// game folder; a plain name ("gamestate.sav") is a save file in the player's data folder. An
// empty name, an absolute one, a backslash, or a part that is empty, "." or ".." is refused:
// every operation then fails as for a missing file.

// An open file, for reading or for writing. Movable, not copyable; the destructor closes it.
// A file created for writing is committed only by closeFile: destroyed without it, the work
// file is removed and the old file stays as it was.
// What committing a written file waits for on the disk: its bytes and the folder's rename (the
// default), or its bytes only (the rename is atomic either way: the old or the new file stands).
enum class FileSync { DataAndFolder, DataOnly };

// The paths are held in place, so a save allocates nothing.
struct File {
    std::FILE* stream = nullptr;
    bool writing = false;
    bool writeFailed = false;                 // some write fell short: closeFile will not commit
    FileSync sync = FileSync::DataAndFolder;  // writing: what closeFile waits for
    char targetPath[kPathCapacity] = {};      // writing: the file that closeFile replaces
    char workPath[kPathCapacity] = {};        // writing: the temporary file beside it

    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();
};

// Creates the file for writing (an existing one is replaced at closeFile, not before). The
// bytes go to a temporary file "NAME.tmp" in the same folder; closeFile flushes it to the disk
// and renames it over the target only when every write succeeded, so a failed or interrupted
// save leaves the old file whole. Only a regular file or nothing is replaced: anything else
// standing at the name (a link, a folder, a FIFO) fails the save with ENOTREG and stays. A
// stale "NAME.tmp" (a file or a link, left by an interrupted
// save or put there) is removed and a new one made that is neither a link nor an existing
// file; a folder of that name is never removed, and the save fails. False when the name is
// refused or the file cannot be made; `file` is then closed.
bool createFile(File& file, const char* name);

// Opens an existing file for reading. False when it is missing or the name is refused.
bool openFile(File& file, const char* name);

// Opens a save file for reading without following a link and without waiting on a FIFO.
// Missing only when nothing stands at the name (ENOENT); NotRegular for a link, a folder, a
// FIFO or a device; Unreadable for every other failure, with the system's errno in `error`.
enum class SaveOpen { Opened, Missing, NotRegular, Unreadable };
SaveOpen openSaveFile(File& file, const char* name, int& error);

// The errno a save that found something other than a regular file at its name fails with.
inline constexpr int ENOTREG = 0x7265;  // outside the system's own numbers
// The errno of a save refused because the game could not read its bytes back.
inline constexpr int ENOTLOADABLE = 0x726c;

// Transfer up to `bytes` bytes; the result is the number actually transferred (0 on a closed
// file, a wrong direction or a negative count).
int readFile(File& file, void* buffer, int bytes);
int writeFile(File& file, const void* buffer, int bytes);

// Size in bytes of a file open for reading, -1 when unknown. The read position is kept.
long fileSize(File& file);

// Moves the read position to `offset` bytes from the start. False outside 0..fileSize.
bool seekFile(File& file, long offset);

// Closes the file. For a file being written this is the commit: true only when every write
// succeeded and the new content replaced the old one. Closing a closed file gives false.
bool closeFile(File& file);

// Why the last save failed: set when createFile, writeFile or closeFile of a file being
// written fails, cleared when createFile begins. The game has one thread; so does this record.
struct WriteFailure {
    int error = 0;                      // the system's errno; 0 when nothing has failed
    char savePath[kPathCapacity] = {};  // the file being saved (the name when it was refused)
    char stepPath[kPathCapacity] = {};  // the file the failing step worked on
};
const WriteFailure& lastWriteFailure();

// strerror, and a plain reason for ENOTREG and ENOTLOADABLE.
const char* errorText(int error);

// Notes a save of `name` refused before anything was written, with its reason, for
// reportSaveFailure to say.
void noteRefusedSave(const char* name, int error);

// Says on standard error what lastWriteFailure holds, as one line:
// "morvane: cannot save PATH: REASON", with the temporary file named when it was the culprit.
void reportSaveFailure();

bool fileExists(const char* name);

// Last-write time in local time: month 1-12, day 1-31, hour 0-23, minute and second 0-59.
struct FileInfo {
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
bool getFileInfo(const char* name, FileInfo& info);

// Renames the regular file `from` to `to`, replacing `to` only when that is a regular file
// (both names in the sense above; used to keep a damaged save beside the game as
// "NAME.damaged"). A link, a folder or anything else at `to` stays, and the rename fails.
bool renameFile(const char* from, const char* to);

// Renames the regular file `from` to `to` only when nothing stands at `to`.
bool renameToNewName(const char* from, const char* to);

// Writes `count` bytes at `offset` into the save file `name`, in place: no temporary file, no
// truncation, no wait for the disk. Only an existing regular file of exactly `size` bytes and
// a single name is written; a link, a hard link, a FIFO, a folder, a missing file or one of
// another size is refused (without
// waiting on a FIFO) and stays as it was, and so does a name refused above. The file stays open
// for the next write into it, until it is replaced or removed. False when anything failed;
// lastWriteFailure is left as it was, for the save the caller falls back on.
bool overwriteInPlace(const char* name, long size, long offset, const void* bytes, int count);

// Removes a save file; false when it is not a regular file or cannot go (why in
// lastWriteFailure, as for a save). Nothing there is success.
bool removeFile(const char* name);

// The path a name leads to, written into `path` without allocating. False when the name is
// refused or the path would not fit; `path` is then empty.
bool resolveName(const char* name, char (&path)[kPathCapacity]);

}  // namespace platform
