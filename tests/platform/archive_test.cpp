// SPDX-License-Identifier: MIT
// Resource archives: entries read back exactly, stored and compressed, and every kind of
// damage is refused without a crash.
#include "platform/archive.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <zlib.h>

#include "platform/files.h"
#include "platform/folders.h"
#include "support/temp_folders.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Builds small archives in memory, writes them to a temporary game folder and reads them back
// through the platform calls. The entry makers give the bytes and sizes, encode() lays them out as
// header, directory and data, and the fixture's unlock() must succeed before read() can return an
// entry. Damage made to the encoded bytes tests the directory checks, while damage made to an
// entry before encoding keeps the directory consistent and tests the reading of that entry.
constexpr uint32_t kKey = 0x12345678;
using Bytes = std::vector<uint8_t>;

struct TestEntry {
    std::string name;
    Bytes stored;
    uint32_t originalSize;
    uint8_t method;
};

TestEntry storedEntry(const std::string& name, const std::string& text) {
    return {name, Bytes(text.begin(), text.end()), static_cast<uint32_t>(text.size()),
            kArchiveStored};
}

// compressBound gives the largest size the packed data can need. compress2 then replaces length
// with the size really used, and the buffer is cut to it. Even an empty text yields a few stored
// bytes, since a zlib stream has a header and a checksum.
TestEntry zlibEntry(const std::string& name, const std::string& text) {
    uLongf length = compressBound(text.size());
    Bytes packed(length);
    compress2(packed.data(), &length, reinterpret_cast<const Bytes::value_type*>(text.data()),
              text.size(), 9);
    packed.resize(length);
    return {name, packed, static_cast<uint32_t>(text.size()), kArchiveZlib};
}

