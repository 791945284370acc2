// Where a route can be taken up again after a mishap. Most routes start on
// the floor, the podium or in the pit: the car goes back to the route's start
// and drives it from there. A route that starts up high (the bookcase, the
// radio's bay, a book stack, the shoebox, the track) is taken up at its first
// waypoint back down on the ground; the drop into the pit for the second
// number from the foot of the pit's ramp; the jump is taken up in the pit, on
// the line of its run-up a little before it begins, so the car is straight
// when it reaches the track; the world behind the television cannot be reached
// again by driving.
//
// Depends on the room graph and the route table.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/autopilot/room_graph.h"

struct Rejoin {
    bool possible = false;
    double x = 0, z = 0, level = 0;        // where the front axle's midpoint goes
    size_t resumeAt = 0;                   // the route's waypoint driven to next
    std::vector<routes::Waypoint> leadIn;  // driven before it
};

Rejoin rejoinFor(const roomgraph::Graph& graph, size_t route);
