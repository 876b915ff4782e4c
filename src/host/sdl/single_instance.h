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
    enum class Claim { Ours, HeldByAnother, Failed };

    SingleInstance() = default;
    // Gives the folder up: the FIFO goes, then the lock.
    ~SingleInstance();

    // Takes the folder's lock and opens the FIFO for requests. Failed (the reason in `error`)
    // when the lock file or the FIFO cannot be made.
    Claim claim(const std::string& folder, std::string& error);

    // True when a second start asked for the window since the last call. Never blocks.
    bool takeRaiseRequest();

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
