// SPDX-License-Identifier: MIT
// Everything the game screen works with, handed to it by the application as one record: the
// game and the screen's own view fields, its pictures and fonts, the current theme and the
// platform modules. What only the application can do (quit, switch the theme's pictures) the
// screen asks for in `requests`, and the application carries it out after the frame.
#pragma once

#include <cstdint>

#include "platform/application.h"
#include "play/game_state.h"
#include "ui/game_images.h"
#include "ui/theme.h"
#include "ui/view_state.h"
#include "ui/view_step.h"

namespace ui {

struct ScreenRequests {
    bool quit = false;        // the player confirmed "Are you sure to quit game?"
    int16_t applyTheme = -1;  // a theme to make current, -1 for none
};

// What drawing a frame reads, none of which it changes, and the surfaces it draws on.
struct DrawContext {
    const play::GameState& game;
    const ViewState& view;
    const GameImages& images;
    const Theme& theme;
    const ShownFrame& shown;
    platform::BackBuffer& backBuffer;
    platform::Surface& scratch;  // a digit just entered is drawn here before it is scaled

    platform::BackBuffer& screen() const { return backBuffer; }
};

struct ScreenContext {
    play::GameState& game;
    ViewState& view;  // the screen's own fields, held beside the game
    GameImages& images;
    const Theme& theme;  // the current theme; the application keeps it up to date
    platform::PlatformModules& modules;
    ScreenRequests requests;

    platform::BackBuffer& screen() { return modules.backBuffer; }
    DrawContext drawing(const ShownFrame& shown) {
        return {game, view, images, theme, shown, modules.backBuffer, images.scratchSurface};
    }
};

}  // namespace ui
