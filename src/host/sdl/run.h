// SPDX-License-Identifier: MIT
// The desktop host's run: one game in a window until the player, a signal or --frames ends it.
#pragma once

#include "host/exit_status.h"
#include "host/sdl/command_line.h"
#include "platform/application.h"
#include "play/puzzle_text.h"

namespace desktop {

// Exit statuses of the program, both hosts.
using host::kExitBadInput;
using host::kExitFailed;
using host::kExitOk;

// The folders must be set up. Ends orderly (the game saves) on the window's close button,
// SIGINT, SIGTERM, SIGHUP, the game's own quit and the end of --frames. `puzzle`, when not
// null, is imported as the game before the first frame.
int runDesktop(const Options& options, const platform::CommandLine& commandLine,
               const play::Givens* puzzle = nullptr);

}  // namespace desktop
