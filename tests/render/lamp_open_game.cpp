// The windowed game with the lamp task's light already switched on: LIGHT0's
// cone opened to 180 degrees right after start-up, everything else the real
// start-up, frame loop and shutdown. The shadow screenshot needs the lamp to
// reach the floor beside the car, which the real task does only after a drive
// across the room.
#include <iostream>

#include "core/game_loop.h"
#include "core/game_state.h"
#include "render/renderer.h"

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
    setLampSpotCutoff(180.0f);
    while (runFrame()) {
    }
    shutDown();
    return 0;
}
