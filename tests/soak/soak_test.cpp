// SPDX-License-Identifier: MIT
// The soak as CI runs it: 50,000 frames of random play on the real game, every invariant
// holding after every frame. MORVANE_SOAK_FRAMES and MORVANE_SOAK_SEED change the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "soak/soak.h"

namespace {

long fromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : fallback;
}

TEST(Soak, FiftyThousandFramesOfRandomPlayKeepEveryInvariant) {
    soak::Settings settings;
    settings.frames = fromEnvironment("MORVANE_SOAK_FRAMES", 50000);
    settings.seed = static_cast<uint64_t>(fromEnvironment("MORVANE_SOAK_SEED", 20261222));
    settings.gameDir = MORVANE_GAME_DIR;
    std::ostringstream log;
    const soak::Report report = soak::run(settings, log);
    ASSERT_TRUE(report.started) << log.str();
    EXPECT_EQ(report.frames, settings.frames);
    EXPECT_EQ(report.failures, 0) << log.str();
    // The walk must reach beyond the first game: new deals, quits and round trips happen.
    EXPECT_GT(report.newGames, 1);
    EXPECT_GT(report.roundTrips, 0);
    std::cout << "soak: " << report.frames << " frames, " << report.runs << " runs, "
              << report.newGames << " games, " << report.roundTrips << " round trips, "
              << report.failures << " failures\n";
}

}  // namespace
