// SPDX-License-Identifier: MIT
// The menu's commands: every tap range of the open menu, and every row and entry reached both
// by keys and by taps, judged by what the command leaves behind.
#include <cstring>
#include <string>

#include "app/app_state.h"
#include "engine/sudoku.h"
#include "play/dialog_list.h"
#include "screen_fixture.h"
#include "ui/menu.h"
#include "ui/theme.h"
#include "ui/view_step.h"

namespace {

using platform::kKeyApp1;
using platform::kKeyDown;
using platform::kKeySelect;

// The game screen of a fresh game with one wrong digit on the board (so that Hints shows), kept
// aside so that every case of a table starts from the same state.
class MenuCommandTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        startGame();
        placeWrongDigit();
        savedGame = game();
        savedView = view();
    }

    void placeWrongDigit() {
        for (int cell = 0; cell < play::kCellCount; ++cell) {
            if (game().editable[cell] != 1 || cell == 4 * 9 + 4) continue;
            game().engine.board[cell] = static_cast<char>('1' + game().engine.solution[cell] % 9);
            return;
        }
    }

    void restore() {
        game() = savedGame;
        view() = savedView;
        gameApp().screen.requests = {};
    }

    // What a command left behind, by name: the entry's text, or the dialog it opened.
    // themeChosen is the theme it asked for (or switched to), -1 for none.
    std::string effect(int themeChosen) {
        const play::GameState& now = game();
        const play::GameState& was = savedGame;
        const ui::ViewState& shown = view();
        if (now.gameReady == 0)
            return now.ownPuzzle == 1 ? "Create!Own" : play::levelNames[now.level];
        if (shown.undoFlash == 6) return "Undo";
        if (shown.redoFlash == 6) return "Redo";
        if (now.pencilMode != was.pencilMode) return "Mark";
        if (shown.wrongFlash == 80) return "Hints";
        if (now.soundOn != was.soundOn) return "Sound!effects";
        if (now.assists.sameDigits != was.assists.sameDigits) return "Same!digits";
        if (now.assists.conflicts != was.assists.conflicts) return "Conflicts";
        if (themeChosen >= 0) return ui::themeTable[themeChosen].name;
        switch (game().shared.DialogId) {
        case play::kConfirmSolve: return "Solve";
        case play::kStatisticsDialog: return "Statistics";
        case play::kAutoMarksNotice: return now.autoMarks != was.autoMarks ? "Auto!marks" : "?";
        case play::kSaveList: return "save list";
        case play::kLoadList: return "load list";
        case play::kHelpBox: return "help";
        case play::kAboutBox: return "about";
        case play::kConfirmQuit: return "quit";
        case play::kNoDialog: return "";
        default: return "dialog " + std::to_string(game().shared.DialogId);
        }
    }

    play::GameState savedGame;
    ui::ViewState savedView;
};

// Main-column cases start at row 3 with no submenu; submenu cases with that submenu open on
// its row and entry 2 highlighted. kAny: a field the case does not judge.
constexpr int kAny = -99;
struct TapCase {
    int openSubmenu, x, y;
    const char* effect;
    int menuOpen, openSubmenuAfter, menuItemAfter, submenuItemAfter;
};

