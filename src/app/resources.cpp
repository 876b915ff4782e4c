// SPDX-License-Identifier: MIT
// Loading every picture, font and sound in the Loading phase, behind the logo; and the pictures
// and fonts again whenever the display's scale changes.
#include "app/game_app.h"
#include "app/resource_loader.h"
#include "app/sound_slots.h"

#include <utility>

namespace app {
namespace {

// The pictures of the images archive that the board draws, the theme's background first.
void loadBoardPictures(ui::GameImages& images, const ui::Theme& theme, int32_t k) {
    loadFromImageArchive(images.backgroundImage, theme.backgroundFile, k);
    loadAlphaFromImageArchive(images.wrongImage, "wrong.png", k);
    loadFromImageArchive(images.undoUpImage, "undo_up.png", k);
    loadFromImageArchive(images.undoDownImage, "undo_down.png", k);
    loadFromImageArchive(images.redoUpImage, "redo_up.png", k);
    loadFromImageArchive(images.redoDownImage, "redo_down.png", k);
    loadFromImageArchive(images.menuUpImage, "menu_up.png", k);
    loadFromImageArchive(images.menuDownImage, "menu_down.png", k);
    loadFromImageArchive(images.numUpImage, "num_up.png", k);
    loadFromImageArchive(images.numNoneImage, "num_none.png", k);
    loadFromImageArchive(images.pencilUpImage, "pencil_up.png", k);
    loadFromImageArchive(images.pencilNoneImage, "pencil_none.png", k);
    loadFromImageArchive(images.markChipImage, "mark_chip.png", k);
    loadFromImageArchive(images.cursorFrameImage, "cursor_frame.png", k);
}

// The pictures and fonts that only the menus and the dialogs draw.
void loadPanelPictures(ui::GameImages& images, int32_t k) {
    loadProportionalFont(images.captionFont, "sys_font2.png", 33, 127, k);
    loadProportionalFont(images.dialogFont, "dialog_font.png", 32, 127, k);
    loadFromImageArchive(images.dialogBackImage, "dialog_back.png", k);
    loadAlphaFromImageArchive(images.buttonUpImage, "button_up.png", k);
    loadAlphaFromImageArchive(images.tickImage, "check.png", k);
    loadFromImageArchive(images.mainMenuImage, "menu_main.png", k);
    loadFromImageArchive(images.mainMenuMaskImage, "mainmenu_mask.png", k);
    loadFromImageArchive(images.menuMaskImage, "menu_mask.png", k);
    loadFromImageArchive(images.menuBackImage, "menu_back.png", k);
    loadFromImageArchive(images.menuLineImage, "menu_line.png", k);
    loadFromImageArchive(images.keyboardImage, "keyboard.png", k);
    loadAlphaFromImageArchive(images.leftArrowImage, "left_arrow.png", k);
    loadAlphaFromImageArchive(images.rightArrowImage, "right_arrow.png", k);
}

}  // namespace

// In this order: the fonts, the pictures, the scratch surface, the sound slots. Whatever fails
// to load stays as it was (empty on the first load) and draws or plays nothing; loading goes
// on with the next one.
void GameApp::loadResources() {
    loadPicturesAndFonts();
    loadSoundSlots(modules.audio);
}

void GameApp::loadPicturesAndFonts() {
    loadBoardPicturesAndFonts();
    loadOwedPanelPictures();
}

void GameApp::loadBoardPicturesAndFonts() {
    const ui::Theme& theme = state.currentTheme;
    const int32_t k = modules.backBuffer.scale;
    loadGridFont(images.digitFont, theme.digitFontFile, k);
    loadProportionalFont(images.introFont, "sys_font1.png", 32, 122, k);
    loadGridFont(images.markFont, "pixel_font.bmp", k);
    loadGridFont(images.markHaloFont, "mark_halo.bmp", k);
    loadProportionalFont(images.clockFont, "time_font.png", 48, 58, k);
    loadBoardPictures(images, theme, k);
    // Black, the colour it is created with, is its transparent colour.
    platform::createSurface(images.scratchSurface, 50, 50, k);
    platform::setColorKeyFromPixel(images.scratchSurface, 0, 0);
    panelPicturesOwed = PanelPicturesOwed::AfterAFrame;
}

void GameApp::loadOwedPanelPictures() {
    if (panelPicturesOwed == PanelPicturesOwed::No) return;
    loadPanelPictures(images, modules.backBuffer.scale);
    panelPicturesOwed = PanelPicturesOwed::No;
}

// A display that keeps its scale (full screen switched) needs nothing. Else the logo waits for
// its one frame; the loading frame is still to come and loads at the new scale by itself; a
// running game needs everything again (or takes back what it kept of a larger scale, see
// changePicturesScale), but its next frame only what the board draws: the menus' and
// dialogs' pictures, some of the largest, come before the first frame that draws a menu or a
// dialog, or else before the frame after it, so the window is sharp at the new size sooner.
// Pictures and fonts only: the sounds do not depend on the scale.
void GameApp::onDisplayChanged(platform::BackBuffer& display) {
    switch (state.AppPhase) {
    case Phase::Logo:
        if (images.logoImage.scale != display.scale)
            loadFromImageArchive(images.logoImage, "logo.png", display.scale);
        break;
    case Phase::Loading: break;
    case Phase::Running:
        if (images.scratchSurface.scale != display.scale) changePicturesScale(display.scale);
        break;
    case Phase::Exiting:
        if (images.scratchSurface.scale != display.scale) loadPicturesAndFonts();
        break;
    }
}

void GameApp::changePicturesScale(int32_t scale) {
    const int32_t from = images.scratchSurface.scale;
    if (kept.scale == scale && kept.themeIndex == game.shared.themeIndex) {
        std::swap(images, kept.images);
        panelPicturesOwed = kept.panelsOwed == PanelPicturesOwed::No
                                ? PanelPicturesOwed::No
                                : PanelPicturesOwed::AfterAFrame;
        kept = {};
        return;
    }
    kept = {};
    if (2 * scale <= from) {
        kept.images = std::move(images);
        kept.scale = from;
        kept.themeIndex = game.shared.themeIndex;
        kept.panelsOwed = panelPicturesOwed;
        images = {};
    }
    loadBoardPicturesAndFonts();
}

}  // namespace app
