// The autopilot: plays the whole game through the route table of the world
// part, one route per task, from the start to the end screen. It looks at the
// game the way a player looks at the screen (where the car is, what the car
// carries, which rewards are marked, the close-up gauges, the paw coming down)
// and answers with the keys a player holds; it never writes the game's state.
//
// Each route ends when the game itself reports its goal: the task's flag,
// the letter or number carried, the reward's points. A route that has not
// reached its goal within its time limit makes the autopilot give up, so a
// world where a task cannot be done fails instead of passing by luck.
//
// Depends on the game core's state, the missions and the head-up display
// (read only), the route follower and the route table.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/autopilot/pilot_keys.h"
#include "tools/autopilot/route_follower.h"

// What the game showed at the start of the current route, to tell its goal.
struct RouteStartView {
    int lettersPlaced = 0;
    int heldNumber = 0;
    int score = 0;
};

// A route finished: its name, the clock when its goal was seen, the score
// and the car's place then.
struct RouteDone {
    std::string name;
    double time = 0;
    int score = 0;
    double x = 0, z = 0, heading = 0;
};

struct Autopilot {
    size_t route = 0;  // index into routes::table
    RouteFollower follower;
    RouteStartView atStart;
    double routeStart = 0;
    bool started = false;
    bool underway = false;  // the current route has begun (no more waiting before it)
    // A player taking their time: before route `waitBeforeRoute` the car
    // stands still until the game clock reads `waitUntilGameTime`.
    size_t waitBeforeRoute = static_cast<size_t>(-1);
    double waitUntilGameTime = 0;
    bool won = false;     // an end screen of a win shows
    bool gaveUp = false;  // a route's time limit passed
    std::string failure;
    std::vector<RouteDone> done;
};

// The keys for the next frame, from what the game shows now (the clock the
// game reads). Call once per frame, after the frame has been drawn.
PilotKeys decideKeys(Autopilot& pilot, double now);

// Whether the route's goal is met, judged by the game's own mission state.
bool routeGoalMet(const routes::Route& route, const RouteStartView& atStart);
RouteStartView viewAtRouteStart();
