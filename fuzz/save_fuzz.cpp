// SPDX-License-Identifier: MIT
// libFuzzer target: bytes as "gamestate.sav", "gameconfig.sav" and "assists.sav". Loading must
// refuse or load, never crash; whatever loads must save again and load back to the same bytes, and
// the real game then runs a few frames on the files, its clock stepping once, with the autosave.
// Random bytes almost never have a save file's exact size, so an input no longer than a file is
// written over the start of a valid one, and a longer input stands as the whole file.
// Each process (every libFuzzer job and worker is one) works in a data folder of its own.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "app/game_app.h"
#include "engine/sudoku.h"
#include "host/headless/host.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "play/assist_settings.h"
#include "play/config.h"
#include "play/game_state.h"
#include "play/operations.h"
#include "play/saved_games.h"

namespace {

// A plain array, so that it outlives every static destructor until the folder is removed.
char folderPath[] = "/tmp/morvane-save-fuzz-XXXXXX";

void removeDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folderPath, ignored);
}

// Made and set as the platform's folders on first use, before any file is written, and
// removed at exit.
std::string dataFolder() {
    static const bool made = [] {
        if (mkdtemp(folderPath) == nullptr || !platform::setFolders(folderPath, folderPath))
            std::abort();
        std::atexit(removeDataFolder);
        return true;
    }();
    (void)made;
    return folderPath;
}

std::vector<uint8_t> readBytes(const char* name) {
    const std::string path = dataFolder() + "/" + name;
    std::vector<uint8_t> bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<uint8_t>(c));
        std::fclose(file);
    }
    return bytes;
}

void writeBytes(const char* name, const std::vector<uint8_t>& bytes) {
    const std::string path = dataFolder() + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) std::abort();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        std::abort();
    std::fclose(file);
}

// The files a fresh game writes: the base that short inputs are written over.
struct ValidFiles {
    std::vector<uint8_t> game, config;
};

const ValidFiles& validFiles() {
    static const ValidFiles files = [] {
        dataFolder();  // the saves below must land in the fuzzer's own folder
        play::GameState game;
        std::memset(game.engine.board, ' ', sizeof game.engine.board);
        game.gameReady = 1;  // only a game dealt is saved
        if (play::saveGame(game, 0) != 1 || play::saveConfig(game) != 1) std::abort();
        return ValidFiles{readBytes("gamestate.sav"), readBytes("gameconfig.sav")};
    }();
    return files;
}

void writeFuzzedFile(const char* name, std::vector<uint8_t> base, const uint8_t* data,
                     size_t size) {
    if (size > base.size()) base.assign(data, data + size);
    else if (size > 0) std::memcpy(base.data(), data, size);  // an empty input has no bytes
    writeBytes(name, base);
}

// The game on the files as they are now: started, past the intro at once, and its clock due,
// so that a loaded time reaches the clock's step and the autosave writes it.
void runFrames() {
    auto made = std::make_unique<app::GameApp>();
    app::GameApp* gameApp = made.get();
    headless::HeadlessHost host(std::move(made), 0);
    std::string error;
    if (!host.start({}, error)) std::abort();
    host.runFrames(3);
    play::GameState& game = gameApp->game;
    gameApp->view.introFade = 256;
    const uint32_t now = platform::clockMillis(gameApp->modules.clock);
    game.shared.clockTick = static_cast<int32_t>(now - 1000);
    const int32_t before = game.elapsedSeconds;
    host.runFrames(1);
    if (game.elapsedSeconds < before || game.elapsedSeconds > play::kMostElapsedSeconds)
        std::abort();  // a clock that went back or past its end
    host.finish();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (validFiles().game.size() != play::kGameFileSize ||
        validFiles().config.size() != play::kConfigFileSize)
        std::abort();  // the base files were not where the loaders look
    writeFuzzedFile("gameconfig.sav", validFiles().config, data, size);
    writeFuzzedFile("gamestate.sav", validFiles().game, data, size);
    writeFuzzedFile("assists.sav", {1, 1}, data, size);

    play::GameState game;
    play::loadConfig(game);
    if (play::loadAssists(game) == 1) {
        const play::AssistSettings loaded = game.assists;
        if (play::saveAssists(game) != 1) std::abort();
        play::GameState again;
        if (play::loadAssists(again) != (play::anyAssistOn(loaded) ? 1 : 0) ||
            again.assists.sameDigits != loaded.sameDigits ||
            again.assists.conflicts != loaded.conflicts)
            std::abort();
    }
    const bool loaded = play::loadGame(game, 0) == 1;
    if (loaded && game.gameReady == 0) {
        // A file of a game not yet dealt loads, and the next frame deals one; it is never
        // written again.
        if (play::saveGame(game, 0) != 0) std::abort();
        runFrames();
    } else if (loaded) {
        uint8_t first[play::kGameFileSize];
        play::encodeGame(game, first);
        if (play::saveGame(game, 0) != 1) std::abort();
        play::GameState again;
        if (play::loadGame(again, 0) != 1) std::abort();
        uint8_t second[play::kGameFileSize];
        play::encodeGame(again, second);
        if (std::memcmp(first, second, sizeof first) != 0) std::abort();
        runFrames();
    }
    return 0;
}
