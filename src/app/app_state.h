// The application's module-level state: the frame phase that leads from the logo through
// loading to the running game screen and out of the program, and the current theme.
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
    // A copy of themeTable[play::shared.themeIndex]; every drawing reads the theme's files and
    // colours from here. Filled before anything runs, with the theme themeIndex starts at.
    ui::Theme currentTheme = ui::themeTable[play::SharedState{}.themeIndex];
};

// One instance for the whole process. Defined in the header so that whatever sets Exiting
// (the quit confirmation of the game screen) reaches it without linking this library.
inline AppState appState;

}  // namespace app
