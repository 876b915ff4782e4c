// SPDX-License-Identifier: MIT
// Drawing the menu: the button, the main column with its highlighted row, and the open
// submenu with its outline, highlighted entry, entry texts and ticks.
#include "platform/draw.h"
#include "platform/font.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "ui/screen_layout.h"

namespace ui {
namespace {

using namespace layout;

// Draws the menu from the view's state and the game's settings without changing either. With the
// menu closed, drawMenu draws the button alone; otherwise it lays down the column picture, the
// strip of the highlighted row over it and last the open submenu. The texts and ticks of a submenu
// come from its table in menu_table.h, so a new entry there appears here by itself. Later pictures
// cover earlier ones, so the order of the calls matters.
constexpr int kFadedOpacity = 60;  // "Hints" in own-puzzle mode, where it does nothing

void blitKeyed(const DrawContext& context, int32_t x, int32_t y, const platform::Surface& picture,
               const platform::Rect& region) {
    platform::blit(context.screen(), x, y, picture, region, platform::kDrawColorKey);
}

// Entries count from 1, so entry 1 stands at firstTextTop itself and entry 3 two pitches below it.
int32_t entryTop(const SubmenuEntries& entries, int entry) {
    return entries.firstTextTop + kSubmenuEntryPitch * (entry - 1);
}

void drawEntryText(const DrawContext& context, int32_t top, const char* text,
                   int opacity = platform::kOpaque) {
    platform::drawTextAlpha(context.screen(), kSubmenuTextLeft, top, context.images.captionFont,
                            text, 0, opacity);
}

// Takes the top of the entry's text, not of the tick, so that text and tick are placed from the
// same height; kTickDrop is the offset between them.
void drawTick(const DrawContext& context, int32_t textTop) {
    platform::blitAlpha(context.screen(), kTickLeft, textTop + kTickDrop, context.images.tickImage,
                        {0, 0, kTickWidth, kTickHeight});
}

// The outline, the background and, while an entry is highlighted, its strip at highlightTop.
void drawSubmenuPanel(const DrawContext& context, const SubmenuFrame& frame, int32_t highlightTop) {
    const platform::Rect& outline = frame.outline;
    platform::drawRect(context.screen(), outline, kOutlineColor);
    // The background starts one pixel inside the outline, so it does not paint over the outline's
    // top and left edges.
    blitKeyed(context, outline.left + 1, outline.top + 1, context.images.menuBackImage,
              {0, 0, frame.backWidth, frame.backHeight});
    // A submenuItem below 1 means that no entry is highlighted, and highlightTop is then ignored.
    if (context.view.submenuItem >= 1)
        blitKeyed(context, kSubmenuLeft, highlightTop, context.images.menuMaskImage,
                  {0, 0, frame.highlightWidth, frame.highlightHeight});
}

// The entry is not reduced by one here as it is in entryTop: highlightBase lies one pitch above
// the first strip, so entry 1 is at highlightBase plus one pitch.
int32_t highlightTop(const SubmenuEntries& entries, int entry) {
    return entries.highlightBase + kSubmenuEntryPitch * entry;
}

// "Create!Own" stands below the level submenu's line, at places of its own.
int32_t itemTextTop(const Submenu& menu, int entry) {
    return menu.items[entry - 1].action == MenuAction::CreateOwn ? kCreateOwnTextTop
                                                                 : entryTop(menu.entries, entry);
}

// Ticks are worked out from the game on every draw, so no command has to update them. A level's
// tick also needs ownPuzzle to be 0: in an own puzzle the level keeps its number, but only
// "Create!Own" is ticked.
bool isTicked(const play::GameState& game, const MenuItem& item) {
    switch (item.action) {
    case MenuAction::NewGame: return game.ownPuzzle == 0 && game.level == item.value;
    case MenuAction::CreateOwn: return game.ownPuzzle == 1;
    case MenuAction::Mark: return game.pencilMode == 1;
    case MenuAction::Solve: return game.solutionShown == 1;
    case MenuAction::AutoMarks: return game.autoMarks == 1;
    case MenuAction::SoundEffects: return game.soundOn == 1;
    case MenuAction::SameDigits: return game.assists.sameDigits == 1;
    case MenuAction::Conflicts: return game.assists.conflicts == 1;
    case MenuAction::Theme: return game.shared.themeIndex == item.value;
    // Entries that only do something once, such as Undo or Statistics, have no state to tick.
    default: return false;
    }
}

// The panel with the highlighted entry's strip, the texts, the level submenu's line, then the
// ticks.
void drawSubmenu(const DrawContext& context, const Submenu& menu) {
    const play::GameState& game = context.game;
    const int s = context.view.submenuItem;
    // Clamped so that the index stays inside the table: with six entries, s = 0 reads the first
    // item and s = 9 the sixth. For s = 0 the item read has no effect, since drawSubmenuPanel then
    // draws no strip.
    const MenuItem& highlighted = menu.items[(s < 1 ? 1 : s > menu.count ? menu.count : s) - 1];
    drawSubmenuPanel(context, menu.frame,
                     highlighted.action == MenuAction::CreateOwn ? kCreateOwnHighlightTop
                                                                 : highlightTop(menu.entries, s));
    for (int entry = 1; entry <= menu.count; ++entry) {
        const MenuItem& item = menu.items[entry - 1];
        // The line is tied to the entry's action, so a submenu without "Create!Own" gets none.
        if (item.action == MenuAction::CreateOwn)
            blitKeyed(context, kMenuLineLeft, kMenuLineTop, context.images.menuLineImage,
                      {0, 0, kMenuLineWidth, 1});
        // Fading changes the text alone; the entry can still be highlighted and chosen.
        const bool faded = item.action == MenuAction::Hints && game.ownPuzzle == 1;
        drawEntryText(context, itemTextTop(menu, entry), item.label,
                      faded ? kFadedOpacity : platform::kOpaque);
    }
    // A second pass, so that no entry's text is drawn over a tick.
    for (int entry = 1; entry <= menu.count; ++entry) {
        if (isTicked(game, menu.items[entry - 1])) drawTick(context, itemTextTop(menu, entry));
    }
}

}  // namespace

void drawMenu(const DrawContext& context) {
    const ViewState& view = context.view;
    const GameImages& images = context.images;
    const platform::Rect button{0, 0, kMenuButtonWidth, kMenuButtonHeight};
    // Closing by the button leaves openSubmenu and menuItem as they were, so this return is what
    // keeps the column and an open submenu off the screen.
    if (view.menuOpen == 0) {
        blitKeyed(context, kMenuButtonLeft, kMenuButtonTop, images.menuUpImage, button);
        return;
    }
    blitKeyed(context, kMenuButtonLeft, kMenuButtonTop, images.menuDownImage, button);
    blitKeyed(context, kMainMenuLeft, kMainMenuTop, images.mainMenuImage,
              {0, 0, kMainMenuWidth, kMainMenuHeight});
    const int k = view.menuItem;
    // The strip is cut from the mask picture at the same height at which it lands in the column:
    // row 3 takes the pixels from two to three row heights and is drawn two row heights down. A
    // menuItem of 0 highlights no row.
    if (k >= 1 && k <= kMainMenuRows)
        blitKeyed(context, kMainMenuLeft, kMainMenuTop + kMainMenuRowHeight * (k - 1),
                  images.mainMenuMaskImage,
                  {0, kMainMenuRowHeight * (k - 1), kMainMenuWidth, kMainMenuRowHeight * k});

    // openSubmenu can also hold a row that has no submenu, such as 2 after a tap on "Save Game";
    // submenuOf gives null for it and nothing more is drawn.
    if (const Submenu* menu = submenuOf(view.openSubmenu)) drawSubmenu(context, *menu);
}

}  // namespace ui
