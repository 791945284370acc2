// A steering controller for the route proofs: it drives the real game loop
// (through the headless harness) along a route of the world's route table by
// holding the driving keys a player would hold, one frame at a time.
//
// Routes that build on earlier tasks (a letter carried, the television on)
// start with that state set in the game's own mission records.
//
// Depends on the game harness, the collision set, the missions' table and the
// world part's route table.
#pragma once

#include <string>

#include "tests/support/game_harness.h"
#include "tools/datagen/world/routes.h"

struct RouteOutcome {
    bool done = false;
    double time = 0;          // game time when the goal was met (or the limit)
    std::string report;       // where the car got to, for failure messages
    double x = 0, z = 0, heading = 0, wheel = 0;
    int speed = 0;
};

// Puts the car at a placement, standing still: with a reset the game's own
// way, otherwise with every wheel on the ground found under it.
void placeCar(const routes::Placement& at);

// True when the front axle's midpoint and the front-right wheel height lie
// strictly inside mission target `index`.
bool insideTarget(int index);

// Drives a route from its start placement; the harness must have been started.
RouteOutcome driveRoute(GameHarness& game, const routes::Route& route);
