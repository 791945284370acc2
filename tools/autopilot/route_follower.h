// Steering along one route of the world's route table: the front axle's
// midpoint (or, backing up, the rear axle's) aims at the next waypoint and
// the car holds that waypoint's speed, by the keys a player would hold.
//
// Depends on the car state of the gameplay and the route table of the world part.
#pragma once

#include <cstddef>
#include <string>

#include "gameplay/game_state.h"
#include "tools/autopilot/pilot_keys.h"
#include "tools/datagen/world/routes.h"

struct RouteFollower {
    const routes::Route* route = nullptr;
    size_t next = 0;           // the waypoint aimed at
    double backingUntil = -1;  // backing up to turn towards a waypoint too close to reach forwards
};

RouteFollower followRoute(const routes::Route& route);

// The keys for this frame; `now` is the clock the game reads.
PilotKeys steer(RouteFollower& follower, const CarState& car, double now);

// Where the car is, for failure messages and traces.
std::string describeCar(const CarState& car, const RouteFollower& follower);
