// The autopilot: plays the whole game through the route table of the world
// part, one route per task, from the start to the end screen. It looks at the
// game the way a player looks at the screen (where the car is, what the car
// carries, which rewards are marked, the close-up gauges, the paw coming down)
// and answers with the keys a player holds; it never writes the game's state.
//
// Each route ends when the game itself reports its goal: the task's flag,
// the letter or number carried, the reward's points. A route that makes no
// progress (the car stuck against something, a waypoint missed, its time
// gone) or a mishap (the paw's strike, the car put somewhere else) is
// recovered from as a player would: back out and try the approach again,
// then find the way through the room back to where the route can be taken
// up. A few tries per task; after that the autopilot gives up, so a world
// where a task cannot be done fails instead of passing by luck.
//
// Depends on the gameplay state, the missions and the head-up display
// (read only), the route follower, the room graph and the route table.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "tools/autopilot/pilot_keys.h"
#include "tools/autopilot/room_graph.h"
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

// A recovery: what went wrong, where, and what the autopilot did about it.
struct Recovery {
    std::string route;
    std::string reason;
    std::string action;  // "back out", "way back" or "reset and way back"
    double time = 0;
    double x = 0, z = 0;
};

enum class PilotMode {
    Route,    // following the plan
    BackOut,  // backing away from whatever stopped the car
};

struct Autopilot {
    size_t route = 0;  // index into routes::table
    // What the car follows now: the route, or the way back to it and the
    // rest of the route. The follower points into it.
    routes::Route plan;
    RouteFollower follower;
    RouteStartView atStart;
    double routeStart = 0;    // when the route was begun
    double attemptStart = 0;  // when the current try was begun
    int tries = 0;            // recoveries on this route so far
    PilotMode mode = PilotMode::Route;
    double backOutUntil = 0;
    double backOutMoveTime = 1;
    double backOutFromX = 0, backOutFromZ = 0;
    bool travelAfterBackOut = false;
    bool resetDue = false;     // Z is to be tapped this frame
    bool resetTapped = false;  // Z was tapped: the car's jump to the start is no mishap
    // Progress on the way to the waypoint aimed at.
    double bestDistance = 1e9;
    size_t progressWaypoint = static_cast<size_t>(-1);
    double lastProgress = 0;
    bool havePlace = false;
    double lastX = 0, lastZ = 0;
    // The frame lengths lately seen, for judging what the frame rate allows.
    std::deque<double> frameTimes;
    // The cup: the fast hit, or the slow knock where the frame rate cannot
    // give the run-up its speed; and whether a planned fast hit came out slow.
    bool slowCup = false;
    bool cupKnockedSlowly = false;
    // Off for proving a route on its own: the first miss gives up.
    bool recover = true;
    std::shared_ptr<const roomgraph::Graph> graph;  // built at the first need
    std::vector<Recovery> recoveries;
    bool started = false;
    bool underway = false;  // the current route has begun (no more waiting before it)
    bool startChecked = false;
    bool remeasured =
        false;  // F8 was tapped before this route  // the car's place at the route's start has been looked at
    // A player taking their time: before route `waitBeforeRoute` the car
    // stands still until the game clock reads `waitUntilGameTime`.
    size_t waitBeforeRoute = static_cast<size_t>(-1);
    double waitUntilGameTime = 0;
    bool won = false;     // an end screen of a win shows
    bool gaveUp = false;  // a route could not be done in its tries
    std::string failure;
    std::vector<RouteDone> done;
};

// The keys for the next frame, from what the game shows now (the clock the
// game reads). Call once per frame, after the frame has been drawn.
PilotKeys decideKeys(Autopilot& pilot, double now);

// Recoveries a route gets before the autopilot gives up.
inline constexpr int triesPerRoute = 5;
// Seconds without getting closer to the waypoint aimed at that count as stuck.
inline constexpr double stallTime = 8;

// Whether the route's goal is met, judged by the game's own mission state.
// A slow knock of the cup counts when `slowCupAccepted`.
bool routeGoalMet(const routes::Route& route, const RouteStartView& atStart, bool slowCupAccepted = false);

// Whether the fast hit on the cup can be made: the run-up reaches the hit's
// speed before the cup at this calibrated frame factor and frame rate.
bool fastCupPossible(double frameFactor, double framesPerSecond);
RouteStartView viewAtRouteStart();
