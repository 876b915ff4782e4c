// SPDX-License-Identifier: MIT
// The desktop window: the back buffer drawn at the scale the window's size asks for, filtered
// straight into the window's pixels at the largest fit of the screen's shape and centred between
// plain bars, presented only when its pixels changed, with the game's icon and full screen.
#pragma once

#include <SDL.h>

#include <string>

#include "host/sdl/part_sender.h"
#include "host/sdl/present_filter.h"
#include "host/sdl/stretch.h"
#include "host/sdl/viewport.h"
#include "platform/frame_loop.h"

namespace desktop {

class DesktopWindow final : public platform::HostDisplay {
public:
    // scale 0: the default for the display.
    DesktopWindow(int scale, bool fullScreen)
        : requestedScale(scale), startFullScreen(fullScreen) {}
    ~DesktopWindow() override { closeWindow(); }

    // The window, hidden until the display opens, and its pixels.
    bool openWindow(const platform::FrameworkSettings& framework,
                    const platform::DisplaySettings& display, std::string& error) override;
    // Only 240 x 320 units exist, at any draw scale; shows the window.
    bool openDisplay(const platform::DisplaySettings& display,
                     const platform::BackBuffer& backBuffer, std::string& error) override;
    // A frame that drew only a part of the screen presents only the window pixels it reaches;
    // any other frame is presented whole when its pixels differ from the window's.
    void present(const platform::BackBuffer& backBuffer, const platform::Rect& changed) override;
    void closeWindow() override;

    // The window's pixels were lost or moved (exposed, resized): draw the last frame again.
    void repaint();
    // Between frames: when the window's size asks for another draw scale than the loop's back
    // buffer has, the back buffer (and so the game's pictures) change to it.
    void matchDrawScale(platform::FrameLoop& loop) const;
    // The draw scale of the window as it will open.
    int startDrawScale() const;
    void toggleFullScreen();
    void raise();
    // The window's icon, once the first picture is out: reading and decoding it would hold the
    // first pixels up, and the desktop takes an icon set later just as well.
    void setIcon();
    // The screen pixel under a mouse position in window coordinates; false on the bars.
    bool toScreen(int x, int y, int& screenX, int& screenY) const;
    void toScreenClamped(int x, int y, int& screenX, int& screenY) const;

    uint32_t id() const { return window ? SDL_GetWindowID(window) : 0; }

    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

private:
    Viewport viewport() const;
    void mouseToOutput(int& x, int& y) const;
    void draw();
    void drawChanged(const platform::Rect& changed);

    int requestedScale;
    bool startFullScreen;
    SDL_Window* window = nullptr;
    // The frame last presented, the application's back buffer; it outlives the window.
    const platform::BackBuffer* lastFrame = nullptr;
    PresentFilter filter;
    FrameStretch stretch;
    PartSender partSender;
};

// The size a new window gets on the display that would show it: --scale's, else the default.
WindowSize chooseWindowSize(int requested);

}  // namespace desktop
