// The desktop window: the back buffer shown crisp at a whole scale factor, centred between
// plain bars, presented only when its pixels changed, with the game's icon and full screen.
#pragma once

#include <SDL.h>

#include <string>

#include "host/sdl/present_filter.h"
#include "host/sdl/viewport.h"
#include "platform/frame_loop.h"

namespace desktop {

class DesktopWindow final : public platform::HostDisplay {
public:
    // scale 0: the default for the display.
    DesktopWindow(int scale, bool fullScreen)
        : requestedScale(scale), startFullScreen(fullScreen) {}
    ~DesktopWindow() override { closeWindow(); }

    // The window, hidden until the display opens; its renderer and the screen's texture.
    bool openWindow(const platform::FrameworkSettings& framework,
                    const platform::DisplaySettings& display, std::string& error) override;
    // Only 240 x 320 exists; shows the window.
    bool openDisplay(const platform::DisplaySettings& display,
                     const platform::BackBuffer& backBuffer, std::string& error) override;
    void present(const platform::BackBuffer& backBuffer) override;
    void closeWindow() override;

    // The window's pixels were lost or moved (exposed, resized): draw the last frame again.
    void repaint();
    void toggleFullScreen();
    void raise();
    // The screen pixel under a mouse position in window coordinates; false on the bars.
    bool toScreen(int x, int y, int& screenX, int& screenY) const;
    void toScreenClamped(int x, int y, int& screenX, int& screenY) const;

    uint32_t id() const { return window ? SDL_GetWindowID(window) : 0; }
    int scale() const { return viewport().scale; }

    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

private:
    Viewport viewport() const;
    void mouseToOutput(int& x, int& y) const;
    void draw();
    void setIcon();

    int requestedScale;
    bool startFullScreen;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    PresentFilter filter;
};

// The factor a new window gets on the display that would show it.
int chooseScale(int requested);

}  // namespace desktop
