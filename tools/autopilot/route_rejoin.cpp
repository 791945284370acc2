// Where each route is taken up again: see route_rejoin.h. Depends on the room
// graph, the car's tuning and the route table.
#include "tools/autopilot/route_rejoin.h"

#include <cmath>
#include <string_view>

#include "gameplay/game_state.h"

namespace {

struct Override {
    std::string_view route;
    std::string_view atRoute;  // the route whose waypoint is the place
    size_t waypoint;
    size_t resumeAt;
};

// Routes that start up high or behind a run-up.
constexpr Override overrides[] = {
    {"first number to the telephone", "first number to the telephone", 1, 2},
    // The note in the pit: from the foot of the pit's ramp.
    {"glass to the second number", "second number to the telephone", 1, 0},
    {"radio to the glasses", "radio to the glasses", 1, 2},
    {"letter E to the notebook", "letter E to the notebook", 2, 3},
    {"letter L to the notebook", "letter L to the notebook", 2, 3},
    {"letter P to the notebook", "letter P to the notebook", 1, 2},
    {"back from the heart to the book", "back from the heart to the book", 1, 2},
};

constexpr std::string_view unreachable = "the heart behind the television";

// The jump's run-up: from the pit's floor along the line through the
// route's turning point (70, -80) and onto the track; a car taken up there
// after a mishap starts 20 back on that line to come onto it straight.
constexpr std::string_view jump = "switch to the jump and through the television";
constexpr routes::Waypoint jumpLeadIn{61.7, -61.8, 300, 4};
constexpr routes::Waypoint jumpTurn{70, -80, 300, 5};
constexpr double pitLevel = -22;

size_t routeNamed(std::string_view name) {
    for (size_t r = 0; r < routes::table.size(); ++r)
        if (routes::table[r].name == name) return r;
    return routes::table.size();
}

// Moves the place on to waypoint `w` of the route (false: no such node).
bool moveTo(Rejoin& rejoin, const roomgraph::Graph& graph, size_t route, size_t w) {
    const size_t node = roomgraph::nodeOf(graph, route, w);
    if (node >= graph.nodes.size()) return false;
    rejoin.x = graph.nodes[node].x;
    rejoin.z = graph.nodes[node].z;
    rejoin.level = graph.nodes[node].level;
    rejoin.resumeAt = w + 1;
    return true;
}

Rejoin placeToTakeUp(const roomgraph::Graph& graph, size_t route) {
    Rejoin rejoin;
    const routes::Route& r = routes::table[route];
    if (r.name == unreachable) return rejoin;
    if (r.name == jump) {
        rejoin.possible = true;
        rejoin.x = jumpLeadIn.x;
        rejoin.z = jumpLeadIn.z;
        rejoin.level = pitLevel;
        rejoin.leadIn = {jumpTurn};
        rejoin.resumeAt = 1;
        return rejoin;
    }
    for (const Override& o : overrides) {
        if (r.name != o.route) continue;
        const size_t node = roomgraph::nodeOf(graph, routeNamed(o.atRoute), o.waypoint);
        if (node >= graph.nodes.size()) return rejoin;
        rejoin.possible = true;
        rejoin.x = graph.nodes[node].x;
        rejoin.z = graph.nodes[node].z;
        rejoin.level = graph.nodes[node].level;
        rejoin.resumeAt = o.resumeAt;
        return rejoin;
    }
    // The start placement names the rear left wheel; the front axle's midpoint
    // is a wheelbase ahead and half a track to the right.
    const double t = r.start.heading * tuning::pi / 180.0;
    const double forward = tuning::wheelForward, right = tuning::wheelRight / 2;
    rejoin.possible = true;
    rejoin.x = r.start.x + forward * std::sin(t) + right * std::cos(t);
    rejoin.z = r.start.z - forward * std::cos(t) + right * std::sin(t);
    rejoin.level = r.start.ground;
    rejoin.resumeAt = 0;
    // A route that starts where the task before it fired (on the lamp's mat,
    // by the book) is taken up at its first waypoint clear of that cube:
    // going back into it would set it off again.
    for (size_t w = 0; roomgraph::inForbiddenCube(rejoin.x, rejoin.z, rejoin.level) && w < r.waypoints.size(); ++w)
        if (!moveTo(rejoin, graph, route, w)) break;
    return rejoin;
}

}  // namespace

Rejoin rejoinFor(const roomgraph::Graph& graph, size_t route) {
    Rejoin rejoin = placeToTakeUp(graph, route);
    // A route that begins by backing away from where the task before it
    // ended is taken up where the backing up ends: a car coming along the
    // room's ways is not standing where that task left it.
    const auto& waypoints = routes::table[route].waypoints;
    while (rejoin.possible && rejoin.resumeAt < waypoints.size() && waypoints[rejoin.resumeAt].speed < 0)
        if (!moveTo(rejoin, graph, route, rejoin.resumeAt)) break;
    return rejoin;
}
