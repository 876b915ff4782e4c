// SPDX-License-Identifier: MIT
// Loading the preview's art through the platform's archive reader, decoders and font cutters.
#include "preview_art.h"

#include <cstdio>
#include <string>
#include <type_traits>

#include "app/archive_key.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/font.h"
#include "platform/image_decode.h"
#include "themes.h"

namespace artgen::preview {

namespace {

// One unlocked archive; its file stays open while entries are read from it.
struct OpenArchive {
    // Members are destroyed in reverse order, so the archive goes before the file it reads from.
    platform::File file;
    platform::Archive archive;
};

bool openArchive(const std::string& name, OpenArchive& open) {
    // A file that does not open and an archive that archiveKey does not unlock end in the same
    // message.
    if (platform::openFile(open.file, name.c_str()) &&
        platform::unlockArchive(open.archive, open.file, archiveKey))
        return true;
    std::fprintf(stderr, "artgen: cannot read the archive %s\n", name.c_str());
    return false;
}

template <typename Target>
bool loadEntry(OpenArchive& open, const char* name, Target& target) {
    uint32_t size = 0;
    // The block belongs to this function and is released after decoding, whether that worked or
    // not.
    uint8_t* block = platform::readArchiveEntry(open.archive, name, &size);
    bool ok = false;
    // The type of the target picks the decoder at compile time: a Surface goes through
    // loadSurface, anything else through loadAlphaSurface. The branch not taken is discarded, so
    // it need not compile for that type.
    if constexpr (std::is_same_v<Target, platform::Surface>)
        ok = block && platform::loadSurface(target, block, size);
    else ok = block && platform::loadAlphaSurface(target, block, size);
    platform::freeMemory(block);
    if (!ok) std::fprintf(stderr, "artgen: cannot load %s\n", name);
    return ok;
}

// The fonts as the game cuts them: grid digits '0'..'9' on magenta, proportional by ranges.
bool loadGridFont(OpenArchive& fonts, const char* name, platform::Surface& font) {
    return loadEntry(fonts, name, font) && platform::setFontRange(font, '0', '9') &&
           platform::buildGridFont(font, platform::kLoadedColorKey);
}

// The platform cuts below two marker rows; a finer font has 2k of them.
bool loadProportionalFont(OpenArchive& fonts, const char* name, int first, int last, int scale,
                          platform::AlphaSurface& font) {
    // A picture no taller than its marker rows has no glyph pixels left and is refused; this also
    // keeps the line height below positive.
    if (!loadEntry(fonts, name, font) || !platform::setFontRange(font, first, last) ||
        !platform::buildProportionalFont(font) || font.height <= 2 * scale)
        return false;
    // At scale 3 the markers take 6 rows, so a picture 45 pixels high gives lines of 39. At scale
    // 1 the offset is the platform's usual 2.
    font.font.lineHeight = font.height - 2 * scale;
    for (platform::Rect& glyph : font.font.glyphs)
        if (glyph.right > glyph.left) glyph.top = 2 * scale;
    return true;
}

// As the game holds them: these five with their alpha, every other picture colour-keyed.
constexpr const char* kAlphaPictures[] = {"button_up.png", "check.png", "wrong.png",
                                          "left_arrow.png", "right_arrow.png"};
// The preview looks pictures up by these names, so one it draws must be listed here. Some, such as
// menu_line.png, are not drawn, but failing to load them still fails the preview.
constexpr const char* kKeyedPictures[] = {
    "logo.png",      "dialog_back.png", "undo_up.png",   "undo_down.png", "redo_up.png",
    "redo_down.png", "menu_up.png",     "menu_down.png", "menu_main.png", "mainmenu_mask.png",
    "menu_mask.png", "menu_back.png",   "menu_line.png", "num_up.png",    "num_none.png",
    "pencil_up.png", "pencil_none.png", "keyboard.png",  "mark_chip.png", "cursor_frame.png"};

}  // namespace

std::string archivePath(const char* kind, int scale) {
    std::string path = std::string("resource/") + kind;
    if (scale > 1) path += "@" + std::to_string(scale) + "x";
    return path + ".epk";
}

bool loadArt(const std::string& gameFolder, Art& art, int scale) {
    // The pens take their scale from here, so it has to match the archives opened below.
    art.scale = scale;
    // The archive names are relative to the game folder, so the folders are set before anything is
    // opened.
    platform::setFolders(gameFolder, gameFolder);
    OpenArchive fonts, images;
    if (!openArchive(archivePath("fonts", scale), fonts) ||
        !openArchive(archivePath("images", scale), images))
        return false;
    // The chain stops at the first font that fails, and ok carries that result through the loops
    // below.
    bool ok = loadGridFont(fonts, "pixel_font.bmp", art.markFont) &&
              loadGridFont(fonts, "mark_halo.bmp", art.markHaloFont) &&
              loadProportionalFont(fonts, "sys_font1.png", 32, 122, scale, art.introFont) &&
              loadProportionalFont(fonts, "sys_font2.png", 33, 127, scale, art.captionFont) &&
              loadProportionalFont(fonts, "time_font.png", 48, 58, scale, art.clockFont) &&
              loadProportionalFont(fonts, "dialog_font.png", 32, 127, scale, art.dialogFont);
    for (const Theme& theme : themeTable)
        ok = ok && loadGridFont(fonts, theme.digitFontFile, art.digitFonts[theme.digitFontFile]) &&
             loadEntry(images, theme.backgroundFile, art.pictures[theme.backgroundFile]);
    for (const char* name : kKeyedPictures) ok = ok && loadEntry(images, name, art.pictures[name]);
    for (const char* name : kAlphaPictures)
        ok = ok && loadEntry(images, name, art.alphaPictures[name]);
    return ok;
}

}  // namespace artgen::preview
