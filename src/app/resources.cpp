// SPDX-License-Identifier: MIT
// Loading every picture, font and sound in the Loading phase, behind the logo; and the pictures
// and fonts again whenever the display's scale changes.
#include <malloc.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <thread>

#include "app/game_app.h"
#include "app/resource_loader.h"
#include "app/sound_slots.h"

namespace app {
namespace {

constexpr int kMaxLoads = 40;

// One picture or font to load: plain data, so that a few threads can share out the list.
struct Load {
    enum Kind { Grid, Proportional, Picture, AlphaPicture } kind;
    void* target;  // a platform::Surface, or an AlphaSurface for Proportional and AlphaPicture
    const char* name;
    int first = 0, last = 0;  // a proportional font's range
};

void run(const Load& load, int32_t k) {
    switch (load.kind) {
    case Load::Grid:
        loadGridFont(*static_cast<platform::Surface*>(load.target), load.name, k);
        break;
    case Load::Proportional:
        loadProportionalFont(*static_cast<platform::AlphaSurface*>(load.target), load.name,
                             load.first, load.last, k);
        break;
    case Load::Picture:
        loadFromImageArchive(*static_cast<platform::Surface*>(load.target), load.name, k);
        break;
    case Load::AlphaPicture:
        loadAlphaFromImageArchive(*static_cast<platform::AlphaSurface*>(load.target), load.name, k);
        break;
    }
}

// Every font and picture but the scratch surface, the largest first so that the threads
// finish together.
int listLoads(ui::GameImages& images, const ui::Theme& theme, Load* loads) {
    const Load all[] = {
        {Load::Picture, &images.backgroundImage, theme.backgroundFile},
        {Load::Picture, &images.keyboardImage, "keyboard.png"},
        {Load::Picture, &images.dialogBackImage, "dialog_back.png"},
        {Load::Picture, &images.mainMenuImage, "menu_main.png"},
        {Load::Grid, &images.digitFont, theme.digitFontFile},
        {Load::Proportional, &images.introFont, "sys_font1.png", 32, 122},
        {Load::Proportional, &images.captionFont, "sys_font2.png", 33, 127},
        {Load::Grid, &images.markFont, "pixel_font.bmp"},
        {Load::Grid, &images.markHaloFont, "mark_halo.bmp"},
        {Load::Proportional, &images.clockFont, "time_font.png", 48, 58},
        {Load::Proportional, &images.dialogFont, "dialog_font.png", 32, 127},
        {Load::AlphaPicture, &images.buttonUpImage, "button_up.png"},
        {Load::AlphaPicture, &images.tickImage, "check.png"},
        {Load::AlphaPicture, &images.wrongImage, "wrong.png"},
        {Load::Picture, &images.undoUpImage, "undo_up.png"},
        {Load::Picture, &images.undoDownImage, "undo_down.png"},
        {Load::Picture, &images.redoUpImage, "redo_up.png"},
        {Load::Picture, &images.redoDownImage, "redo_down.png"},
        {Load::Picture, &images.menuUpImage, "menu_up.png"},
        {Load::Picture, &images.menuDownImage, "menu_down.png"},
        {Load::Picture, &images.mainMenuMaskImage, "mainmenu_mask.png"},
        {Load::Picture, &images.menuMaskImage, "menu_mask.png"},
        {Load::Picture, &images.menuBackImage, "menu_back.png"},
        {Load::Picture, &images.menuLineImage, "menu_line.png"},
        {Load::Picture, &images.numUpImage, "num_up.png"},
        {Load::Picture, &images.numNoneImage, "num_none.png"},
        {Load::Picture, &images.pencilUpImage, "pencil_up.png"},
        {Load::Picture, &images.pencilNoneImage, "pencil_none.png"},
        {Load::AlphaPicture, &images.leftArrowImage, "left_arrow.png"},
        {Load::AlphaPicture, &images.rightArrowImage, "right_arrow.png"},
        {Load::Picture, &images.markChipImage, "mark_chip.png"},
        {Load::Picture, &images.cursorFrameImage, "cursor_frame.png"},
    };
    static_assert(sizeof all / sizeof all[0] <= kMaxLoads);
    std::copy(std::begin(all), std::end(all), loads);
    return static_cast<int>(std::size(all));
}

constexpr int kHelperThreads = 3;

struct SharedLoads {
    const Load* loads;
    int count;
    int32_t scale;
    std::atomic<int> next{0};
};

void* takeLoads(void* shared) {
    SharedLoads& work = *static_cast<SharedLoads*>(shared);
    for (int i = work.next++; i < work.count; i = work.next++) run(work.loads[i], work.scale);
    return nullptr;
}

// Loads that share nothing, each filling its own picture or font, shared out among a few
// threads: decoding the pictures is most of what a change of scale costs the frame it falls
// between. A thread that cannot be started leaves its share to the others.
void loadSideBySide(const Load* loads, int count, int32_t scale) {
    SharedLoads work{loads, count, scale};
    pthread_t helpers[kHelperThreads];
    bool started[kHelperThreads] = {};
    const int wanted =
        std::min<int>(kHelperThreads, static_cast<int>(std::thread::hardware_concurrency()) - 1);
    for (int i = 0; i < wanted; ++i)
        started[i] = pthread_create(&helpers[i], nullptr, takeLoads, &work) == 0;
    takeLoads(&work);
    for (int i = 0; i < wanted; ++i)
        if (started[i]) pthread_join(helpers[i], nullptr);
    // The helpers' scratch (archive blocks, decoding rows) was freed into heaps of their own,
    // which would keep it: it goes back to the system.
    malloc_trim(0);
}

}  // namespace

// The fonts and pictures, then the scratch surface, then the sound slots. Whatever fails to
// load stays as it was (empty on the first load) and draws or plays nothing; loading goes on
// with the next one.
void GameApp::loadResources() {
    loadPicturesAndFonts();
    loadSoundSlots(modules.audio);
}

void GameApp::loadPicturesAndFonts() {
    const int32_t k = modules.backBuffer.scale;
    Load loads[kMaxLoads];
    loadSideBySide(loads, listLoads(images, state.currentTheme, loads), k);
    // Black, the colour it is created with, is its transparent colour.
    platform::createSurface(images.scratchSurface, 50, 50, k);
    platform::setColorKeyFromPixel(images.scratchSurface, 0, 0);
}

// A display that keeps its scale (full screen switched) needs nothing. Else the logo waits for
// its one frame; the loading frame is still to come and loads at the new scale by itself; a
// running game needs everything again. Pictures and fonts only: the sounds do not depend on
// the scale.
void GameApp::onDisplayChanged(platform::BackBuffer& display) {
    switch (state.AppPhase) {
    case Phase::Logo:
        if (images.logoImage.scale != display.scale)
            loadFromImageArchive(images.logoImage, "logo.png", display.scale);
        break;
    case Phase::Loading: break;
    case Phase::Running:
    case Phase::Exiting:
        if (images.scratchSurface.scale != display.scale) loadPicturesAndFonts();
        break;
    }
}

}  // namespace app
