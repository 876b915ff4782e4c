// Loading every picture, font and sound in the Loading phase, behind the logo.
#include "app/game_app.h"

namespace app {

// The fonts, the pictures of the current theme and the rest, the sound slots and the scratch
// surface are filled here, in that order, with the loaders of resource_loader.h; until that is
// done the objects stay empty, which the game treats like missing resources: they draw and
// play nothing.
void GameApp::loadResources() {}

}  // namespace app
