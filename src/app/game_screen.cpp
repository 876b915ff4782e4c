// One frame of the running game: the game screen that draws everything and takes the input.
#include "app/game_app.h"

namespace app {

// In this order each running frame sets up a new game when `game.gameReady` is 0, draws the
// screen from the game state, advances the game clock while no dialog is shown, and takes at
// most one action from the input. The game screen does all of it; until it is wired in here a
// running frame leaves the back buffer as the loading frame left it.
void GameApp::runGameScreen() {}

}  // namespace app
