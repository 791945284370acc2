// Where each route is taken up again: see route_rejoin.h. Depends on the room
// graph, the car's tuning and the route table.
#include "tools/autopilot/route_rejoin.h"

#include <cmath>
#include <string_view>

#include "core/game_state.h"

namespace {

struct Override {
    std::string_view route;
    std::string_view atRoute;  // the route whose waypoint is the place
    size_t waypoint;
    size_t resumeAt;
};

// Routes that start up high or behind a run-up.
constexpr Override overrides[] = {
    {"first number to the telephone", "first number to the telephone", 0, 1},
    {"radio to the glasses", "radio to the glasses", 1, 2},
    {"letter E to the notebook", "letter E to the notebook", 2, 3},
    {"letter L to the notebook", "letter L to the notebook", 2, 3},
    {"letter P to the notebook", "letter P to the notebook", 1, 2},
    {"switch to the jump and through the television", "cup to the television switch", 2, 1},
    {"back from the heart to the book", "back from the heart to the book", 1, 2},
};

constexpr std::string_view unreachable = "the heart behind the television";

size_t routeNamed(std::string_view name) {
    for (size_t r = 0; r < routes::table.size(); ++r)
        if (routes::table[r].name == name) return r;
    return routes::table.size();
}

}  // namespace

Rejoin rejoinFor(const roomgraph::Graph& graph, size_t route) {
    Rejoin rejoin;
    const routes::Route& r = routes::table[route];
    if (r.name == unreachable) return rejoin;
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
    return rejoin;
}
