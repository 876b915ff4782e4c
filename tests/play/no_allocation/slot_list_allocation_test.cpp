// SPDX-License-Identifier: MIT
// The save and load lists are built every frame they show: asking the files for the slots and
// their times must not touch the heap. A program of its own, because it counts every
// operator new of the process.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>

#include "platform/files.h"
#include "play/game_state.h"
#include "play/saved_games.h"
#include "support/temp_folders.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size != 0 ? size : 1)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace {

TEST(SlotListAllocation, FileQueriesAndTheListAllocateNothing) {
    testing_support::TempFolders folders;
    ASSERT_TRUE(folders.ready);
    for (const char* name : {"gamestate1.sav", "gamestate4.sav", "gamestate10.sav"})
        std::ofstream(folders.data / name) << "slot";

    const long before = allocations.load();
    platform::FileInfo info;
    const bool found =
        platform::fileExists("gamestate4.sav") && platform::getFileInfo("gamestate4.sav", info);
    const bool missing =
        !platform::fileExists("gamestate5.sav") && !platform::getFileInfo("gamestate5.sav", info);
    const bool refused = !platform::fileExists("../gamestate4.sav");
    const int slots = play::slotExists(1) + play::slotExists(2) + play::slotExists(10);
    char text[play::kDialogTextSize];
    play::buildSlotList(text);
    const long made = allocations.load() - before;

    EXPECT_EQ(0, made);
    EXPECT_TRUE(found);
    EXPECT_TRUE(missing);
    EXPECT_TRUE(refused);
    EXPECT_EQ(2, slots);
    EXPECT_NE(nullptr, std::strstr(text, "4 gamestate4.sav "));
    EXPECT_NE(nullptr, std::strstr(text, "5 < empty >"));
}

}  // namespace
