// SPDX-License-Identifier: MIT
// One running game per data folder: a lock file that the kernel releases when its holder ends
// however it ends, so a stale lock never blocks a start, and a FIFO beside it through which a
// second start asks the running game to raise its window.
#pragma once

#include <string>

namespace desktop {

inline constexpr const char* kLockName = "morvane.lock";
inline constexpr const char* kRaiseFifoName = "morvane.fifo";

class SingleInstance {
public:
    // Refused: the lock file is a link or not a regular file of this user; the game must not
    // start. Failed: the folder is ours, but a second start will not find this one.
    enum class Claim { Ours, HeldByAnother, Refused, Failed };

    SingleInstance() = default;
    // Gives the folder up: the FIFO goes, then the lock.
    ~SingleInstance();

    // Takes the folder's lock, opened without following a link, and with `answerRaises` opens
    // the FIFO (mode 0600) for requests. The reason of Refused and Failed is in `error`; a
    // FIFO name held by anything but this user's FIFO is Failed and left as it is.
    Claim claim(const std::string& folder, std::string& error, bool answerRaises = true);

    // True when a second start asked for the window since the last call. Never blocks, and
    // reads at most 4 KB, so an endless writer cannot hold a frame up.
    bool takeRaiseRequest();

    // Readable when a raise request waits (-1 without the FIFO): for the idle wait to watch.
    int raiseRequests() const { return fifoFd; }

    // For the second start: asks the holder of the folder's lock to raise its window, waiting
    // up to `patienceMillis` for a holder that is still starting to open its FIFO.
    static bool askToRaise(const std::string& folder, int patienceMillis);

    // Gives the folder up now (the destructor does too): the FIFO goes, then the lock.
    void release();

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

private:
    int lockFd = -1;
    int fifoFd = -1;
    std::string fifoPath;
};

}  // namespace desktop
