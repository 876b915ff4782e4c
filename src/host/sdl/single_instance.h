// SPDX-License-Identifier: MIT
// One running game per data folder: a lock file that the kernel releases when its holder ends
// however it ends, so a stale lock never blocks a start, and a FIFO beside it through which a
// second start asks the running game to raise its window, or to open a puzzle in it.
#pragma once

#include <csignal>
#include <string>

namespace desktop {

inline constexpr const char* kLockName = "morvane.lock";
inline constexpr const char* kRaiseFifoName = "morvane.fifo";

class SingleInstance {
public:
    // Refused: the lock file is a link, a hard link or not a regular file of this user; the
    // game must not start. Unraisable: the folder is locked and ours, but its FIFO cannot be
    // used, so a second start is refused without raising this one. Failed: no lock could be
    // taken at all (the folder cannot hold one).
    enum class Claim { Ours, HeldByAnother, Refused, Unraisable, Failed };

    // What second starts asked for since the last look: the window raised, and the last
    // puzzle line sent (empty when none was).
    struct Requests {
        bool raise = false;
        std::string puzzle;
    };

    SingleInstance() = default;
    // Gives the folder up: the FIFO goes, then the lock.
    ~SingleInstance();

    // Takes the folder's lock, opened without following a link, and with `answerRaises` opens
    // the FIFO (mode 0600) for requests. The reason of Refused, Unraisable and Failed is in
    // `error`; a FIFO name held by anything but this user's FIFO is Unraisable and left as it
    // is, and the lock stays held.
    Claim claim(const std::string& folder, std::string& error, bool answerRaises = true);

    // The requests that came since the last call. Never blocks, and reads at most 4 KB, so an
    // endless writer cannot hold a frame up; a line longer than a request is dropped whole.
    Requests takeRequests();
    // True when a second start asked for anything since the last call (the requests dropped).
    bool takeRaiseRequest() { return takeRequests().raise; }

    // Readable when a raise request waits (-1 without the FIFO): for the idle wait to watch.
    int raiseRequests() const { return fifoFd; }

    // For the second start: asks the holder of the folder's lock to raise its window, with
    // `puzzleLine` (one line of a puzzle's givens) to open that puzzle too. It waits up to
    // `patienceMillis` for a holder that is still starting to open its FIFO, and with
    // `answerMillis` above 0 up to that long for the holder to take the request. Only this
    // user's FIFO, reached without a link, is written to. False when nobody took it; a
    // request not taken in time is taken back. The waits end early once `*stop` is non-zero
    // (a signal handler's flag).
    static bool askToRaise(const std::string& folder, int patienceMillis, int answerMillis = 0,
                           const std::string& puzzleLine = {},
                           const volatile std::sig_atomic_t* stop = nullptr);

    // Gives the folder up now (the destructor does too): the FIFO goes, then the lock.
    void release();

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

private:
    int lockFd = -1;
    int fifoFd = -1;
    std::string fifoPath;
    std::string partLine;       // a request line whose end has not come yet
    bool droppingLine = false;  // the line under way is too long to be a request
};

}  // namespace desktop
