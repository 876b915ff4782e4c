// SPDX-License-Identifier: MIT
// The window and its pixels, which the back buffer is filtered into.
#include "host/sdl/window.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/folders.h"
#include "platform/image_decode.h"

namespace desktop {
namespace {

constexpr int kWidth = platform::kBackBufferWidth;
constexpr int kHeight = platform::kBackBufferHeight;
// Drawn by the art generator into the game folder.
constexpr const char* kIconFile = "icons/morvane-128.png";

std::string sdlReason(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

WindowSize chooseWindowSize(int requested) {
    SDL_Rect usable{0, 0, kWidth, kHeight};
    if (requested == 0 && SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return startWindowSize(kMinScale, 0, 0);
    return startWindowSize(requested, usable.w, usable.h);
}

int DesktopWindow::startDrawScale() const {
    const WindowSize size = chooseWindowSize(requestedScale);
    return fitViewport(size.width, size.height).drawScale;
}

bool DesktopWindow::openWindow(const platform::FrameworkSettings&,
                               const platform::DisplaySettings& display, std::string& error) {
    const WindowSize size = chooseWindowSize(requestedScale);
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
    if (startFullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(display.windowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              size.width, size.height, flags);
    if (!window) {
        error = sdlReason("cannot open the window");
        return false;
    }
    SDL_SetWindowMinimumSize(window, kWidth, kHeight);
    // The window's own pixels, written by the host: a few filtered pictures a second need no
    // graphics driver, which would cost more memory than the whole game.
    if (!SDL_GetWindowSurface(window)) {
        error = sdlReason("cannot draw in the window");
        return false;
    }
    return true;
}

bool DesktopWindow::openDisplay(const platform::DisplaySettings&, const platform::BackBuffer&,
                                std::string&) {
    SDL_ShowWindow(window);
    return true;
}

void DesktopWindow::matchDrawScale(platform::FrameLoop& loop) const {
    if (!window || !loop.application()) return;
    const int wanted = viewport().drawScale;
    if (loop.application()->modules.backBuffer.scale != wanted) loop.setDisplayScale(wanted);
}

void DesktopWindow::present(const platform::BackBuffer& backBuffer, const platform::Rect& changed) {
    lastFrame = &backBuffer;
    if (!window || platform::isEmpty(changed)) return;
    const bool whole = changed.left <= 0 && changed.top <= 0 && changed.right >= kWidth &&
                       changed.bottom >= kHeight;
    if (!whole && !filter.isStale()) drawChanged(changed);
    else if (filter.takeChanged(backBuffer)) draw();
}

void DesktopWindow::repaint() {
    filter.invalidate();
    if (window && lastFrame) draw();
}

void DesktopWindow::draw() {
    // A resize makes the old surface invalid; asking again gives the new one.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    const Viewport view = fitViewport(surface->w, surface->h);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    stretch.draw(*lastFrame, surface, SDL_Rect{view.left, view.top, view.width, view.height});
    SDL_UpdateWindowSurface(window);
}

// A second of the clock reaches a few hundred of the window's pixels: those alone are filtered
// and sent, without a fingerprint of the whole frame.
void DesktopWindow::drawChanged(const platform::Rect& changed) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    const Viewport view = fitViewport(surface->w, surface->h);
    SDL_Rect drawn;
    if (!stretch.drawChanged(*lastFrame, surface,
                             SDL_Rect{view.left, view.top, view.width, view.height}, changed,
                             drawn) ||
        drawn.w == 0)
        return;
    if (!partSender.send(window, surface, drawn)) SDL_UpdateWindowSurfaceRects(window, &drawn, 1);
    filter.forgetShown();
}

void DesktopWindow::closeWindow() {
    partSender.forget();
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    lastFrame = nullptr;
}

void DesktopWindow::toggleFullScreen() {
    if (!window) return;
    bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    repaint();
}

void DesktopWindow::raise() {
    if (!window) return;
    SDL_ShowWindow(window);
    SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
    // Without a window manager to hand it over, the raised window would stay without the focus,
    // and so in the background.
    SDL_SetWindowInputFocus(window);
}

Viewport DesktopWindow::viewport() const {
    int width = kWidth, height = kHeight;
    if (window) SDL_GetWindowSizeInPixels(window, &width, &height);
    return fitViewport(width, height);
}

// Mouse positions come in window units, which a high-density display draws with more pixels.
void DesktopWindow::mouseToOutput(int& x, int& y) const {
    int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    SDL_GetWindowSizeInPixels(window, &outputWidth, &outputHeight);
    if (windowWidth > 0 && outputWidth != windowWidth) x = x * outputWidth / windowWidth;
    if (windowHeight > 0 && outputHeight != windowHeight) y = y * outputHeight / windowHeight;
}

bool DesktopWindow::toScreen(int x, int y, int& screenX, int& screenY) const {
    if (!window) return false;
    mouseToOutput(x, y);
    return windowToScreen(viewport(), x, y, screenX, screenY);
}

void DesktopWindow::toScreenClamped(int x, int y, int& screenX, int& screenY) const {
    if (window) mouseToOutput(x, y);
    windowToScreenClamped(viewport(), x, y, screenX, screenY);
}

// The icon is a nicety: without its file the window simply has the system's default.
void DesktopWindow::setIcon() {
    if (!window) return;
    std::ifstream file(platform::gameFolder() + "/" + kIconFile, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>()};
    platform::AlphaSurface icon;
    if (bytes.empty() || !platform::loadAlphaSurface(icon, bytes.data(), bytes.size())) return;
    // 0xAABBGGRR in memory order R, G, B, A.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace desktop
