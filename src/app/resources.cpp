// Loading every picture, font and sound in the Loading phase, behind the logo.
#include "app/game_app.h"
#include "app/resource_loader.h"
#include "app/sound_slots.h"

namespace app {
namespace {

// The pictures of the images archive, the theme's background first.
void loadPictures(ui::GameImages& images, const ui::Theme& theme) {
    loadFromImageArchive(images.backgroundImage, theme.backgroundFile);
    loadFromImageArchive(images.dialogBackImage, "dialog_back.png");
    loadAlphaFromImageArchive(images.buttonUpImage, "button_up.png");
    loadAlphaFromImageArchive(images.tickImage, "check.png");
    loadAlphaFromImageArchive(images.wrongImage, "wrong.png");
    loadFromImageArchive(images.undoUpImage, "undo_up.png");
    loadFromImageArchive(images.undoDownImage, "undo_down.png");
    loadFromImageArchive(images.redoUpImage, "redo_up.png");
    loadFromImageArchive(images.redoDownImage, "redo_down.png");
    loadFromImageArchive(images.menuUpImage, "menu_up.png");
    loadFromImageArchive(images.menuDownImage, "menu_down.png");
    loadFromImageArchive(images.mainMenuImage, "menu_main.png");
    loadFromImageArchive(images.mainMenuMaskImage, "mainmenu_mask.png");
    loadFromImageArchive(images.menuMaskImage, "menu_mask.png");
    loadFromImageArchive(images.menuBackImage, "menu_back.png");
    loadFromImageArchive(images.menuLineImage, "menu_line.png");
    loadFromImageArchive(images.numUpImage, "num_up.png");
    loadFromImageArchive(images.numNoneImage, "num_none.png");
    loadFromImageArchive(images.pencilUpImage, "pencil_up.png");
    loadFromImageArchive(images.pencilNoneImage, "pencil_none.png");
    loadFromImageArchive(images.keyboardImage, "keyboard.png");
    loadAlphaFromImageArchive(images.leftArrowImage, "left_arrow.png");
    loadAlphaFromImageArchive(images.rightArrowImage, "right_arrow.png");
}

}  // namespace

// In this order: the fonts, the pictures, the sound slots, the scratch surface. Whatever fails
// to load stays as it was (empty on the first load) and draws or plays nothing; loading goes
// on with the next one.
void GameApp::loadResources() {
    const ui::Theme& theme = state.currentTheme;
    loadGridFont(images.digitFont, theme.digitFontFile);
    loadProportionalFont(images.introFont, "sys_font1.png", 32, 122);
    loadProportionalFont(images.captionFont, "sys_font2.png", 33, 127);
    loadGridFont(images.markFont, "pixel_font.bmp");
    loadProportionalFont(images.clockFont, "time_font.png", 48, 58);
    loadProportionalFont(images.dialogFont, "dialog_font.png", 32, 127);
    loadPictures(images, theme);
    loadSoundSlots(modules.audio);
    // Black, the colour it is created with, is its transparent colour.
    platform::createSurface(images.scratchSurface, 50, 50);
    platform::setColorKeyFromPixel(images.scratchSurface, 0, 0);
}

}  // namespace app
