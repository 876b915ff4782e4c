// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as a headless-host script, a recording's header included. The
// parser must accept or refuse with a line number and a reason, never crash, and only hand out
// commands it can run and save files of the game's own names.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "host/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<headless::Command> commands;
    headless::ScriptError error;
    headless::RecordingHeader header;
    if (!headless::parseScript(in, commands, error, &header)) {
        if (error.line < 0 || error.message.empty()) std::abort();
        return 0;
    }
    for (const headless::Command& command : commands) {
        if (command.line < 1) std::abort();
        if (command.kind == headless::CommandKind::Frames && command.value < 0) std::abort();
        if (command.kind == headless::CommandKind::Shot && command.path.empty()) std::abort();
        if (command.kind == headless::CommandKind::Import && !command.path.empty() &&
            command.path.size() != 81)
            std::abort();
    }
    for (const headless::StartFile& file : header.files)
        if (file.name.find('/') != std::string::npos || file.bytes.size() > 3000) std::abort();
    return 0;
}
