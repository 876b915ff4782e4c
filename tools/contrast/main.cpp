// SPDX-License-Identifier: MIT
// morvane-contrast: prints the contrast table of a game folder's art at every scale, and exits 1
// when a pair of glyph and background falls below its goal at any of them.
//
//   morvane-contrast GAME_DIR
#include <cstdio>
#include <vector>

#include "contrast.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: morvane-contrast GAME_DIR\n");
        return 2;
    }
    bool ok = true;
    for (int scale = 1; scale <= contrast::kScales; ++scale) {
        std::vector<contrast::ThemeContrast> themes;
        if (!contrast::measureThemes(argv[1], scale, themes)) return 1;
        std::fputs(contrast::formatTable(themes).c_str(), stdout);
        std::fputs("\n", stdout);
        for (const contrast::ThemeContrast& theme : themes) ok = ok && contrast::meetsGoals(theme);
    }
    std::puts(ok ? "\nEvery pair meets its goal." : "\nSome pairs fall below their goal.");
    return ok ? 0 : 1;
}
