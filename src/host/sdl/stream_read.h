// SPDX-License-Identifier: MIT
// Reading a puzzle from a FIFO or a device, which has no size and may have no writer: the start
// waits a bounded time for it, and takes a bounded number of bytes.
#pragma once

#include <string>

namespace desktop {

inline constexpr int kStreamPatienceMillis = 5000;

// True when `path` is a FIFO or a character device (reached through any links).
bool isStream(const std::string& path);

// The text of the FIFO or device at `path` up to its end, waiting at most `patienceMillis` in
// all. False with the reason when nothing ends within that time, when it holds more than
// `mostBytes`, or when it cannot be read.
bool readStream(const std::string& path, size_t mostBytes, int patienceMillis, std::string& text,
                std::string& reason);

}  // namespace desktop
