// The window, its renderer and the one streaming texture the back buffer goes through.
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

int chooseScale(int requested) {
    if (requested > 0) return requested;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kMinScale;
    return defaultScale(usable.w, usable.h);
}

bool DesktopWindow::openWindow(const platform::FrameworkSettings&,
                               const platform::DisplaySettings& display, std::string& error) {
    int scale = chooseScale(requestedScale);
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
    if (startFullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(display.windowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              kWidth * scale, kHeight * scale, flags);
    if (!window) {
        error = sdlReason("cannot open the window");
        return false;
    }
    SDL_SetWindowMinimumSize(window, kWidth, kHeight);
    setIcon();
    // The software renderer: a few whole-factor copies a second need no graphics driver, which
    // would cost more memory than the whole game. No vertical sync: the host paces the frames.
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = sdlReason("cannot draw in the window");
        return false;
    }
    // Red in the lowest byte, as the back buffer holds it.
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING,
                                kWidth, kHeight);
    if (!texture) {
        error = sdlReason("cannot make the screen's texture");
        return false;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return true;
}

bool DesktopWindow::openDisplay(const platform::DisplaySettings&, const platform::BackBuffer&,
                                std::string&) {
    SDL_ShowWindow(window);
    return true;
}

void DesktopWindow::present(const platform::BackBuffer& backBuffer) {
    if (!texture || !filter.takeChanged(backBuffer)) return;
    SDL_UpdateTexture(texture, nullptr, backBuffer.pixels.data(), kWidth * sizeof(uint32_t));
    draw();
}

void DesktopWindow::repaint() {
    if (texture) draw();
}

void DesktopWindow::draw() {
    Viewport view = viewport();
    SDL_Rect target{view.left, view.top, kWidth * view.scale, kHeight * view.scale};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_RenderPresent(renderer);
}

void DesktopWindow::closeWindow() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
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
    if (renderer) SDL_GetRendererOutputSize(renderer, &width, &height);
    return fitViewport(width, height);
}

// Mouse positions come in window units, which a high-density display draws with more pixels.
void DesktopWindow::mouseToOutput(int& x, int& y) const {
    int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    if (windowWidth > 0 && outputWidth != windowWidth) x = x * outputWidth / windowWidth;
    if (windowHeight > 0 && outputHeight != windowHeight) y = y * outputHeight / windowHeight;
}

bool DesktopWindow::toScreen(int x, int y, int& screenX, int& screenY) const {
    if (!renderer) return false;
    mouseToOutput(x, y);
    return windowToScreen(viewport(), x, y, screenX, screenY);
}

void DesktopWindow::toScreenClamped(int x, int y, int& screenX, int& screenY) const {
    if (renderer) mouseToOutput(x, y);
    windowToScreenClamped(viewport(), x, y, screenX, screenY);
}

// The icon is a nicety: without its file the window simply has the system's default.
void DesktopWindow::setIcon() {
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
