// morvane-artgen: draws every picture and bitmap font of the game into a folder, or renders a
// contact sheet of the nine themes from a game folder's archives for review.
//
//   morvane-artgen --fonts DEJAVU_DIR OUT_DIR
//   morvane-artgen --preview GAME_DIR SHEET.png
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "backgrounds.h"
#include "canvas.h"
#include "fonts.h"
#include "menus.h"
#include "preview.h"
#include "widgets.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: morvane-artgen --fonts DEJAVU_DIR OUT_DIR\n"
                 "       morvane-artgen --preview GAME_DIR SHEET.png\n");
    return 2;
}

int generate(const std::string& fontFolder, const std::string& out) {
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        std::fprintf(stderr, "artgen: cannot make the folder %s\n", out.c_str());
        return 1;
    }
    if (!artgen::loadFaces(fontFolder)) {
        artgen::releaseFaces();
        return 1;
    }
    const bool ok = artgen::writeFonts(out) && artgen::writeBackgrounds(out) &&
                    artgen::writeMenus(out) && artgen::writeWidgets(out);
    artgen::releaseFaces();
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return usage();
    if (std::strcmp(argv[1], "--fonts") == 0) return generate(argv[2], argv[3]);
    if (std::strcmp(argv[1], "--preview") == 0)
        return artgen::writePreview(argv[2], argv[3]) ? 0 : 1;
    return usage();
}
