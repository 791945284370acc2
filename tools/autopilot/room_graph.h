// A map of the room for getting from anywhere to anywhere: every waypoint of
// the route table is a node, at the height of the surface the route drives
// there; the routes' own legs link their waypoints in order (ramps, drops,
// turns in reverse), and short straight links join nodes on one level where
// the collision set shows flat ground and headroom under the whole width of
// the car and no trigger cube a passing car would set off. Links that the
// link proofs found the car cannot drive are left out by name below.
//
// The autopilot uses it to get back to a route after a mishap: the shortest
// way from a node it can reach straight from where the car is to the place
// where the route can be taken up again.
//
// Depends on the collision set, the mission table and the route table.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/datagen/world/routes.h"

namespace roomgraph {

struct Node {
    double x, z;   // where the front axle's midpoint aims
    double level;  // the surface there (the car's wheels stand 10 below it)
    size_t route;  // the route and waypoint it comes from
    size_t waypoint;
};

struct Link {
    size_t from, to;
    int speed;      // the speed to hold on the way (negative: backing up)
    double radius;  // how close to `to` counts as there
    bool routeLeg;  // a leg of a route (otherwise a straight link on one level)
};

struct Graph {
    std::vector<Node> nodes;
    std::vector<Link> links;
    std::vector<std::vector<size_t>> out;  // link indices leaving each node
};

// The speed of the straight links.
inline constexpr int linkSpeed = 250;
// The longest straight link.
inline constexpr double longestLink = 40;

// Builds the graph from the route table and the process-wide collision set
// and mission table (both must be loaded).
Graph buildGraph();

// The node of a route's waypoint.
size_t nodeOf(const Graph& graph, size_t route, size_t waypoint);

// The width a straight way must keep clear: the car's track and a little.
inline constexpr double swathWidth = 4.3256 + 1.6;

// Whether a car can go straight from (x, z) to (toX, toZ) on the surface at
// `level`: flat ground under a swath of `width`, headroom, no trigger cube.
bool clearStraight(double x, double z, double toX, double toZ, double level, double width = swathWidth);

// Trigger cubes a travelling car may cross: the telephone and the notebook
// take only what the car carries, which is the next thing they want; the
// glasses' cube only lets the car push a glass, which is wanted too.
bool harmlessCube(int target);

// Whether the front axle's midpoint at (x, z) on `level` is inside a trigger
// cube (or a margin of the car's width around it) that a car on its way
// somewhere else must not set off: all but the telephone's, the notebook's
// and the glasses'.
bool inForbiddenCube(double x, double z, double level);

// The shortest way from a place on the surface at `level` to a place on the
// surface at `toLevel`: straight to the node `first`, then along `links`,
// then straight to the destination. `direct`: straight there, no node needed.
// Not found when no node is in straight reach of the car or none of them
// leads to one the destination is in straight reach of.
struct Way {
    std::vector<size_t> links;
    size_t first = 0;
    bool found = false;
    bool direct = false;
};
Way shortestWay(const Graph& graph, double x, double z, double level, double toX, double toZ, double toLevel);

}  // namespace roomgraph
