// One frame of the running game: the game screen that draws everything and takes the input.
#include "app/game_app.h"
#include "platform/clock.h"
#include "play/operations.h"

namespace app {

// In this order: a new game when one is due (generation blocks this frame), the screen drawn
// from the game state, the game clock, then at most one action from the input. Drawing and
// input belong to the game screen's own code; until it is wired in, a running frame leaves
// the back buffer as the loading frame left it.
void GameApp::runGameScreen() {
    if (game.gameReady == 0)
        play::setUpNewGame(game, modules.audio, platform::tickCount(modules.clock));
    // Drawing goes here: background, board and bottom bar, menu, intro veil, dialog.
    play::tickGameClock(game, platform::clockMillis(modules.clock));
    // Input goes here, after the clock.
}

}  // namespace app
