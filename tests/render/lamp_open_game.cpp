// The windowed game with the lamp task's light already switched on: LIGHT0's
// cone opened to 180 degrees right after start-up, everything else the real
// start-up, frame loop and shutdown. The shadow screenshot needs the lamp to
// reach the floor beside the car, which the real task does only after a drive
// across the room.
#include "gameplay/game_state.h"
#include "tests/support/windowed_game.h"

int main() {
    return runWindowedGame([] { gameState().render.lampSpotCutoff = 180.0f; });
}
