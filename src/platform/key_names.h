// SPDX-License-Identifier: MIT
// The names of the logical keys, one table for every host: the headless script's `key NAME`
// and the desktop host's key list both read it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/input.h"

namespace platform {

struct KeyName {
    const char* name;
    int32_t code;
};

inline constexpr KeyName keyNames[] = {
    {"up", kKeyUp},
    {"down", kKeyDown},
    {"left", kKeyLeft},
    {"right", kKeyRight},
    {"select", kKeySelect},
    {"back", kKeyBack},
    {"app1", kKeyApp1},
    {"app2", kKeyApp2},
    {"pause", kKeyPause},
    {"samedigits", kKeySameDigits},
    {"conflicts", kKeyConflicts},
};

// The code of a logical key's name; -1 when no key has that name.
int32_t keyCodeOf(std::string_view name);
// The name of a logical key's code; null when the code is none of them.
const char* keyNameOf(int32_t code);

}  // namespace platform
