// Entry point of the three executables. Each is compiled from this file with
// its own two build choices (ROOMDRIVE_FULLSCREEN, ROOMDRIVE_BUFFER_OBJECTS).
// The demo is the windowed game compiled with ROOMDRIVE_DEMO: it takes its
// `main` from the demo (tools/autopilot/demo_main.cpp), where the autopilot
// holds the keys.
// <iostream> first: its initialiser in this file must run before the loaders
// below print anything during static initialisation.
#include <iostream>

#include "gameplay/game_state.h"
#include "shell/game_loop.h"

#ifndef ROOMDRIVE_DEMO
#define ROOMDRIVE_DEMO 0
#endif

#ifndef ROOMDRIVE_FULLSCREEN
#error "build with ROOMDRIVE_FULLSCREEN defined to 0 or 1"
#endif
#ifndef ROOMDRIVE_BUFFER_OBJECTS
#error "build with ROOMDRIVE_BUFFER_OBJECTS defined to 0 or 1"
#endif

constexpr BuildVariant kBuildVariant{ROOMDRIVE_FULLSCREEN != 0, ROOMDRIVE_BUFFER_OBJECTS != 0};

namespace {

// The globals the game builds before its entry point runs: collision set,
// mission table, head-up display, sound bank, then the car and camera with
// the car-side shadow casters. None of them needs the window.
struct BeforeEntry {
    BeforeEntry() {
        WindowSettings& window = gameState().window;
        window.fullscreen = kBuildVariant.fullscreen;
        window.bufferObjectsSupported = kBuildVariant.bufferObjectsSupported;
        initialiseBeforeEntry();
    }
};

const BeforeEntry beforeEntry;

}  // namespace

#if !ROOMDRIVE_DEMO
int main() { return runGame(); }
#endif
