// SPDX-License-Identifier: MIT
// Running a checked script on a new application object: the whole life of one headless run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "host/exit_status.h"
#include "host/headless/script.h"
#include "platform/application.h"
#include "play/puzzle_text.h"

namespace headless {

struct RunSettings {
    uint32_t startTick = 0;                // tickCount before the first frame
    platform::CommandLine commandLine;     // handed to onAppCreate and onAppInit
    int32_t scale = 1;                     // the screen's pixels per unit; shots are 240k x 320k
    const play::Givens* puzzle = nullptr;  // a puzzle to import before the first frame
    std::string recordPath;                // non-empty: record the run there
};

// Makes the application object; null when memory is short. The program passes makeGameApp;
// tests pass a GameApp that records what happens to it.
using GameAppFactory = std::function<std::unique_ptr<app::GameApp>()>;

// Exit statuses of a run: the program's own.
using host::kExitBadInput;
using host::kExitFailed;
using host::kExitOk;

// Creates the application, starts it, carries out the commands in order and ends orderly at
// `quit`, at the end of the script, or when the game quits by itself (later commands are then
// skipped). `dump` writes to `out`; messages go to `err`.
int runScript(const std::vector<Command>& script, const GameAppFactory& factory,
              const RunSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace headless
