// The demo's entry point: the game's own start-up and loop (shell/main.cpp,
// compiled with ROOMDRIVE_DEMO, builds the globals before this runs) with the
// autopilot at the keys.
#include "shell/game_loop.h"
#include "tools/autopilot/demo.h"

// demo [SCREENSHOT_FOLDER]
int main(int argc, char** argv) {
    installDemoPilot(argc > 1 ? argv[1] : "demo-screenshots");
    return finishDemo(runGame());
}
