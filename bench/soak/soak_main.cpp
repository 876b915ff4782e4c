// SPDX-License-Identifier: MIT
// The long soak: a million frames of random play on the real game (or --frames N), every
// invariant checked after every frame; meant for the sanitizer build. Prints the figures and
// ends with status 1 when an invariant failed.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "soak/soak.h"

int main(int argc, char** argv) {
    soak::Settings settings;
    settings.frames = 1000000;
    settings.gameDir = MORVANE_GAME_DIR;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--frames") == 0) {
            settings.frames = std::strtol(argv[i + 1], nullptr, 10);
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            settings.seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (std::strcmp(argv[i], "--game-dir") == 0) {
            settings.gameDir = argv[i + 1];
        } else {
            std::cerr << "usage: soak [--frames N] [--seed S] [--game-dir DIR]\n";
            return 2;
        }
    }
    if ((argc - 1) % 2 != 0) {
        std::cerr << "usage: soak [--frames N] [--seed S] [--game-dir DIR]\n";
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const soak::Report report = soak::run(settings, std::cerr);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cout << "soak: seed " << settings.seed << ", " << report.frames << " frames, "
              << report.runs << " runs, " << report.newGames << " games, " << report.roundTrips
              << " round trips, " << report.failures << " invariant failures, " << took.count()
              << " s\n";
    return report.started && report.failures == 0 ? 0 : 1;
}
