// SPDX-License-Identifier: MIT
// Skipping idle frames must not change the game: the soak's seeded random play, with quiet
// stretches between the moves so that the board comes to rest, runs once with every frame and
// once with idle frames skipped, at the same ticks. After every frame slot the dump and the
// picture must be the same in both. MORVANE_IDLE_FRAMES and MORVANE_SOAK_SEED change the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/game_app.h"
#include "host/headless/dump.h"
#include "host/headless/host.h"
#include "platform/folders.h"
#include "soak/player.h"

namespace {

long fromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : fallback;
}

// What a run looked like after each frame slot, as hashes: the dump, and the picture.
struct Trace {
    std::vector<size_t> dumps;
    std::vector<size_t> pictures;
    std::vector<std::string> inputs;  // the script lines of each slot's input, for a failure
    long framesSkipped = 0;
    bool started = true;
};

class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvane-idle-XXXXXX");
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~DataFolder() {
        platform::setFolders(".", ".");
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

// The soak's walk: a move, then now and then a quiet stretch of up to four seconds, and now
// and then a stay in the background; a game that quits is started again a little later.
Trace play(uint64_t seed, long slots, bool skipIdle) {
    Trace trace;
    DataFolder data;
    if (data.path.empty() || !platform::setFolders(MORVANE_GAME_DIR, data.path)) {
        trace.started = false;
        return trace;
    }
    soak::Player player(seed);
    std::mt19937_64 pauses(seed + 1);
    uint32_t tick = static_cast<uint32_t>(seed * 7919u);
    while (static_cast<long>(trace.dumps.size()) < slots) {
        std::unique_ptr<app::GameApp> made = app::makeGameApp();
        const app::GameApp* game = made.get();
        headless::HeadlessHost host(std::move(made), tick);
        host.skipIdleFrames(skipIdle);
        std::string error;
        if (!host.start({}, error)) {
            trace.started = false;
            return trace;
        }
        auto record = [&](const std::string& input) {
            std::ostringstream dump;
            headless::writeDump(dump, *game, host.sound());
            const auto& pixels = game->modules.backBuffer.pixels;
            trace.dumps.push_back(std::hash<std::string>{}(dump.str()));
            trace.pictures.push_back(std::hash<std::string_view>{}(std::string_view(
                reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof pixels[0])));
            trace.inputs.push_back(input);
        };
        while (static_cast<long>(trace.dumps.size()) < slots && host.isLoopRunning()) {
            if (const int steps = player.backgroundSteps()) {
                host.frameLoop().suspend();
                host.runFrames(steps);
                host.frameLoop().resume();
            }
            std::ostringstream input;
            player.act(host);
            player.writeLast(input);
            if (input.str() != "frames 1\n") input << "frames 1\n";
            host.runFrames(1);
            record(input.str());
            const int quiet = std::uniform_int_distribution<int>(0, 9)(pauses) < 3
                                  ? std::uniform_int_distribution<int>(1, 120)(pauses)
                                  : 0;
            for (int i = 0; i < quiet && host.isLoopRunning(); ++i) {
                host.runFrames(1);
                record("frames 1\n");
            }
        }
        trace.framesSkipped += host.framesSkipped();
        host.finish();
        tick += 104729u;
    }
    return trace;
}

TEST(IdleFrames, SkippingThemChangesNoDumpAndNoPictureOfRandomPlay) {
    const uint64_t seed = static_cast<uint64_t>(fromEnvironment("MORVANE_SOAK_SEED", 20261225));
    const long slots = fromEnvironment("MORVANE_IDLE_FRAMES", 20000);
    const Trace everyFrame = play(seed, slots, false);
    const Trace skipping = play(seed, slots, true);
    ASSERT_TRUE(everyFrame.started && skipping.started);
    ASSERT_EQ(everyFrame.dumps.size(), skipping.dumps.size());
    EXPECT_EQ(everyFrame.framesSkipped, 0);
    // The walk must come to rest often enough for the comparison to mean something.
    EXPECT_GT(skipping.framesSkipped, slots / 10);
    for (size_t i = 0; i < everyFrame.dumps.size(); ++i) {
        if (everyFrame.dumps[i] == skipping.dumps[i] &&
            everyFrame.pictures[i] == skipping.pictures[i])
            continue;
        std::string recent;
        for (size_t j = i >= 40 ? i - 40 : 0; j <= i; ++j) recent += everyFrame.inputs[j];
        FAIL() << "frame slot " << i << ": the "
               << (everyFrame.dumps[i] != skipping.dumps[i] ? "dump" : "picture")
               << " differs with idle frames skipped; the inputs up to it:\n"
               << recent;
    }
    std::cout << "idle frames: " << slots << " frame slots, " << skipping.framesSkipped
              << " skipped\n";
}

}  // namespace
