// See windowed_game.h. <iostream> first: its initialiser in this file must run
// before the loaders below print anything during static initialisation.
#include <iostream>

#include "gameplay/game_state.h"
#include "shell/game_loop.h"
#include "tests/support/windowed_game.h"

namespace {

struct BeforeEntry {
    BeforeEntry() {
        WindowSettings& window = gameState().window;
        window.fullscreen = false;
        window.bufferObjectsSupported = true;
        initialiseBeforeEntry();
    }
};

const BeforeEntry beforeEntry;

}  // namespace

int runWindowedGame(const std::function<void()>& afterStartUp) {
    startUp();
    afterStartUp();
    while (runFrame()) {}
    shutDown();
    return 0;
}