constexpr TapCase kTapCases[] = {
    // Main column, x 10 to 79: rows with a submenu open it on entry 1.
    {0, 10, 155, "", 1, 1, 1, 1},
    {0, 79, 169, "", 1, 1, 1, 1},
    {0, 20, 197, "", 1, 4, 4, 1},
    {0, 20, 209, "", 1, 4, 4, 1},
    {0, 20, 210, "", 1, 5, 5, 1},
    {0, 20, 223, "", 1, 5, 5, 1},
    {0, 20, 224, "", 1, 6, 6, 1},
    {0, 20, 237, "", 1, 6, 6, 1},
    // The other rows are carried out, the menu staying open under their dialogs.
    {0, 20, 170, "save list", 1, 2, 2, 0},
    {0, 20, 183, "save list", 1, 2, 2, 0},
    {0, 20, 184, "load list", 1, 3, 3, 0},
    {0, 20, 196, "load list", 1, 3, 3, 0},
    {0, 20, 238, "help", 1, 7, 7, 0},
    {0, 20, 250, "help", 1, 7, 7, 0},
    {0, 20, 251, "about", 1, 8, 8, 0},
    {0, 20, 264, "about", 1, 8, 8, 0},
    {0, 20, 265, "", 1, 9, 9, 0},
    {0, 79, 278, "", 1, 9, 9, 0},
    {0, 10, 282, "quit", 1, 10, 10, 0},
    {0, 49, 294, "quit", 1, 10, 10, 0},
    // Beside "Exit", and the menu button itself, nothing more happens.
    {0, 50, 282, "", 1, 0, 3, 0},
    {0, 79, 294, "", 1, 0, 3, 0},
    {0, 9, 295, "", 1, 0, 3, 0},
    {0, 58, 314, "", 1, 0, 3, 0},
    // The rest of the column closes the menu and forgets the row.
    {0, 20, 154, "", 0, 0, 0, 0},
    {0, 20, 279, "", 0, 0, 0, 0},
    {0, 20, 281, "", 0, 0, 0, 0},
    {0, 59, 295, "", 0, 0, 0, 0},
    {0, 79, 314, "", 0, 0, 0, 0},
    {0, 20, 315, "", 0, 0, 0, 0},
    // Outside the column with no submenu open: the menu closes and keeps its row.
    {0, 9, 200, "", 0, 0, 3, 0},
    {0, 100, 200, "", 0, 0, 3, 0},

    // A submenu row closes its own open submenu only, and opens another one.
    {1, 20, 160, "", 1, 0, 1, 0},
    {1, 20, 200, "", 1, 4, 4, 1},
    {4, 20, 200, "", 1, 0, 4, 0},
    {5, 20, 215, "", 1, 0, 5, 0},
    {6, 20, 230, "", 1, 0, 6, 0},
    {6, 20, 160, "", 1, 1, 1, 1},
    // Levels: (y - 134) / 15 truncating toward zero, at most 4; 211 and 212 do nothing.
    {1, 81, 131, "Easy", 0, 0, 1, kAny},
    {1, 159, 148, "Easy", 0, 0, 1, kAny},
    {1, 81, 149, "Normal", 0, 0, 1, kAny},
    {1, 81, 163, "Normal", 0, 0, 1, kAny},
    {1, 81, 164, "Hard", 0, 0, 1, kAny},
    {1, 81, 178, "Hard", 0, 0, 1, kAny},
    {1, 81, 179, "Extreme", 0, 0, 1, kAny},
    {1, 81, 193, "Extreme", 0, 0, 1, kAny},
    {1, 81, 194, "Impossible", 0, 0, 1, kAny},
    {1, 159, 210, "Impossible", 0, 0, 1, kAny},
    {1, 81, 211, "", 1, 1, 1, 2},
    {1, 159, 212, "", 1, 1, 1, 2},
    {1, 81, 213, "Create!Own", 0, 0, 1, 0},
    {1, 159, 230, "Create!Own", 0, 0, 1, 0},
    {1, 81, 231, "", 0, 0, 1, 0},
    {1, 160, 150, "", 0, 0, 1, 0},
    {1, 81, 130, "", 0, 0, 1, 0},
    // Edit: 15 pixels an entry from 151; 241 to 247 only close the menu.
    {4, 81, 151, "Undo", 0, 0, 4, 0},
    {4, 159, 165, "Undo", 0, 0, 4, 0},
    {4, 81, 166, "Redo", 0, 0, 4, 0},
    {4, 81, 180, "Redo", 0, 0, 4, 0},
    {4, 81, 181, "Mark", 0, 0, 4, 0},
    {4, 81, 195, "Mark", 0, 0, 4, 0},
    {4, 81, 196, "Hints", 0, 0, 4, 0},
    {4, 81, 210, "Hints", 0, 0, 4, 0},
    {4, 81, 211, "Solve", 0, 0, 4, 0},
    {4, 81, 225, "Solve", 0, 0, 4, 0},
    {4, 81, 226, "Statistics", 0, 0, 4, 0},
    {4, 159, 240, "Statistics", 0, 0, 4, 0},
    {4, 81, 241, "", 0, 0, 4, 0},
    {4, 159, 247, "", 0, 0, 4, 0},
    {4, 81, 248, "", 0, 0, 4, 0},
    {4, 160, 200, "", 0, 0, 4, 0},
    {4, 81, 150, "", 0, 0, 4, 0},
    // Options: the wider panel, x up to 169; 15 pixels an entry from 219 down to 267.
    {5, 81, 201, "Auto!marks", 0, 0, 5, 0},
    {5, 169, 218, "Auto!marks", 0, 0, 5, 0},
    {5, 81, 219, "Sound!effects", 0, 0, 5, 0},
    {5, 169, 233, "Sound!effects", 0, 0, 5, 0},
    {5, 81, 234, "Same!digits", 0, 0, 5, 0},
    {5, 169, 248, "Same!digits", 0, 0, 5, 0},
    {5, 81, 249, "Conflicts", 0, 0, 5, 0},
    {5, 169, 267, "Conflicts", 0, 0, 5, 0},
    {5, 170, 210, "", 0, 0, 5, 0},
    {5, 81, 268, "", 0, 0, 5, 0},
    {5, 81, 200, "", 0, 0, 5, 0},
    // Themes: (y - 153) / 15 + 1 truncating toward zero, at most 9.
    {6, 81, 151, "Gray", 0, 0, 6, 0},
    {6, 81, 167, "Gray", 0, 0, 6, 0},
    {6, 81, 168, "Colorful", 0, 0, 6, 0},
    {6, 81, 272, "Christmas", 0, 0, 6, 0},
    {6, 81, 273, "Metal", 0, 0, 6, 0},
    {6, 159, 290, "Metal", 0, 0, 6, 0},
    {6, 81, 291, "", 0, 0, 6, 0},
    {6, 160, 200, "", 0, 0, 6, 0},
    {6, 81, 150, "", 0, 0, 6, 0},
};

