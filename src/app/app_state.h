// SPDX-License-Identifier: MIT
// The application's own state: the frame phase that leads from the logo through loading to
// the running game screen and out of the program, and the current theme.
#pragma once

#include <cstdint>

#include "app/themes.h"
#include "play/game_state.h"

namespace app {

// Stored as a 16-bit value; 0 when the program starts.
enum class Phase : int16_t {
    Logo = 0,     // draw the logo once
    Loading = 1,  // load every resource
    Running = 2,  // the game screen runs
    Exiting = 3,  // leave the program
};

inline constexpr const char* phaseNames[] = {"Logo", "Loading", "Running", "Exiting"};

struct AppState {
    Phase AppPhase = Phase::Logo;
    // A copy of themeTable[game.shared.themeIndex]; every drawing reads the theme's files and
    // colours from here. Filled before anything runs, with the theme themeIndex starts at.
    ui::Theme currentTheme = ui::themeTable[play::SharedState{}.themeIndex];
};

}  // namespace app
