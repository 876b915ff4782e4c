// morvane-contrast: prints the contrast table of a game folder's art, and exits 1 when a pair
// of glyph and background falls below its goal.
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
    std::vector<contrast::ThemeContrast> themes;
    if (!contrast::measureThemes(argv[1], themes)) return 1;
    std::fputs(contrast::formatTable(themes).c_str(), stdout);
    bool ok = true;
    for (const contrast::ThemeContrast& theme : themes) ok = ok && contrast::meetsGoals(theme);
    std::puts(ok ? "\nEvery pair meets its goal." : "\nSome pairs fall below their goal.");
    return ok ? 0 : 1;
}
