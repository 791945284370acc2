// The windowed game, started with the car put down on the floor a few units
// before the lamp's foot switch and facing it, by the game's own reset. The
// rest is the real game: the test drives into the switch with a real key.
#include "gameplay/car_motion.h"
#include "tests/support/windowed_game.h"

int main() {
    return runWindowedGame([] {
        // Facing -x, the front axle's midpoint at (-26, -52): ten units short of
        // the switch's trigger cube (x -40 .. -35).
        resetCar(-26.0f + 7.7232f, 0.0f, -52.0f + 2.1628f, 270.0f);
    });
}
