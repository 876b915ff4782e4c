// SPDX-License-Identifier: MIT
// A full disk for one test: while the object lives, a file cannot grow past `bytes` (writes
// beyond fail with EFBIG instead of raising SIGXFSZ).
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace testing_support {

class DiskFull {
public:
    explicit DiskFull(rlim_t bytes = 100) {
        getrlimit(RLIMIT_FSIZE, &saved);
        previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~DiskFull() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

    bool active = false;  // the limit is in force

private:
    rlimit saved{};
    void (*previous)(int) = SIG_DFL;
};

}  // namespace testing_support
