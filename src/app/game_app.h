// SPDX-License-Identifier: MIT
// GameApp: the game's one application object. It holds the pictures and fonts and the game in
// progress, and leads every frame through the phases from the logo to the end.
#pragma once

#include <cstdint>
#include <memory>

#include "app/app_state.h"
#include "app/autosave.h"
#include "ui/game_images.h"
#include "platform/application.h"
#include "play/game_state.h"
#include "play/puzzle_text.h"
#include "ui/screen_context.h"

namespace app {

class GameApp;
// The game's application object, or null when memory is short; platform::createGameApp gives
// the same as an Application, and the headless host, which reads the game, takes it as it is.
std::unique_ptr<GameApp> makeGameApp();

class GameApp : public platform::Application {
public:
    // Images empty, game state at its construction values, the phase Logo.
    GameApp();
    ~GameApp() override;

    int32_t configureFramework(platform::FrameworkSettings& settings) override;
    int32_t configureDisplay(platform::DisplaySettings& settings) override;
    // Reads the configuration and the saved game, then loads the logo.
    int32_t onAppInit(const platform::CommandLine& commandLine,
                      platform::BackBuffer& display) override;
    // One step of the phase the program is in, then the autosave; always 0.
    int32_t onFrame(platform::BackBuffer& display, uint32_t elapsedMillis) override;
    // Leaving the foreground writes what changed at once.
    int32_t onSuspend() override;
    // Writes the configuration and the game in progress; the phase becomes Exiting.
    void onAppExit() override;
    // The host changed the display's scale: the pictures and fonts load again at the new one.
    void onDisplayChanged(platform::BackBuffer& display) override;
    // Only the running game screen ever stands still (ui::nextScreenChange).
    platform::NextChange nextChange() const override;

    // A puzzle brought in from outside (the command line, the clipboard, a dropped file), or
    // null for a text that held none, with the reader's reason. The next frame of the running
    // game carries it out: the puzzle replaces the game in progress and is saved at once, or
    // the own-puzzle check's "Invalid sudoku puzzle!" shows over the game, which stays as it
    // was, with what was wrong under it. A best time's name being typed is finished first. A
    // later request replaces one not yet carried out.
    void requestImport(const play::Givens* givens, const std::string& unreadableReason = "");

    // A file problem told to the player opens its box on the next frame.
    static bool isNoticeDue(const play::GameState& game);

    ui::GameImages images;
    play::GameState game;
    // The game screen's own fields, beside the game: its animations, the menu, the digit bar
    // and the pause, which play reports to and never writes.
    ui::ViewState view;
    AppState state;
    Autosave autosave;
    // What the game screen works with: the members above, the current theme and the modules.
    ui::ScreenContext screen{game, view, images, state.currentTheme, modules, {}};

protected:
    // The phases' work, each in its own file. Virtual so that a test can watch which frames
    // reach them.
    virtual void loadResources();  // resources.cpp: every picture, font and sound
    void loadPicturesAndFonts();   // resources.cpp: loadResources without the sounds
    // resources.cpp: the pictures and fonts the board draws; the menus' and dialogs' are then
    // owed, and loadOwedPanelPictures loads them.
    void loadBoardPicturesAndFonts();
    void loadOwedPanelPictures();
    virtual void runGameScreen();   // run_game_screen.cpp: one frame of the running game
    virtual void readSaveFiles();   // save_files.cpp: at start, before the logo
    virtual void writeSaveFiles();  // save_files.cpp: at exit
    // The game's tickCount and the real clock, for the autosave; a test may run its own.
    virtual Moment now() const;

private:
    void keepFilesUp(bool atOnce);
    struct ImportRequest {
        bool pending = false;
        bool readable = false;
        play::Givens givens{};
        char reason[play::kNoticeSize] = {};  // why an unreadable text held no puzzle
    };
    void carryOutImport();  // import_request.cpp

    ImportRequest importRequest;
    // After a change of scale the menus' and dialogs' pictures still have the old one: they
    // load before the first frame that draws them, and at the latest before the second frame.
    enum class PanelPicturesOwed { No, AfterAFrame, Now };
    PanelPicturesOwed panelPicturesOwed = PanelPicturesOwed::No;
    // The pictures of a larger scale, kept while the display is at half of it or less: a
    // window resized back needs no decoding, and the two sets together hold little more than
    // the larger one alone. Dropped at any other change, and unused after a change of theme.
    struct KeptPictures {
        ui::GameImages images;
        int32_t scale = 0;  // 0: none kept
        int16_t themeIndex = -1;
        PanelPicturesOwed panelsOwed = PanelPicturesOwed::No;
    };
    KeptPictures kept;
    void changePicturesScale(int32_t scale);

    void showLogo();
    void finishLoading();
};

}  // namespace app
