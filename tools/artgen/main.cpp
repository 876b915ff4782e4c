// SPDX-License-Identifier: MIT
// morvane-artgen: draws every picture and bitmap font of the game into a folder, or renders a
// contact sheet of the themes from a game folder's archives for review. SCALE (1 to 6,
// default 1) draws everything that many times as wide and as tall, or previews that scale's
// archives.
//
//   morvane-artgen --fonts DEJAVU_DIR OUT_DIR [--scale SCALE]
//   morvane-artgen --preview GAME_DIR SHEET.png [--scale SCALE]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "backgrounds.h"
#include "board_marks.h"
#include "canvas.h"
#include "fonts.h"
#include "menus.h"
#include "preview.h"
#include "widgets.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: morvane-artgen --fonts DEJAVU_DIR OUT_DIR [--scale 1-6]\n"
                 "       morvane-artgen --preview GAME_DIR SHEET.png [--scale 1-6]\n");
    return 2;
}

// The scale after "--scale", or 0 for anything but a whole number from 1 to 6.
int parseScale(const char* flag, const char* value) {
    if (std::strcmp(flag, "--scale") != 0) return 0;
    if (value[0] < '1' || value[0] > '6' || value[1] != '\0') return 0;
    return value[0] - '0';
}

int generate(const std::string& fontFolder, const artgen::Output& out) {
    std::error_code error;
    std::filesystem::create_directories(out.folder, error);
    if (error) {
        std::fprintf(stderr, "artgen: cannot make the folder %s\n", out.folder.c_str());
        return 1;
    }
    if (!artgen::loadFaces(fontFolder)) {
        artgen::releaseFaces();
        return 1;
    }
    const bool ok = artgen::writeFonts(out) && artgen::writeBackgrounds(out) &&
                    artgen::writeMenus(out) && artgen::writeWidgets(out) &&
                    artgen::writeBoardMarks(out);
    artgen::releaseFaces();
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 6) return usage();
    const int scale = argc == 6 ? parseScale(argv[4], argv[5]) : 1;
    if (scale == 0) return usage();
    if (std::strcmp(argv[1], "--fonts") == 0) return generate(argv[2], {argv[3], scale});
    if (std::strcmp(argv[1], "--preview") == 0)
        return artgen::writePreview(argv[2], argv[3], scale) ? 0 : 1;
    return usage();
}
