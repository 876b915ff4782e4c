// SPDX-License-Identifier: MIT
// The menu's keys and taps: the menu button, moving through the rows and submenus, and the tap
// ranges of the main column and of each submenu.
#include <algorithm>

#include "platform/input.h"
#include "play/operations.h"
#include "ui/menu.h"
#include "ui/menu_commands.h"
#include "ui/screen_layout.h"

namespace ui {
namespace {

using namespace layout;

bool within(int value, int low, int high) { return value >= low && value <= high; }

// Row `row` highlighted and opened: a submenu row enters its first entry, any other row is
// carried out.
void openRow(ScreenContext& context, int row) {
    ViewState& view = context.view;
    view.openSubmenu = row;
    view.menuItem = row;
    if (opensSubmenu(row)) view.submenuItem = 1;
    else runMenuRow(context, row);
}

// The main menu's column, by the rows' tap ranges; "Exit" takes only its left part.
void tapMainColumn(ScreenContext& context, int x, int y) {
    ViewState& view = context.view;
    for (int row = 1; row <= kMenuRowCount; ++row) {
        const RowTap& range = kMainMenuRowTaps[row - 1];
        if (!within(y, range.top, range.bottom)) continue;
        if (row == kExitRow) {
            if (x <= kExitRowTapRight) openRow(context, row);
        } else if (opensSubmenu(row) && view.openSubmenu == row) {
            view.openSubmenu = 0;  // its own row closes an open submenu, not the menu
            view.submenuItem = 0;
        } else {
            openRow(context, row);
        }
        return;
    }
    play::closeMenu(context.game);
    view.menuItem = 0;
}

// The entry of the submenu that a tap at height y inside its area chooses, by its cut; 0 for
// none, -1 where the tap closes the menu.
int entryAtTap(const Submenu& menu, int y) {
    const TapCut& cut = menu.cut;
    if (y <= cut.stepsBottom) return std::min(entryAt(y, cut.stepsFrom), cut.steppedEntries);
    if (cut.closesBelow) return -1;
    return cut.separateTop != 0 && y >= cut.separateTop ? cut.steppedEntries + 1 : 0;
}

// The open submenu's area; false when (x, y) lies outside it.
bool tapSubmenu(ScreenContext& context, int row, int x, int y) {
    const Submenu* menu = submenuOf(row);
    if (menu == nullptr || !menu->tap.contains(x, y)) return false;
    const int entry = entryAtTap(*menu, y);
    if (entry > 0) runSubmenuEntry(context, row, entry);
    else if (entry < 0) play::closeMenu(context.game);
    return true;
}

}  // namespace

bool tapMenuButton(ScreenContext& context, int x, int y) {
    if (!kMenuButtonTap.contains(x, y)) return false;
    ViewState& view = context.view;
    view.menuOpen = view.menuOpen == 1 ? 0 : 1;  // the rest stays, so reopening looks the same
    return true;
}

void handleMenuKey(ScreenContext& context, int code) {
    play::GameState& game = context.game;
    ViewState& view = context.view;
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
    if (kMenuButtonTap.contains(x, y)) return;  // the button itself has already acted
    if (within(x, kMainColumnTapLeft, kMainColumnTapRight)) {
        tapMainColumn(context, x, y);
        return;
    }
    if (!tapSubmenu(context, context.view.openSubmenu, x, y)) play::closeMenu(context.game);
}

}  // namespace ui
