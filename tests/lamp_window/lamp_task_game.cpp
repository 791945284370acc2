// The windowed game, started with the car put down on the floor a few units
// before the lamp's foot switch and facing it, by the game's own reset. The
// rest is the real game: the test drives into the switch with a real key.
#include <iostream>

#include "core/car_motion.h"
#include "core/game_loop.h"
#include "core/game_state.h"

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

int main() {
    startUp();
    // Facing -x, the front axle's midpoint at (-26, -52): ten units short of
    // the switch's trigger cube (x -40 .. -35).
    resetCar(-26.0f + 7.7232f, 0.0f, -52.0f + 2.1628f, 270.0f);
    while (runFrame()) {
    }
    shutDown();
    return 0;
}
