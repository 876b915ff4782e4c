// The save files at the two ends of a run: read at start, written at exit.
#include "app/game_app.h"

namespace app {

// At start: the configuration file "gameconfig.sav" (statistics, sound and marks flags), then
// the game in progress from "gamestate.sav", which when it loads also applies its theme and
// sets the intro text "Resuming Last Sudoku . . .". Without the files nothing changes and the
// first running frame creates a new game. Play's loadConfig and loadGame(0) go here.
void GameApp::readSaveFiles() {}

// At exit: "gameconfig.sav", then the game in progress into "gamestate.sav" (refused while the
// puzzle is solved). Play's saveConfig and saveGame(0) go here.
void GameApp::writeSaveFiles() {}

}  // namespace app
