// What the menu's rows and submenu entries do, the same whether chosen by keys or by taps.
#pragma once

#include <cstdint>

#include "play/game_state.h"
#include "ui/screen_context.h"

namespace ui {

// The rows of the main menu, top to bottom.
enum MenuRow {
    kNewGameRow = 1,  // the level submenu
    kSaveRow,
    kLoadRow,
    kEditRow,
    kOptionsRow,
    kThemesRow,
    kHelpRow,
    kAboutRow,
    kSpacerRow,  // can be highlighted and chosen, and does nothing
    kExitRow,
};
constexpr int kMenuRowCount = 10;

// The entries of the edit and options submenus, numbered as submenuItem counts them.
enum EditEntry {
    kUndoEntry = 1,
    kRedoEntry,
    kMarkEntry,
    kHintsEntry,
    kSolveEntry,
    kStatisticsEntry
};
enum OptionsEntry { kAutoMarksEntry = 1, kSoundEffectsEntry };
constexpr int kCreateOwnEntry = play::kLevelCount + 1;

// The highest entry number for each value of openSubmenu, 0..10.
inline constexpr int32_t submenuLength[kMenuRowCount + 1] = {1, 6, 1, 1, 6, 2, 9, 1, 1, 1, 1};

// Rows 1, 4, 5 and 6 open a submenu; the others are carried out at once.
bool opensSubmenu(int row);

// Closes the menu and its submenu; the highlighted row is kept for the next opening.
void closeMenu(play::GameState& game);

// A row without a submenu: rows 2, 3, 7, 8 and 10 show their dialog over the menu, which stays
// open underneath; the spacer row and any other number do nothing.
void runMenuRow(ScreenContext& context, int row);

// Entry `entry` (from 1) of the submenu of row `submenu`; numbers outside a submenu do nothing.
void runSubmenuEntry(ScreenContext& context, int submenu, int entry);

}  // namespace ui
