// SPDX-License-Identifier: MIT
// The menu pictures, sized by the screen layout. The game draws the main menu and lays one row's
// strip of the highlighted twin over row k; submenus are a background region, a highlight bar
// region and texts in the caption font, inside an outline in 0x996633.
#include "menus.h"

#include <algorithm>

#include "canvas.h"
#include "style.h"
#include "ui/menu_table.h"
#include "ui/screen_layout.h"

namespace artgen {

namespace {

using namespace style;
namespace layout = ui::layout;

constexpr int kMenuWidth = layout::kMainMenuWidth;
constexpr int kMenuHeight = layout::kMainMenuHeight;
constexpr int kRowHeight = layout::kMainMenuRowHeight;
constexpr int kRows = layout::kMainMenuRows;
// The rows end at y 140; the last two rows of the picture stay clear, because the menu's
// bottom reaches one pixel into the menu button below it.
constexpr int kPanelHeight = kRows * kRowHeight;

// The rows' labels, and a chevron on those that open a submenu, come from the game's own menu
// table; the spacer row gets a separator line instead of a label.
bool isSpacer(int row) { return ui::mainMenu[row].action == ui::MenuAction::Nothing; }

void drawChevron(cairo_t* cr, double x, double y, Rgb color) {
    cairo_move_to(cr, x, y - 2.5);
    cairo_line_to(cr, x + 2.5, y);
    cairo_line_to(cr, x, y + 2.5);
    setColor(cr, color);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void drawRowLabel(cairo_t* cr, int row, Rgb ink) {
    const double top = row * kRowHeight;
    if (isSpacer(row)) return;
    setColor(cr, ink);
    showText(cr, kLabel, 7, top + 10, ui::mainMenu[row].label);
    if (ui::mainMenu[row].submenu != nullptr) drawChevron(cr, 64.5, top + 7, ink);
}

void panelOutline(cairo_t* cr) { roundedRect(cr, 0.5, 0.5, kMenuWidth - 1, kPanelHeight - 1, 4); }

// highlighted: every row drawn in its selected look, for the twin picture.
void drawMainMenu(Canvas& canvas, bool highlighted) {
    cairo_t* cr = canvas.cr();
    panelOutline(cr);
    if (highlighted) setColor(cr, kAccentFill);
    else verticalGradient(cr, 0, kPanelHeight, kPanelTop, kPanelBottom);
    cairo_fill_preserve(cr);
    setColor(cr, kAccent);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int row = 0; row < kRows; ++row) {
        if (highlighted) {
            // A lighter top edge sets each highlighted strip apart from its neighbours.
            cairo_rectangle(cr, 1, row * kRowHeight + (row == 0 ? 1 : 0), kMenuWidth - 2, 1);
            setColor(cr, {1, 1, 1}, 0.22);
            cairo_fill(cr);
        } else if (isSpacer(row)) {
            cairo_rectangle(cr, 8, row * kRowHeight + 7, kMenuWidth - 16, 1);
            setColor(cr, kSeparator);
            cairo_fill(cr);
        }
        drawRowLabel(cr, row, highlighted ? Rgb{1, 1, 1} : kInk);
    }
}

bool writeMainMenus(const Output& out) {
    Canvas menu(kMenuWidth, kMenuHeight, out.scale);
    drawMainMenu(menu, false);
    Canvas mask(kMenuWidth, kMenuHeight, out.scale);
    drawMainMenu(mask, true);
    return writeKeyedPng(menu, out.path("menu_main.png"), kAccent) &&
           writeKeyedPng(mask, out.path("mainmenu_mask.png"), kAccent);
}

constexpr layout::SubmenuFrame kSubmenus[] = {ui::kLevelMenu.frame, ui::kEditMenu.frame,
                                              ui::kOptionsMenu.frame, ui::kThemesMenu.frame};

// Submenu background: the game crops each submenu's region from the top left, so the picture
// is one even surface as large as the largest.
bool writeMenuBack(const Output& out) {
    int width = 0, height = 0;
    for (const layout::SubmenuFrame& frame : kSubmenus) {
        width = std::max(width, frame.backWidth);
        height = std::max(height, frame.backHeight);
    }
    Canvas canvas(width, height, out.scale);
    cairo_t* cr = canvas.cr();
    verticalGradient(cr, 0, height, kPanelTop, rgb(240, 244, 249));
    cairo_paint(cr);
    return writeKeyedPng(canvas, out.path("menu_back.png"), kPanelTop);
}

// Highlight bar: the submenus' and the slot lists' regions from the top left. Its first column
// is the outline colour, since in the submenus the bar is laid over the outline's left edge.
bool writeMenuMask(const Output& out) {
    int width = layout::kListBarWidth, height = layout::kBoxLineHeight;
    for (const layout::SubmenuFrame& frame : kSubmenus) {
        width = std::max(width, frame.highlightWidth);
        height = std::max(height, frame.highlightHeight);
    }
    Canvas canvas(width, height, out.scale);
    cairo_t* cr = canvas.cr();
    setColor(cr, kHighlight);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, 0, 1, height);
    setColor(cr, kAccent);
    cairo_fill(cr);
    cairo_rectangle(cr, 1, 0, 2, height);
    setColor(cr, kAccentFill, 0.85);
    cairo_fill(cr);
    return writeKeyedPng(canvas, out.path("menu_mask.png"), kHighlight);
}

bool writeMenuLine(const Output& out) {
    Canvas canvas(layout::kMenuLineWidth, 1, out.scale);
    setColor(canvas.cr(), kSeparator);
    cairo_paint(canvas.cr());
    return writeKeyedPng(canvas, out.path("menu_line.png"), kSeparator);
}

bool writeTick(const Output& out) {
    Canvas canvas(layout::kTickWidth, layout::kTickHeight, out.scale);
    cairo_t* cr = canvas.cr();
    cairo_move_to(cr, 0.7, 2.6);
    cairo_line_to(cr, 2.3, 4.1);
    cairo_line_to(cr, 5.3, 0.8);
    setColor(cr, kAccentFill);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    return writeAlphaPng(canvas, out.path("check.png"));
}

// Three short bars before the word, so the button reads as a menu at a glance.
void drawMenuButton(Canvas& canvas, bool open) {
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 0.5, 0.5, canvas.width() - 1, canvas.height() - 1, 5);
    if (open) setColor(cr, kAccentFill);
    else verticalGradient(cr, 0, canvas.height(), kKeyTop, kKeyBottom);
    cairo_fill_preserve(cr);
    setColor(cr, open ? rgb(24, 54, 92) : rgb(20, 24, 32));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const Rgb ink = open ? Rgb{1, 1, 1} : kInk;
    setColor(cr, ink);
    for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 7, 6.5 + 3 * i, 7, 1.4);
    cairo_fill(cr);
    showText(cr, kLabel, 18, 13.5, "Menu");
}

bool writeMenuButtons(const Output& out) {
    Canvas up(layout::kMenuButtonWidth, layout::kMenuButtonHeight, out.scale);
    drawMenuButton(up, false);
    Canvas down(layout::kMenuButtonWidth, layout::kMenuButtonHeight, out.scale);
    drawMenuButton(down, true);
    return writeKeyedPng(up, out.path("menu_up.png"), kTrayMatte) &&
           writeKeyedPng(down, out.path("menu_down.png"), kTrayMatte);
}

}  // namespace

bool writeMenus(const Output& out) {
    return writeMainMenus(out) && writeMenuBack(out) && writeMenuMask(out) && writeMenuLine(out) &&
           writeTick(out) && writeMenuButtons(out);
}

}  // namespace artgen
