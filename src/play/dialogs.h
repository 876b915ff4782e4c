// SPDX-License-Identifier: MIT
// The values of DialogId: which box or dialog the game screen shows over the board. The numbers
// are kept as they are, since the tests and the headless dump speak them.
#pragma once

#include <cstdint>

namespace play {

enum Dialog : int16_t {
    kNoDialog = 0,
    kWellDoneBox = 1,    // the puzzle is solved; any answer deals the next game
    kConfirmSolve = 3,   // "Solve" asks once per game before it turns scores off
    kGradeMessage = 4,   // a typed-in puzzle has exactly one solution
    kInvalidPuzzle = 5,  // a typed-in puzzle has none, several, or the check gave up
    kSaveList = 6,
    kLoadList = 7,
    kAutoMarksNotice = 8,  // the option takes effect at the next new game
    kHelpBox = 9,
    kAboutBox = 10,
    kConfirmQuit = 14,
    kStatisticsDialog = 15,
    kNewBestTimeDialog = 17,  // name entry on the on-screen keyboard
    kOverwriteWarning = 18,   // saving over an existing slot file
    kFileNotice = 19,         // a save file was set aside, unreadable, or could not be saved
};

}  // namespace play
