// SPDX-License-Identifier: MIT
// The main menu and its submenus as one table: every row's and entry's label, the submenu it
// opens and what it does, with where each submenu stands. The menu is drawn, moved through,
// tapped and carried out by it, and the art generator draws the main column's labels from it.
// A new entry is one line here and, for a new kind of action, its case in menu_commands.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>

#include "play/dialog_list.h"
#include "play/game_state.h"
#include "ui/screen_layout.h"
#include "ui/theme.h"

namespace ui {

// What choosing a row or an entry does; menu_commands.cpp carries each out.
enum class MenuAction : uint8_t {
    Nothing,      // the spacer row: it can be highlighted and chosen, and does nothing
    OpenSubmenu,  // the item's submenu, entered at its first entry
    ShowDialog,   // dialog `value` over the menu, which stays open underneath
    NewGame,      // a new game at level `value`
    CreateOwn,    // the empty grid of an own puzzle
    Undo,
    Redo,
    Mark,  // pencil mode on or off
    Hints,
    Solve,
    Statistics,
    AutoMarks,
    SoundEffects,
    SameDigits,  // the assists, switched on and off
    Conflicts,
    Theme,  // theme `value`
};

struct Submenu;

struct MenuItem {
    const char* label;
    MenuAction action;
    int16_t value = 0;
    const Submenu* submenu = nullptr;  // for OpenSubmenu
};

// How a tap inside a submenu's area picks its entry: in kSubmenuEntryPitch steps counted from
// stepsFrom (the pixels above it count for the first entry) down to stepsBottom, the last of
// the stepped entries taking the rest; below the steps, either the menu closes, or nothing
// happens until separateTop, from where the entry after the stepped ones takes the taps.
struct TapCut {
    int32_t stepsFrom;
    int32_t stepsBottom;  // inclusive
    int32_t steppedEntries;
    bool closesBelow = false;
    int32_t separateTop = 0;  // 0 for no entry of its own below the steps
};

struct Submenu {
    const MenuItem* items;
    int32_t count;
    layout::SubmenuFrame frame;
    layout::SubmenuEntries entries;
    layout::TapArea tap;
    TapCut cut;
};

inline constexpr MenuItem kLevelItems[] = {
    {play::levelNames[0], MenuAction::NewGame, 0}, {play::levelNames[1], MenuAction::NewGame, 1},
    {play::levelNames[2], MenuAction::NewGame, 2}, {play::levelNames[3], MenuAction::NewGame, 3},
    {play::levelNames[4], MenuAction::NewGame, 4}, {"Create!Own", MenuAction::CreateOwn},
};
inline constexpr MenuItem kEditItems[] = {
    {"Undo", MenuAction::Undo},   {"Redo", MenuAction::Redo},
    {"Mark", MenuAction::Mark},   {"Hints", MenuAction::Hints},
    {"Solve", MenuAction::Solve}, {"Statistics", MenuAction::Statistics},
};
inline constexpr MenuItem kOptionsItems[] = {
    {"Auto!marks", MenuAction::AutoMarks},
    {"Sound!effects", MenuAction::SoundEffects},
    {"Same!digits", MenuAction::SameDigits},
    {"Conflicts", MenuAction::Conflicts},
};
// One entry for each theme, in the table's order.
inline constexpr std::array<MenuItem, kThemeCount> kThemesItems = [] {
    std::array<MenuItem, kThemeCount> items{};
    for (int i = 0; i < kThemeCount; ++i)
        items[i] = {themeTable[i].name, MenuAction::Theme, static_cast<int16_t>(i)};
    return items;
}();
static_assert(std::size(kLevelItems) == play::kLevelCount + 1);

// The cuts as screen_layout.h describes them: the levels stop at the line, with "Create!Own"
// below it; below Edit's sixth entry a tap closes the menu; Options splits at
// kSoundEffectsTapTop and steps on from there; the themes step from their first text to the area's
// bottom.
inline constexpr Submenu kLevelMenu{kLevelItems,
                                    std::size(kLevelItems),
                                    layout::kLevelSubmenu,
                                    layout::kLevelEntries,
                                    layout::kLevelSubmenuTap,
                                    {layout::kLevelEntries.firstTextTop, layout::kMenuLineTop,
                                     play::kLevelCount, false, layout::kCreateOwnTapTop}};
inline constexpr Submenu kEditMenu{
    kEditItems,
    std::size(kEditItems),
    layout::kEditSubmenu,
    layout::kEditEntries,
    layout::kEditSubmenuTap,
    {layout::kEditSubmenuTap.top,
     layout::kEditSubmenuTap.top + layout::kSubmenuEntryPitch* int32_t{std::size(kEditItems)} - 1,
     std::size(kEditItems), true}};
inline constexpr Submenu kOptionsMenu{
    kOptionsItems,
    std::size(kOptionsItems),
    layout::kOptionsSubmenu,
    layout::kOptionsEntries,
    layout::kOptionsSubmenuTap,
    {layout::kSoundEffectsTapTop - layout::kSubmenuEntryPitch, layout::kOptionsSubmenuTap.bottom,
     std::size(kOptionsItems)}};
inline constexpr Submenu kThemesMenu{
    kThemesItems.data(),
    kThemeCount,
    layout::kThemesSubmenu,
    layout::kThemesEntries,
    layout::kThemesSubmenuTap,
    {layout::kThemesEntries.firstTextTop, layout::kThemesSubmenuTap.bottom, kThemeCount}};

// A submenu's frame must hold its entries: a longer one needs a taller frame in screen_layout.h.
constexpr bool framesItsEntries(const Submenu& menu) {
    return menu.entries.firstTextTop + layout::kSubmenuEntryPitch * menu.count <=
           menu.frame.outline.bottom;
}
static_assert(framesItsEntries(kLevelMenu) && framesItsEntries(kEditMenu) &&
                  framesItsEntries(kOptionsMenu) && framesItsEntries(kThemesMenu),
              "a submenu's frame is too short for its entries");

// The rows of the main menu, top to bottom, numbered as menuItem and openSubmenu count them.
enum MenuRow {
    kNewGameRow = 1,
    kSaveRow,
    kLoadRow,
    kEditRow,
    kOptionsRow,
    kThemesRow,
    kHelpRow,
    kAboutRow,
    kSpacerRow,
    kExitRow,
};
constexpr int kMenuRowCount = layout::kMainMenuRows;

inline constexpr MenuItem mainMenu[kMenuRowCount] = {
    {"New Game", MenuAction::OpenSubmenu, 0, &kLevelMenu},
    {"Save Game", MenuAction::ShowDialog, play::kSaveList},
    {"Load Game", MenuAction::ShowDialog, play::kLoadList},
    {"Edit", MenuAction::OpenSubmenu, 0, &kEditMenu},
    {"Options", MenuAction::OpenSubmenu, 0, &kOptionsMenu},
    {"Themes", MenuAction::OpenSubmenu, 0, &kThemesMenu},
    {"Help", MenuAction::ShowDialog, play::kHelpBox},
    {"About", MenuAction::ShowDialog, play::kAboutBox},
    {"", MenuAction::Nothing},
    {"Exit", MenuAction::ShowDialog, play::kConfirmQuit},
};

// The submenu row `row` (1..10) opens; null for any other row or number.
constexpr const Submenu* submenuOf(int row) {
    return row >= 1 && row <= kMenuRowCount ? mainMenu[row - 1].submenu : nullptr;
}
constexpr bool opensSubmenu(int row) { return submenuOf(row) != nullptr; }

// The entry "Create!Own" of the level submenu, which stands below a line of its own.
constexpr int kCreateOwnEntry = play::kLevelCount + 1;
static_assert(kLevelMenu.cut.steppedEntries + 1 == kCreateOwnEntry,
              "Create!Own takes the taps below the levels' line");

// The highest entry number for each value of openSubmenu, 0..10: 1 where no submenu opens.
inline constexpr std::array<int32_t, kMenuRowCount + 1> submenuLength = [] {
    std::array<int32_t, kMenuRowCount + 1> lengths{};
    for (int row = 0; row <= kMenuRowCount; ++row)
        lengths[row] = opensSubmenu(row) ? submenuOf(row)->count : 1;
    return lengths;
}();

}  // namespace ui
