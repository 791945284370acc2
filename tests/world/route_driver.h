// Drives one route of the world's route table on its own, for the route
// proofs: the car is placed at the route's start (the game's records set to
// what the earlier routes would have done), then the autopilot's keys drive
// the real game loop through the headless harness until the route's goal.
//
// Depends on the game harness, the collision set, the missions' records, the
// autopilot and the world part's route table.
#pragma once

#include <string>

#include "tests/support/game_harness.h"
#include "tools/datagen/world/routes.h"

struct RouteOutcome {
    bool done = false;
    double time = 0;     // game time when the goal was met (or the limit)
    std::string report;  // where the car got to, for failure messages
    double x = 0, z = 0, heading = 0, wheel = 0;
    int speed = 0;
};

// Loads the world's collision set and mission table and starts the harness
// in the world's data folder, its start-up lines swallowed.
void startInWorld(GameHarness& game, const std::string& folder);

// Puts the car at a placement, standing still: with a reset the game's own
// way, otherwise with every wheel on the ground found under it.
void placeCar(const routes::Placement& at);

// Drives a route from its start placement; the harness must have been started.
RouteOutcome driveRoute(GameHarness& game, size_t routeIndex);
