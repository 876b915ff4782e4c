// SPDX-License-Identifier: MIT
// GameApp's hooks: the settings it asks for, start-up, the frame phases and the exit.
#include "app/game_app.h"

#include <new>

#include "app/resource_loader.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "play/dialog_list.h"
#include "play/effects.h"
#include "ui/view_step.h"

namespace app {

GameApp::GameApp() = default;

// The images go in the reverse order of their construction as the members are destroyed;
// nothing is saved here, onAppExit did that.
GameApp::~GameApp() = default;

int32_t GameApp::configureFramework(platform::FrameworkSettings& settings) {
    settings.frameRateCap = 30;
    settings.yieldEveryFrame = true;
    settings.keepDeviceAwake = true;
    return 0;
}

int32_t GameApp::configureDisplay(platform::DisplaySettings& settings) {
    settings.windowTitle = "Morvane";
    settings.width = platform::kBackBufferWidth;
    settings.height = platform::kBackBufferHeight;
    return 0;
}

int32_t GameApp::onAppInit(const platform::CommandLine&, platform::BackBuffer&) {
    readSaveFiles();
    autosave.begin(game);  // the first look comes with the first frame
    loadFromImageArchive(images.logoImage, "logo.png", modules.backBuffer.scale);
    return 0;
}

int32_t GameApp::onFrame(platform::BackBuffer&, uint32_t) {
    switch (state.AppPhase) {
    case Phase::Logo: showLogo(); break;
    case Phase::Loading: finishLoading(); break;
    case Phase::Running: runGameScreen(); break;
    case Phase::Exiting: quitApp(); break;
    }
    keepFilesUp(false);
    return 0;
}

app::Moment GameApp::now() const {
    return {platform::tickCount(modules.clock), platform::monotonicMillis()};
}

int32_t GameApp::onSuspend() {
    keepFilesUp(true);
    return 0;
}

void GameApp::keepFilesUp(bool atOnce) { autosave.update(game, now(), atOnce); }

void GameApp::onAppExit() {
    // A puzzle brought in at the start of a run that ends at once is still the game the next
    // start finds.
    if (importRequest.pending) carryOutImport();
    writeSaveFiles();
    // The exit writes no solved game: the file goes back to what the session found, which
    // the autosave may have replaced in between.
    if (game.solved == 1 && !autosave.update(game, now(), true)) noteExitSaveFailed();
    state.AppPhase = Phase::Exiting;
}

namespace {

// The sooner of two changes; two that come together change both areas.
platform::NextChange sooner(const platform::NextChange& a, const platform::NextChange& b,
                            uint32_t clock) {
    using Kind = platform::NextChange::Kind;
    if (a.kind == Kind::OnInput) return b;
    if (b.kind == Kind::OnInput) return a;
    // Signed, so that a time already reached is now and the clocks may wrap around.
    const auto reached = [clock](uint32_t at) { return static_cast<int32_t>(at - clock) <= 0; };
    const int32_t order = static_cast<int32_t>(b.clockMillis - a.clockMillis);
    if (order == 0 || (reached(a.clockMillis) && reached(b.clockMillis)))
        return {Kind::AtClock, order < 0 ? b.clockMillis : a.clockMillis,
                platform::unite(a.area, b.area)};
    return order < 0 ? b : a;
}

}  // namespace

platform::NextChange GameApp::nextChange() const {
    using Kind = platform::NextChange::Kind;
    if (state.AppPhase != Phase::Running) return {};
    // The pictures a change of scale left owed load in the next frame.
    if (panelPicturesOwed != PanelPicturesOwed::No) return {};
    // A puzzle brought in is carried out by the next frame, unless it waits for a best
    // time's name, which only input finishes.
    if (importRequest.pending && game.shared.DialogId != play::kNewBestTimeDialog) return {};
    if (isNoticeDue(game)) return {};
    const uint32_t clock = platform::clockMillis(modules.clock);
    const platform::NextChange next = ui::nextScreenChange(game, view, clock);
    if (!autosave.isWaiting() || next.kind == Kind::NextFrame) return next;
    // The autosave's next look needs a frame, which draws nothing new.
    const int32_t untilLook =
        static_cast<int32_t>(autosave.dueTick() - platform::tickCount(modules.clock));
    const uint32_t lookAt = clock + static_cast<uint32_t>(untilLook > 0 ? untilLook : 0);
    return sooner(next, {Kind::AtClock, lookAt, platform::Rect{}}, clock);
}

// The back buffer keeps the logo through the loading frame: nothing draws over it until the
// game screen runs, so its pixels can go at once.
void GameApp::showLogo() {
    platform::blit(modules.backBuffer, 0, 0, images.logoImage,
                   platform::Rect{0, 0, platform::kBackBufferWidth, platform::kBackBufferHeight},
                   platform::kDrawOpaque);
    state.AppPhase = Phase::Loading;
    platform::freeSurface(images.logoImage);
}

void GameApp::finishLoading() {
    loadResources();
    state.AppPhase = Phase::Running;
    play::playEffect(game, modules.audio, play::kSoundStart);
}

std::unique_ptr<GameApp> makeGameApp() {
    return std::unique_ptr<GameApp>(new (std::nothrow) GameApp());
}

}  // namespace app

std::unique_ptr<platform::Application> platform::createGameApp() { return app::makeGameApp(); }
