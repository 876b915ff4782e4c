// SPDX-License-Identifier: MIT
// A fresh game folder and data folder for one test: made under the temporary directory, set as
// the platform's folders while the object lives, and removed with it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/folders.h"

namespace testing_support {

class TempFolders {
public:
    TempFolders() {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvane-XXXXXX");
        if (mkdtemp(pattern.data()) != nullptr) root = pattern;
        game = root / "game";
        data = root / "data";
        std::filesystem::create_directories(game);
        ready = !root.empty() && platform::setFolders(game.string(), data.string());
    }
    ~TempFolders() {
        platform::setFolders(".", ".");
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    TempFolders(const TempFolders&) = delete;
    TempFolders& operator=(const TempFolders&) = delete;

    std::filesystem::path root;  // holds game/ and data/
    std::filesystem::path game;
    std::filesystem::path data;
    bool ready = false;  // both folders exist and are the platform's
};

}  // namespace testing_support
