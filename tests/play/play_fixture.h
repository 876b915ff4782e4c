// SPDX-License-Identifier: MIT
// A fresh game for each test with an empty grid, a recording sound device with every slot
// loaded, and an empty data folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sudoku.h"
#include "platform/audio.h"
#include "play/game_state.h"
#include "support/temp_folders.h"

class PlayTest : public ::testing::Test {
protected:
    void SetUp() override;

    // An empty grid, every cell editable, automatic marks on and current; no generation.
    void startEmptyGrid();
    // A generated Easy game from a fixed seed.
    void startGeneratedGame(uint32_t tick = 1234);

    // The slots started since the last call, in order.
    std::vector<int> takeSounds();
    // Every presence flag equals what the board holds.
    void expectFlagsMatchBoard() const;

    std::string dataPath(const std::string& name) const { return dataDir + "/" + name; }
    std::vector<uint8_t> readData(const std::string& name) const;
    void writeData(const std::string& name, const std::vector<uint8_t>& bytes) const;
    bool dataExists(const std::string& name) const;

    char& boardAt(int x, int y) { return game.engine.board[x * 9 + y]; }
    char boardAt(int x, int y) const { return game.engine.board[x * 9 + y]; }

    play::GameState game;
    platform::RecordingSoundOutput sounds;
    platform::Audio audio;
    testing_support::TempFolders folders;
    std::string dataDir = folders.data.string();
};
