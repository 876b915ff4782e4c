// SPDX-License-Identifier: MIT
// The soak: the real game, driven through the headless host's classes by seeded random input
// (taps biased to the board, the bar and the menu; keys, characters, wheel steps, focus
// changes), with the game's invariants checked after every frame.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "host/headless/host.h"

namespace soak {

struct Settings {
    uint64_t seed = 1;
    long frames = 50000;        // frames that run (stays in the background do not count)
    int roundTripChance = 200;  // a save and load round trip on one frame in this many
    std::string gameDir;        // the built game folder
    int reportLimit = 20;       // invariant failures written to the log, at most
};

struct Report {
    long frames = 0;      // frames run
    long failures = 0;    // invariant failures, counted once per check and frame
    long runs = 0;        // program runs: the game quits by itself now and then
    long newGames = 0;    // games dealt or loaded
    long roundTrips = 0;  // save and load round trips made
    bool started = true;  // false when a run could not start (the log says why)
};

// Plays `settings.frames` frames in a data folder of its own, made and removed here.
Report run(const Settings& settings, std::ostream& log);

// The same random input on a started host, stays in the background included, without the
// checks: until `frames` frames ran or the game quit.
void playRandomly(headless::HeadlessHost& host, uint64_t seed, long frames);

}  // namespace soak
