// Running a checked script on a new application object: the whole life of one headless run.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "host/headless/script.h"
#include "platform/application.h"
#include "play/puzzle_text.h"

namespace headless {

struct RunSettings {
    uint32_t startTick = 0;                // tickCount before the first frame
    platform::CommandLine commandLine;     // handed to onAppCreate and onAppInit
    const play::Givens* puzzle = nullptr;  // a puzzle to import before the first frame
    std::string recordPath;                // non-empty: record the run there
};

// Makes the application object; null when memory is short. The program passes createGameApp;
// tests pass a GameApp that records what happens to it.
using GameAppFactory = std::function<app::GameApp*()>;

// Exit statuses of a run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;    // the game did not start, a shot or dump failed, or
                                         // the save at exit failed
inline constexpr int kExitBadInput = 2;  // a wrong command line or script line

// Creates the application, starts it, carries out the commands in order and ends orderly at
// `quit`, at the end of the script, or when the game quits by itself (later commands are then
// skipped). `dump` writes to `out`; messages go to `err`.
int runScript(const std::vector<Command>& script, const GameAppFactory& factory,
              const RunSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace headless
