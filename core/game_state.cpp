// The process-wide game state.
#include "core/game_state.h"

GameState& gameState() {
    static GameState instance;
    return instance;
}
