// SPDX-License-Identifier: MIT
// The state of the game in progress: the records the play operations change, the screen reads
// and the save files store. Plain data; every member starts at its construction value.
#pragma once

#include <cstdint>

#include "engine/sudoku.h"
#include "play/assist_settings.h"

namespace play {

// Cells are (x, y), x the screen column 0..8 from the left, y the screen row 0..8 from the top.
// Every 81-cell array is indexed x*9 + y (the grid column by column); the box of a cell is
// (x/3)*3 + y/3. A digit d is 0..8 for the digits 1..9. The grid itself (`board`, `solution`)
// is the game's engine's: game.engine.board and game.engine.solution.
constexpr int kCellCount = engine::kCellCount;
constexpr int kMarkCount = 729;                   // 81 cells x 9 digits: index (x*9 + y)*9 + d
constexpr int kLevelCount = engine::kLevelCount;  // Easy, Normal, Hard, Extreme, Impossible
// How many themes there are: ui::themeTable holds one record for each, and the build refuses
// any per-theme table of another size.
constexpr int kThemeCount = 9;
constexpr int kHistorySize = 162;  // room for 162 records, at most 160 recorded
constexpr int kHistoryLimit = 160;
constexpr int kRedoLimit = 80;  // redo acts only while fewer records are in force
constexpr int kNoticeSize = 128;
// The bits of GameState::unreadableFiles: 1 << slot for the game files (0 the game in
// progress, 1..10 the slots), and this one for the configuration.
constexpr uint16_t kConfigFileBit = 1u << 11;

using engine::levelNames;

// The index of cell (x, y) in every 81-cell array.
constexpr int cellIndex(int x, int y) { return x * 9 + y; }

// The undo and redo records. Records 0..count-1 are the digits placed so far, oldest first;
// those from count upward are kept after an undo so a redo can apply them again.
struct MoveHistory {
    struct Cell {
        int32_t x = 0;
        int32_t y = 0;
    };
    char digits[kHistorySize] = {};  // '1'..'9'; ' ' withdrawn by erasing; 0 never written
    Cell cells[kHistorySize] = {};
    int32_t count = 0;  // 0..160
};

// What the play operations did that the screen shows in its own way: the screen takes these
// after each step that may call them and clears them (ui::takeReports). Flags are 0 or 1.
struct PlayReports {
    uint8_t gameDealt = 0;             // a new game was set up: the screen starts afresh
    uint8_t entered[kCellCount] = {};  // [cell] a digit was entered there
    uint8_t entriesSettled = 0;        // a typed puzzle was accepted: its entries stand still
    int16_t wrongCell = -1;            // the first wrong digit Hints found, -1 for none
    uint8_t digitChoiceReset = 0;      // the cursor moved or its cell was erased
    uint8_t newGameRequested = 0;      // the next frame sets up a new game
    uint8_t menuClosed = 0;
    uint8_t highlightsReset = 0;  // a dialog closed: the menu's and the lists' lines forget
    uint8_t gameLoaded = 0;       // a saved game replaced the one in progress
};

// The statistics of one level: 188 bytes in the configuration file.
struct LevelStats {
    int32_t solvedCount = 0;
    int32_t totalSeconds = 0;
    int32_t bestSeconds[5] = {};  // ascending; 0 marks an empty place, only after filled ones
    char bestNames[5][32] = {};   // zero-terminated, at most 13 characters
};

// The values several screens share, held by the game (`game.shared`).
// `themeIndex` belongs to the themes but travels in the game-state file: play only stores
// and restores it (clamped to the themes on loading). Play never applies a theme; after loadGame
// returns 1 the application applies the theme `themeIndex` names.
struct SharedState {
    int16_t DialogId = 0;      // dialog shown over the game screen, 0 for none
    int16_t themeIndex = 8;    // "Metal"
    int32_t statsLevel = -1;   // level of the statistics dialog, -1 = the current game's
    int32_t newBestRank = -1;  // place 0..4 of the best time just recorded, -1 for none
    int16_t keyboardKey = 0;   // selected key 0..36 of the on-screen keyboard
    LevelStats levelStats[kLevelCount];
    int32_t clockTick = 0;              // clockMillis when elapsedSeconds last advanced
    char introText[256] = {};           // drawn during the intro fade
    char nameText[32] = {};             // the name typed in the best-time dialog
    int16_t nameLength = 0;             // at most 13
    char noticeText[kNoticeSize] = {};  // a file problem the player is told of in a box
    // Why the last puzzle brought in was refused, told under the invalid-puzzle text; empty
    // when that box is for a puzzle typed in.
    char importRefusal[kNoticeSize] = {};
    uint8_t noticePending = 0;  // 1 until the box with noticeText has been opened
};

// The game in progress. Flags are 0 or 1. The game-state file holds the fields gameFields
// (game_fields.h) lists.
struct GameState {
    uint32_t puzzleSeed = 0;  // the seed the engine generated the puzzle from
    int32_t level = 0;        // 0..4
    uint8_t gameReady = 0;    // 0 = the next frame sets up a new game
    uint8_t solutionShown = 0;
    uint8_t colHas[kCellCount] = {};    // [x*9 + d] digit d+1 stands in column x
    uint8_t rowHas[kCellCount] = {};    // [y*9 + d]
    uint8_t boxHas[kCellCount] = {};    // [b*9 + d]
    uint8_t marks[kMarkCount] = {};     // candidates, or the player's pencil marks
    uint8_t editable[kCellCount] = {};  // 1 where the player may fill the cell
    uint8_t ownGiven[kCellCount] = {};  // own puzzle: 1 where the player typed it
    int32_t cursorX = 4;
    int32_t cursorY = 4;
    uint8_t pencilMode = 0;
    uint8_t markHighlight[kMarkCount] = {};  // second mark layer, same index as marks
    uint8_t solved = 0;                      // a solved game is never saved
    int32_t elapsedSeconds = 0;
    PlayReports reports;
    uint8_t ownPuzzle = 0;
    MoveHistory history;
    uint8_t scoresOff = 0;    // the solution was revealed, nothing is recorded
    uint8_t manualMarks = 0;  // kept in the configuration file; the inverse of autoMarks
    uint8_t soundOn = 1;      // kept in the configuration file
    uint8_t autoMarks = 1;    // the option, applied at the next new game
    AssistSettings assists;   // kept in a file of their own
    // Save files that stood at their name but could not be read this session: never saved
    // over, so the player's own file survives (kConfigFileBit and the slot bits).
    uint16_t unreadableFiles = 0;

    engine::SudokuEngine engine;  // the game's own engine; its board and solution are stored
    SharedState shared;
};

}  // namespace play
