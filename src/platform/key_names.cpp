// SPDX-License-Identifier: MIT
// Looking the logical keys up by name and by code.
#include "platform/key_names.h"

namespace platform {

int32_t keyCodeOf(std::string_view name) {
    for (const KeyName& key : keyNames)
        if (name == key.name) return key.code;
    return -1;
}

const char* keyNameOf(int32_t code) {
    for (const KeyName& key : keyNames)
        if (code == key.code) return key.name;
    return nullptr;
}

}  // namespace platform
