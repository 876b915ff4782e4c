// SPDX-License-Identifier: MIT
// A throw-away game folder and data folder for one test, with a resource archive made on the
// spot, so tests never touch the player's files or the built game folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/archive_key.h"
#include "pack.h"
#include "platform/folders.h"
#include "platform/image_encode.h"
#include "platform/surface.h"
#include "support/temp_folders.h"

class GameFolder : public testing_support::TempFolders {
public:
    GameFolder() {
        std::filesystem::create_directories(root / "game" / "resource");
        std::filesystem::create_directories(root / "game" / "sounds");
    }

    void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream out(root / "game" / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // An archive under resource/ holding the given entries, tied to `key`.
    void writeArchive(const std::string& name, const std::vector<pack::PackInput>& entries,
                      uint32_t key = archiveKey) {
        std::vector<uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(pack::encodeArchive(entries, key, bytes, error)) << error;
        writeFile("resource/" + name, bytes);
    }

    // A PNG of width x height in one colour.
    static std::vector<uint8_t> png(int32_t width, int32_t height, platform::Color color) {
        platform::Surface picture;
        platform::createSurface(picture, width, height);
        platform::clearSurface(picture, color);
        std::vector<uint8_t> bytes;
        platform::encodePng(picture, bytes);
        return bytes;
    }
};
