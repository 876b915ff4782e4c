// SPDX-License-Identifier: MIT
// The per-test game, sound device and data folder.
#include "play_fixture.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/folders.h"
#include "play/operations.h"

// The output has to be in place before openAudio. Each sample gets a few values so that no slot
// counts as missing when a test expects its sound.
void PlayTest::SetUp() {
    std::memset(game.engine.board, ' ', sizeof game.engine.board);  // an empty grid
    ASSERT_TRUE(folders.ready);
    audio.output = &sounds;
    ASSERT_TRUE(platform::openAudio(audio));
    for (auto& sample : audio.samples) sample = {1, 2, 3, 4};
}

// Goes through the own-puzzle path because it deals a blank grid without generating, then clears
// the flag so that the rules of an ordinary game apply.
void PlayTest::startEmptyGrid() {
    game.ownPuzzle = 1;
    play::setUpNewGame(game, audio, 0);
    game.ownPuzzle = 0;
    takeSounds();
}

void PlayTest::startGeneratedGame(uint32_t tick) {
    play::setUpNewGame(game, audio, tick);
    takeSounds();
}

// Ending the frame hands the started slots to the recorder, so a second call returns nothing new.
// Only the first count entries of the frame are valid.
std::vector<int> PlayTest::takeSounds() {
    platform::endAudioFrame(audio);
    const auto& frame = sounds.lastFrame;
    return {frame.slots.begin(), frame.slots.begin() + frame.count};
}

void PlayTest::expectFlagsMatchBoard() const {
    uint8_t col[81] = {}, row[81] = {}, box[81] = {};
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            char cell = boardAt(x, y);
            if (cell == ' ') continue;
            int d = cell - '1';
            // Boxes are numbered down the columns like the cells: (4, 8) lies in box 1 * 3 + 2 =
            // 5.
            col[x * 9 + d] = row[y * 9 + d] = box[((x / 3) * 3 + y / 3) * 9 + d] = 1;
        }
    }
    EXPECT_EQ(0, std::memcmp(col, game.colHas, 81)) << "colHas";
    EXPECT_EQ(0, std::memcmp(row, game.rowHas, 81)) << "rowHas";
    EXPECT_EQ(0, std::memcmp(box, game.boxHas, 81)) << "boxHas";
}

// A missing file also reads as empty; dataExists tells the two apart.
std::vector<uint8_t> PlayTest::readData(const std::string& name) const {
    std::ifstream in(dataPath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PlayTest::writeData(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(dataPath(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

bool PlayTest::dataExists(const std::string& name) const {
    return std::filesystem::exists(dataPath(name));
}
