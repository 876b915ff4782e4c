// Drawing the menu: the button, the main column with its highlighted row, and the open
// submenu with its outline, highlighted entry, entry texts and ticks.
#include "platform/draw.h"
#include "platform/font.h"
#include "ui/menu.h"
#include "ui/menu_commands.h"
#include "ui/screen_layout.h"

namespace ui {
namespace {

using namespace layout;

constexpr int kFadedOpacity = 60;  // "Hints" in own-puzzle mode, where it does nothing

void blitKeyed(ScreenContext& context, int32_t x, int32_t y, const platform::Surface& picture,
               const platform::Rect& region) {
    platform::blit(context.screen(), x, y, picture, region, platform::kDrawColorKey);
}

int32_t entryTop(const SubmenuEntries& entries, int entry) {
    return entries.firstTextTop + kSubmenuEntryPitch * (entry - 1);
}

void drawEntryText(ScreenContext& context, int32_t top, const char* text,
                   int opacity = platform::kOpaque) {
    platform::drawTextAlpha(context.screen(), kSubmenuTextLeft, top, context.images.captionFont,
                            text, 0, opacity);
}

void drawTick(ScreenContext& context, int32_t textTop) {
    platform::blitAlpha(context.screen(), kTickLeft, textTop + kTickDrop, context.images.tickImage,
                        {0, 0, kTickWidth, kTickHeight});
}

// The outline, the background and, while an entry is highlighted, its strip at highlightTop.
void drawSubmenuPanel(ScreenContext& context, const SubmenuFrame& frame, int32_t highlightTop) {
    const platform::Rect& outline = frame.outline;
    platform::drawRect(context.screen(), outline, kOutlineColor);
    blitKeyed(context, outline.left + 1, outline.top + 1, context.images.menuBackImage,
              {0, 0, frame.backWidth, frame.backHeight});
    if (context.game.view.submenuItem >= 1)
        blitKeyed(context, kSubmenuLeft, highlightTop, context.images.menuMaskImage,
                  {0, 0, frame.highlightWidth, frame.highlightHeight});
}

int32_t highlightTop(const SubmenuEntries& entries, int entry) {
    return entries.highlightBase + kSubmenuEntryPitch * entry;
}

void drawLevelSubmenu(ScreenContext& context) {
    const play::GameState& game = context.game;
    const int s = game.view.submenuItem;
    drawSubmenuPanel(context, kLevelSubmenu,
                     s < kCreateOwnEntry ? highlightTop(kLevelEntries, s) : kCreateOwnHighlightTop);
    for (int level = 0; level < play::kLevelCount; ++level)
        drawEntryText(context, entryTop(kLevelEntries, level + 1), play::levelNames[level]);
    blitKeyed(context, kMenuLineLeft, kMenuLineTop, context.images.menuLineImage,
              {0, 0, kMenuLineWidth, 1});
    drawEntryText(context, kCreateOwnTextTop, "Create!Own");
    drawTick(context,
             game.ownPuzzle == 1 ? kCreateOwnTextTop : entryTop(kLevelEntries, game.level + 1));
}

void drawEditSubmenu(ScreenContext& context) {
    const play::GameState& game = context.game;
    static constexpr const char* kTexts[] = {"Undo",  "Redo",  "Mark",
                                             "Hints", "Solve", "Statistics"};
    drawSubmenuPanel(context, kEditSubmenu, highlightTop(kEditEntries, game.view.submenuItem));
    for (int entry = kUndoEntry; entry <= kStatisticsEntry; ++entry) {
        const bool faded = entry == kHintsEntry && game.ownPuzzle == 1;
        drawEntryText(context, entryTop(kEditEntries, entry), kTexts[entry - 1],
                      faded ? kFadedOpacity : platform::kOpaque);
    }
    if (game.pencilMode == 1) drawTick(context, entryTop(kEditEntries, kMarkEntry));
    if (game.solutionShown == 1) drawTick(context, entryTop(kEditEntries, kSolveEntry));
}

void drawOptionsSubmenu(ScreenContext& context) {
    const play::GameState& game = context.game;
    drawSubmenuPanel(context, kOptionsSubmenu,
                     highlightTop(kOptionsEntries, game.view.submenuItem));
    drawEntryText(context, entryTop(kOptionsEntries, kAutoMarksEntry), "Auto!marks");
    drawEntryText(context, entryTop(kOptionsEntries, kSoundEffectsEntry), "Sound!effects");
    if (game.autoMarks == 1) drawTick(context, entryTop(kOptionsEntries, kAutoMarksEntry));
    if (game.soundOn == 1) drawTick(context, entryTop(kOptionsEntries, kSoundEffectsEntry));
}

void drawThemesSubmenu(ScreenContext& context) {
    const play::SharedState& shared = context.game.shared;
    drawSubmenuPanel(context, kThemesSubmenu,
                     highlightTop(kThemesEntries, context.game.view.submenuItem));
    for (int theme = 0; theme < kThemeCount; ++theme)
        drawEntryText(context, entryTop(kThemesEntries, theme + 1), themeTable[theme].name);
    drawTick(context, entryTop(kThemesEntries, shared.themeIndex + 1));
}

}  // namespace

void drawMenu(ScreenContext& context) {
    const play::ViewState& view = context.game.view;
    const GameImages& images = context.images;
    const platform::Rect button{0, 0, kMenuButtonWidth, kMenuButtonHeight};
    if (view.menuOpen == 0) {
        blitKeyed(context, kMenuButtonLeft, kMenuButtonTop, images.menuUpImage, button);
        return;
    }
    blitKeyed(context, kMenuButtonLeft, kMenuButtonTop, images.menuDownImage, button);
    blitKeyed(context, kMainMenuLeft, kMainMenuTop, images.mainMenuImage,
              {0, 0, kMainMenuWidth, kMainMenuHeight});
    const int k = view.menuItem;
    if (k >= 1 && k <= kMainMenuRows)
        blitKeyed(context, kMainMenuLeft, kMainMenuTop + kMainMenuRowHeight * (k - 1),
                  images.mainMenuMaskImage,
                  {0, kMainMenuRowHeight * (k - 1), kMainMenuWidth, kMainMenuRowHeight * k});

    switch (view.openSubmenu) {
    case kNewGameRow: drawLevelSubmenu(context); break;
    case kEditRow: drawEditSubmenu(context); break;
    case kOptionsRow: drawOptionsSubmenu(context); break;
    case kThemesRow: drawThemesSubmenu(context); break;
    default: break;
    }
}

}  // namespace ui
