// The one instance of the values the game screens share.
#include "play/game_state.h"

namespace play {

SharedState shared;

}  // namespace play
