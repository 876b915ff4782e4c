// The menu's keys and taps: the menu button, moving through the rows and submenus, and the tap
// ranges of the main column and of each submenu.
#include "platform/input.h"
#include "play/operations.h"
#include "ui/menu.h"
#include "ui/menu_commands.h"
#include "ui/screen_layout.h"

namespace ui {
namespace {

// Hit ranges are inclusive.
bool within(int value, int low, int high) { return value >= low && value <= high; }

bool onMenuButton(int x, int y) {
    using namespace layout;
    return within(x, kMenuButtonLeft, kMenuButtonLeft + kMenuButtonWidth - 1) &&
           within(y, kMenuButtonTop, kMenuButtonTop + kMenuButtonHeight - 1);
}

// Row `row` highlighted and opened: a submenu row enters its first entry, any other row is
// carried out.
void openRow(ScreenContext& context, int row) {
    play::ViewState& view = context.game.view;
    view.openSubmenu = row;
    view.menuItem = row;
    if (opensSubmenu(row)) view.submenuItem = 1;
    else runMenuRow(context, row);
}

// The main menu's column, x 10 to 79, from y 155 down. The row ranges are not all 14 pixels
// high, and row 10 is only as wide as the menu button below it.
void tapMainColumn(ScreenContext& context, int x, int y) {
    play::ViewState& view = context.game.view;
    struct RowRange {
        int top, bottom, row;
    };
    static constexpr RowRange kRows[] = {
        {155, 169, kNewGameRow}, {170, 183, kSaveRow},    {184, 196, kLoadRow},
        {197, 209, kEditRow},    {210, 223, kOptionsRow}, {224, 237, kThemesRow},
        {238, 250, kHelpRow},    {251, 264, kAboutRow},   {265, 278, kSpacerRow},
    };
    for (const RowRange& range : kRows) {
        if (!within(y, range.top, range.bottom)) continue;
        if (opensSubmenu(range.row) && view.openSubmenu == range.row) {
            view.openSubmenu = 0;  // its own row closes an open submenu, not the menu
            view.submenuItem = 0;
        } else {
            openRow(context, range.row);
        }
        return;
    }
    if (within(y, 282, 294)) {
        if (x <= 49) openRow(context, kExitRow);
        return;  // beside "Exit" nothing happens
    }
    closeMenu(context.game);
    view.menuItem = 0;
}

// The open submenu's area; false when (x, y) lies outside it.
bool tapSubmenu(ScreenContext& context, int submenu, int x, int y) {
    switch (submenu) {
    case kNewGameRow:
        if (!within(x, 81, 159) || !within(y, 131, 230)) return false;
        if (y <= 210) {
            // Truncating toward zero puts 131 to 133 on "Easy" too.
            const int level = (y - 134) / 15;
            runSubmenuEntry(context, submenu, (level > 4 ? 4 : level) + 1);
        } else if (y >= 213) {
            runSubmenuEntry(context, submenu, kCreateOwnEntry);
        }
        return true;  // 211 and 212, on the line above "Create!Own", do nothing
    case kEditRow:
        if (!within(x, 81, 159) || !within(y, 151, 247)) return false;
        if (y <= 240) runSubmenuEntry(context, submenu, (y - 151) / 15 + 1);
        else closeMenu(context.game);  // below "Statistics"
        return true;
    case kOptionsRow:
        if (!within(x, 81, 169) || !within(y, 201, 237)) return false;
        runSubmenuEntry(context, submenu, y <= 218 ? kAutoMarksEntry : kSoundEffectsEntry);
        return true;
    case kThemesRow: {
        if (!within(x, 81, 159) || !within(y, 151, 290)) return false;
        const int entry = (y - 153) / 15 + 1;
        runSubmenuEntry(context, submenu, entry > kThemeCount ? kThemeCount : entry);
        return true;
    }
    default: return false;
    }
}

}  // namespace

bool tapMenuButton(ScreenContext& context, int x, int y) {
    if (!onMenuButton(x, y)) return false;
    play::ViewState& view = context.game.view;
    view.menuOpen = view.menuOpen == 1 ? 0 : 1;  // the rest stays, so reopening looks the same
    return true;
}

void handleMenuKey(ScreenContext& context, int code) {
    play::GameState& game = context.game;
    play::ViewState& view = game.view;
    const int submenu = within(view.openSubmenu, 0, kMenuRowCount) ? view.openSubmenu : 0;
    const int length = submenuLength[submenu];
    switch (code) {
    case platform::kKeyUp:
        if (view.submenuItem == 0)
            view.menuItem = view.menuItem <= 1 ? kMenuRowCount : view.menuItem - 1;
        else view.submenuItem = view.submenuItem <= 1 ? 1 : view.submenuItem - 1;
        break;
    case platform::kKeyDown:
        if (view.submenuItem == 0)
            view.menuItem = view.menuItem >= kMenuRowCount ? 1 : view.menuItem + 1;
        else view.submenuItem = view.submenuItem >= length ? length : view.submenuItem + 1;
        break;
    case platform::kKeyLeft:
        view.openSubmenu = 0;
        view.submenuItem = 0;
        break;
    case platform::kKeyRight:
    case platform::kKeySelect:
        view.openSubmenu = view.menuItem;
        if (!opensSubmenu(view.menuItem)) runMenuRow(context, view.menuItem);
        else if (view.submenuItem == 0) view.submenuItem = 1;
        else runSubmenuEntry(context, view.menuItem, view.submenuItem);
        break;
    case platform::kKeyBack:
    case platform::kKeyApp1: play::closeDialog(game); break;
    default: break;
    }
}

void handleMenuTap(ScreenContext& context, int x, int y) {
    if (onMenuButton(x, y)) return;  // the button itself has already acted
    if (within(x, 10, 79)) {
        tapMainColumn(context, x, y);
        return;
    }
    if (!tapSubmenu(context, context.game.view.openSubmenu, x, y)) closeMenu(context.game);
}

}  // namespace ui