TEST_F(MenuCommandTest, EveryTapRangeOfTheOpenMenu) {
    for (const TapCase& c : kTapCases) {
        SCOPED_TRACE("submenu " + std::to_string(c.openSubmenu) + " tap " + std::to_string(c.x) +
                     ", " + std::to_string(c.y));
        restore();
        ui::ViewState& view = this->view();
        view.menuOpen = 1;
        view.openSubmenu = c.openSubmenu;
        view.menuItem = c.openSubmenu == 0 ? 3 : c.openSubmenu;
        view.submenuItem = c.openSubmenu == 0 ? 0 : 2;
        ui::handleMenuTap(gameApp().screen, c.x, c.y);
        ui::takeReports(view, game());
        EXPECT_EQ(effect(gameApp().screen.requests.applyTheme), c.effect);
        EXPECT_EQ(int{view.menuOpen}, c.menuOpen);
        EXPECT_EQ(view.openSubmenu, c.openSubmenuAfter);
        EXPECT_EQ(view.menuItem, c.menuItemAfter);
        if (c.submenuItemAfter != kAny) {
            EXPECT_EQ(view.submenuItem, c.submenuItemAfter);
        }
    }
}

// Every command of the menu, as a row and (for the four submenus) an entry, with a tap point
// for each. Keys: application key 1, Down to the row, Select, Down to the entry, Select.
// Taps: the menu button, the row, the entry.
struct CommandCase {
    int row, entry;
    int rowX, rowY, entryX, entryY;
    const char* effect;
    int menuOpen;  // after the command
};

constexpr CommandCase kCommands[] = {
    {1, 1, 20, 160, 100, 140, "Easy", 0},        {1, 2, 20, 160, 100, 155, "Normal", 0},
    {1, 3, 20, 160, 100, 170, "Hard", 0},        {1, 4, 20, 160, 100, 185, "Extreme", 0},
    {1, 5, 20, 160, 100, 200, "Impossible", 0},  {1, 6, 20, 160, 100, 220, "Create!Own", 0},
    {2, 0, 20, 175, 0, 0, "save list", 1},       {3, 0, 20, 190, 0, 0, "load list", 1},
    {4, 1, 20, 200, 100, 158, "Undo", 0},        {4, 2, 20, 200, 100, 173, "Redo", 0},
    {4, 3, 20, 200, 100, 188, "Mark", 0},        {4, 4, 20, 200, 100, 203, "Hints", 0},
    {4, 5, 20, 200, 100, 218, "Solve", 0},       {4, 6, 20, 200, 100, 233, "Statistics", 0},
    {5, 1, 20, 215, 100, 210, "Auto!marks", 0},  {5, 2, 20, 215, 100, 228, "Sound!effects", 0},
    {5, 3, 20, 215, 100, 240, "Same!digits", 0}, {5, 4, 20, 215, 100, 255, "Conflicts", 0},
    {6, 1, 20, 230, 100, 158, "Gray", 0},        {6, 3, 20, 230, 100, 188, "Blue", 0},
    {6, 8, 20, 230, 100, 263, "Christmas", 0},   {7, 0, 20, 245, 0, 0, "help", 1},
    {8, 0, 20, 258, 0, 0, "about", 1},           {9, 0, 20, 270, 0, 0, "", 1},
    {10, 0, 20, 288, 0, 0, "quit", 1},
};

TEST_F(MenuCommandTest, EveryCommandIsReachedByKeysAndByTaps) {
    const int savedTheme = savedGame.shared.themeIndex;
    auto themeSwitchedTo = [&] {
        return game().shared.themeIndex != savedTheme ? game().shared.themeIndex : -1;
    };
    for (const CommandCase& c : kCommands) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " entry " + std::to_string(c.entry));
        restore();
        key(kKeyApp1);
        for (int row = 1; row < c.row; ++row) key(kKeyDown);
        key(kKeySelect);
        if (c.entry > 0) {
            for (int entry = 1; entry < c.entry; ++entry) key(kKeyDown);
            key(kKeySelect);
        }
        EXPECT_EQ(effect(themeSwitchedTo()), c.effect) << "by keys";
        EXPECT_EQ(int{view().menuOpen}, c.menuOpen) << "by keys";

        restore();
        tap(30, 300);
        tap(c.rowX, c.rowY);
        if (c.entry > 0) tap(c.entryX, c.entryY);
        EXPECT_EQ(effect(themeSwitchedTo()), c.effect) << "by taps";
        EXPECT_EQ(int{view().menuOpen}, c.menuOpen) << "by taps";
    }
}

}  // namespace