// Appends the low byte first, whatever the host's byte order: 0x12345678 becomes 78 56 34 12.
void putU32(Bytes& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Overwrites four bytes in place in the same order as putU32. The indexing is unchecked, so at + 4
// must not exceed the size.
void setU32(Bytes& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; i++) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A writer of the format independent of the packer, so the two are checked against each other.
Bytes encode(const std::vector<TestEntry>& entries, uint32_t key = kKey) {
    Bytes out = {'M', 'E', 'P', 'K', 1, 0};
    // The entry count takes two bytes, low byte first: 300 entries would give 2C 01.
    out.push_back(static_cast<uint8_t>(entries.size()));
    out.push_back(static_cast<uint8_t>(entries.size() >> 8));
    putU32(out, key);
    // Data begins after the whole directory, so the name lengths must be summed before the first
    // entry is written. One entry named "a.png" puts its data at 12 + 14 + 5 = 31.
    uint32_t offset = kArchiveHeaderSize;
    for (const TestEntry& entry : entries)
        offset += kArchiveEntryFixedSize + static_cast<uint32_t>(entry.name.size());
    for (const TestEntry& entry : entries) {
        // The length has one byte, so names here must stay within 255 bytes.
        out.push_back(static_cast<uint8_t>(entry.name.size()));
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        putU32(out, static_cast<uint32_t>(entry.stored.size()));
        putU32(out, entry.originalSize);
        out.push_back(entry.method);
        // Offsets count from the start of the file, and each entry's data follows directly on the
        // one before.
        putU32(out, offset);
        offset += static_cast<uint32_t>(entry.stored.size());
    }
    // The data must follow in directory order, because the offsets above were computed that way.
    for (const TestEntry& entry : entries)
        out.insert(out.end(), entry.stored.begin(), entry.stored.end());
    return out;
}

// Field positions of the first entry of an archive whose first name has `nameLength` bytes.
constexpr size_t kFirstNameLength = 12;
// The 12-byte header and the length byte put the name at 13. With a 5-byte name the stored size is
// at 18, the original size at 22, the method at 26 and the offset at 27. These positions must
// change together with encode().
size_t storedSizeAt(size_t nameLength) { return 13 + nameLength; }
size_t originalSizeAt(size_t nameLength) { return 17 + nameLength; }
size_t methodAt(size_t nameLength) { return 21 + nameLength; }
size_t offsetAt(size_t nameLength) { return 22 + nameLength; }

class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(root / "game" / "resource"); }

    // Opening the stream truncates the archive of an earlier case, and its destructor flushes the
    // bytes before unlock() opens the file.
    void writeArchive(const Bytes& bytes) {
        std::ofstream out(root / "game" / "resource" / "test.epk", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    bool unlock(const Bytes& bytes, uint32_t key = kKey) {
        writeArchive(bytes);
        return openFile(file, "resource/test.epk") && unlockArchive(archive, file, key);
    }

    // The entry's text, or "<null>" when it is refused.
    std::string read(const char* name) {
        // Starts at a wrong value, so a read that succeeds without setting the size cannot pass
        // for an empty entry.
        uint32_t size = 12345;
        uint8_t* block = readArchiveEntry(archive, name, &size);
        // Null means refusal only; an entry of zero bytes must still return a block.
        if (block == nullptr) return "<null>";
        std::string text(reinterpret_cast<char*>(block), size);
        // The caller owns the block, so it is released once its text has been copied.
        freeMemory(block);
        return text;
    }

    testing_support::TempFolders folders;
    // Refers into folders, which must therefore be declared first.
    const fs::path& root = folders.root;
    File file;
    Archive archive;
};

const std::string kPicture(3000, 'p');  // compresses well
// The 16 bytes matter: a damage case below sets the original size to 17 to make the two sizes
// differ.
const std::string kText = "glyphs of a font";

TEST_F(ArchiveTest, StoredAndCompressedEntriesReadBack) {
    ASSERT_TRUE(
        unlock(encode({storedEntry("sys_font1.png", kText), zlibEntry("1back.png", kPicture),
                       storedEntry("empty.bmp", ""), zlibEntry("zempty.bmp", "")})));
    ASSERT_EQ(archive.entries.size(), 4u);
    EXPECT_EQ(read("sys_font1.png"), kText);
    EXPECT_EQ(read("1back.png"), kPicture);
    EXPECT_EQ(read("empty.bmp"), "");
    EXPECT_EQ(read("zempty.bmp"), "");
    EXPECT_EQ(read("1back.png"), kPicture);  // entries may be read in any order, again
    EXPECT_EQ(read("missing.png"), "<null>");
    EXPECT_EQ(read("1BACK.PNG"), "<null>");  // names are exact
    EXPECT_TRUE(closeFile(file));
}

TEST_F(ArchiveTest, ReadingNeedsAnUnlockedArchive) {
    EXPECT_EQ(read("1back.png"), "<null>");
    EXPECT_EQ(readArchiveEntry(archive, nullptr, nullptr), nullptr);
    freeMemory(nullptr);
}

TEST_F(ArchiveTest, WrongKeyIsRefused) {
    EXPECT_FALSE(unlock(encode({storedEntry("a.png", kText)}), kKey + 1));
    EXPECT_TRUE(archive.entries.empty());
    EXPECT_EQ(read("a.png"), "<null>");
}

TEST_F(ArchiveTest, EmptyArchiveUnlocks) {
    EXPECT_TRUE(unlock(encode({})));
    EXPECT_EQ(read("a.png"), "<null>");
}

// Damage found in the directory: unlocking refuses the archive.
TEST_F(ArchiveTest, DamagedDirectoriesAreRefused) {
    const Bytes good = encode({storedEntry("a.png", kText), zlibEntry("b.png", kPicture)});
    const size_t n = 5;  // "a.png"
    // The second entry starts after the header and the first entry: 12 + 14 + 5 = 31.
    const size_t secondEntry = 12 + kArchiveEntryFixedSize + n;
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    // Each case breaks one rule of the layout. The offset 0xFFFFFFF0 plus the 16 stored bytes is
    // exactly 2^32, so a bounds check summing in 32 bits would wrap to 0 and let it through.
    // Changing the first letter of "b.png" to 'a' makes the duplicate name.
    const Case cases[] = {
        {"bad magic", [](Bytes& b) { b[0] = 'X'; }},
        {"version 2", [](Bytes& b) { b[4] = 2; }},
        {"header cut short", [](Bytes& b) { b.resize(11); }},
        {"empty file", [](Bytes& b) { b.clear(); }},
        {"more entries than the directory holds", [](Bytes& b) { b[6] = 200; }},
        {"directory cut short", [&](Bytes& b) { b.resize(secondEntry + 4); }},
        {"empty name", [](Bytes& b) { b[kFirstNameLength] = 0; }},
        {"name longer than the file", [](Bytes& b) { b[kFirstNameLength] = 255; }},
        {"name with a slash", [](Bytes& b) { b[13] = '/'; }},
        {"name with a NUL", [](Bytes& b) { b[14] = 0; }},
        {"names given twice", [&](Bytes& b) { b[secondEntry + 1] = 'a'; }},
        {"unknown method", [&](Bytes& b) { b[methodAt(n)] = 2; }},
        {"stored sizes that differ", [&](Bytes& b) { setU32(b, originalSizeAt(n), 17); }},
        {"offset into the directory", [&](Bytes& b) { setU32(b, offsetAt(n), 12); }},
        {"offset past the end", [&](Bytes& b) { setU32(b, offsetAt(n), 0xFFFFFFF0u); }},
        {"size past the end",
         [&](Bytes& b) {
             // Both sizes get the same value, so the rule that a stored entry's sizes agree cannot
             // be what refuses it.
             setU32(b, storedSizeAt(n), 0x7FFFFFFFu);
             setU32(b, originalSizeAt(n), 0x7FFFFFFFu);
         }},
        {"data cut short", [](Bytes& b) { b.pop_back(); }},
        {"absurd original size",
         [&](Bytes& b) { setU32(b, secondEntry + 1 + n + 4, kMaxArchiveEntrySize + 1); }},
        {"absurd stored size", [&](Bytes& b) { setU32(b, secondEntry + 1 + n, 0xFFFFFFFFu); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = good;
        c.damage(bytes);
        EXPECT_FALSE(unlock(bytes));
        EXPECT_TRUE(archive.entries.empty());
        EXPECT_EQ(read("a.png"), "<null>");
    }
    // Also shows that the same archive object can be unlocked after refusals.
    EXPECT_TRUE(unlock(good));  // the cases damage copies, not the original
}

// Damage inside an entry's data: the archive unlocks, that entry alone is refused.
TEST_F(ArchiveTest, DamagedEntriesAreRefused) {
    const std::string name = "b.png";
    struct Case {
        const char* what;
        std::function<void(TestEntry&)> damage;
    };
    // These change the entry before encode() runs, so stored sizes and offsets still fit the file
    // and unlocking succeeds. The wrong original sizes are 3001 and 2999 for a stream that unpacks
    // to 3000 bytes.
    const Case cases[] = {
        {"corrupt stream", [](TestEntry& e) { e.stored[e.stored.size() / 2] ^= 0x5A; }},
        {"bad zlib header", [](TestEntry& e) { e.stored[0] = 0xFF; }},
        {"truncated stream", [](TestEntry& e) { e.stored.resize(e.stored.size() - 6); }},
        {"original size too large", [](TestEntry& e) { e.originalSize += 1; }},
        {"original size too small", [](TestEntry& e) { e.originalSize -= 1; }},
        {"bytes after the stream", [](TestEntry& e) { e.stored.push_back(0); }},
        {"stored bytes that are not zlib", [](TestEntry& e) { e.stored.assign(40, 'q'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEntry broken = zlibEntry(name, kPicture);
        c.damage(broken);
        // The broken entry comes first, so the intact one is found through an offset that depends
        // on its size and is read after a failure.
        ASSERT_TRUE(unlock(encode({broken, storedEntry("ok.png", kText)})));
        EXPECT_EQ(read(name.c_str()), "<null>");
        EXPECT_EQ(read("ok.png"), kText);
    }
}

// The file shrinking after the unlock gives a short read, which refuses the entry.
TEST_F(ArchiveTest, FileCutAfterUnlockIsRefused) {
    const std::string large(200000, 'L');  // far past what the reads so far have buffered
    Bytes bytes = encode({storedEntry("a.png", large)});
    ASSERT_TRUE(unlock(bytes));
    // Leaves 199031 of 200031 bytes: the directory is whole, but the entry's data ends 1000 bytes
    // early.
    fs::resize_file(root / "game" / "resource" / "test.epk", bytes.size() - 1000);
    EXPECT_EQ(read("a.png"), "<null>");
}

}  // namespace
