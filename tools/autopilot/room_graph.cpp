// The room's map of drivable ways: see room_graph.h. Depends on the collision
// set (surface searches), the mission table (trigger cubes) and the route table.
#include "tools/autopilot/room_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "collision/collision.h"
#include "gameplay/game_state.h"
#include "missions/missions.h"

namespace roomgraph {
namespace {

constexpr double wheelBelowSurface = -tuning::probeOffset;
// Flat enough for a straight link, and room over the roof.
constexpr double flatTolerance = 0.6;
constexpr double headroom = 9.0;
// The surface search's reach above the current height while tracing a route:
// a ramp rises less than this between two samples.
constexpr double traceStep = 0.5;
constexpr double traceClimb = 1.2;
// Below the deep corner of the pit there is only the bedrock under the room.
constexpr double lowestLevel = -41;

// Routes whose legs are flights or teleports, not ways across the room.
bool flightRoute(const routes::Route& route) {
    return route.goal == routes::Goal::TvJump || route.goal == routes::Goal::Heart ||
           route.goal == routes::Goal::JumpBoost;
}

double surfaceUnder(double x, double z, double limit, double* above = nullptr) {
    const SurfaceSearch s = searchSurfaces(collisionSet().meshes[collisionRegionFor(x, z)], x, z, limit);
    if (above) *above = s.above;
    return s.found ? s.below : noSurfaceBelow;
}

}  // namespace

bool harmlessCube(int target) { return target == target::phone || target == target::laptop || target == target::glass; }

bool inForbiddenCube(double x, double z, double level) {
    const MissionTable& table = missionTable();
    const double wheel = level - wheelBelowSurface;
    constexpr double margin = 3.0;
    for (int i = 0; i < missionTargetCount; ++i) {
        if (harmlessCube(i)) continue;
        const MissionTarget& t = table.targets[i];
        if (x > t.x - margin && x < t.x + t.size + margin && z > t.z - margin && z < t.z + t.size + margin &&
            wheel > t.y - 2 && wheel < t.y + t.size + 2)
            return true;
    }
    return false;
}

namespace {

bool legCrossesCube(double x, double z, double toX, double toZ, double level, double toLevel) {
    const double length = std::hypot(toX - x, toZ - z);
    const int steps = std::max(1, static_cast<int>(length / traceStep));
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        if (inForbiddenCube(x + (toX - x) * t, z + (toZ - z) * t, level + (toLevel - level) * t)) return true;
    }
    return false;
}

// Follows a route's path from its start over its waypoints, keeping to the
// surface it climbs or drops onto, and notes the level at each waypoint.
std::vector<double> traceLevels(const routes::Route& route) {
    std::vector<double> levels;
    double level = route.start.ground;
    double x = route.start.x, z = route.start.z;
    for (const routes::Waypoint& w : route.waypoints) {
        const double length = std::hypot(w.x - x, w.z - z);
        const int steps = std::max(1, static_cast<int>(length / traceStep));
        for (int k = 1; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const double found = surfaceUnder(x + (w.x - x) * t, z + (w.z - z) * t, level + traceClimb);
            if (found != noSurfaceBelow && found > lowestLevel) level = found;
        }
        levels.push_back(level);
        x = w.x;
        z = w.z;
    }
    return levels;
}

void addLink(Graph& graph, const Link& link) {
    graph.out[link.from].push_back(graph.links.size());
    graph.links.push_back(link);
}

}  // namespace

bool clearStraight(double x, double z, double toX, double toZ, double level, double width) {
    const double halfWidth = width / 2;
    const double length = std::hypot(toX - x, toZ - z);
    if (length < 1e-6) return true;
    const double ux = (toX - x) / length, uz = (toZ - z) / length;
    const double rx = -uz, rz = ux;  // across the way
    // The car turns onto the way where it stands; from there its body follows the front axle.
    for (double along = 0; along <= length + 1.0; along += traceStep) {
        for (double across : {-halfWidth, 0.0, halfWidth}) {
            const double px = x + ux * along + rx * across, pz = z + uz * along + rz * across;
            double above = 0;
            const double found = surfaceUnder(px, pz, level + 1.0, &above);
            if (found == noSurfaceBelow || std::abs(found - level) > flatTolerance) return false;
            if (above < level + headroom) return false;
        }
        if (inForbiddenCube(x + ux * along, z + uz * along, level)) return false;
    }
    return true;
}

Graph buildGraph() {
    Graph graph;
    // Nodes: every waypoint, at the level its route reaches there.
    std::vector<size_t> firstNode(routes::table.size());
    for (size_t r = 0; r < routes::table.size(); ++r) {
        const routes::Route& route = routes::table[r];
        firstNode[r] = graph.nodes.size();
        const std::vector<double> levels = traceLevels(route);
        for (size_t w = 0; w < route.waypoints.size(); ++w)
            graph.nodes.push_back({route.waypoints[w].x, route.waypoints[w].z, levels[w], r, w});
    }
    graph.out.assign(graph.nodes.size(), {});

    // The routes' legs, and the step from one route's end to the next one's first waypoint.
    for (size_t r = 0; r < routes::table.size(); ++r) {
        const routes::Route& route = routes::table[r];
        if (flightRoute(route)) continue;
        for (size_t w = 0; w + 1 < route.waypoints.size(); ++w) {
            const Node& a = graph.nodes[firstNode[r] + w];
            const Node& b = graph.nodes[firstNode[r] + w + 1];
            if (legCrossesCube(a.x, a.z, b.x, b.z, a.level, b.level)) continue;
            const routes::Waypoint& target = route.waypoints[w + 1];
            addLink(graph, {firstNode[r] + w, firstNode[r] + w + 1, target.speed, target.radius, true});
        }
    }

    // Straight links on one level.
    for (size_t a = 0; a < graph.nodes.size(); ++a) {
        const Node& from = graph.nodes[a];
        if (flightRoute(routes::table[from.route])) continue;
        for (size_t b = 0; b < graph.nodes.size(); ++b) {
            const Node& to = graph.nodes[b];
            if (a == b || flightRoute(routes::table[to.route])) continue;
            if (std::abs(from.level - to.level) > flatTolerance) continue;
            const double d = std::hypot(to.x - from.x, to.z - from.z);
            if (d < 3 || d > longestLink) continue;
            if (!clearStraight(from.x, from.z, to.x, to.z, from.level)) continue;
            addLink(graph, {a, b, linkSpeed, 4, false});
        }
    }
    return graph;
}

size_t nodeOf(const Graph& graph, size_t route, size_t waypoint) {
    for (size_t n = 0; n < graph.nodes.size(); ++n)
        if (graph.nodes[n].route == route && graph.nodes[n].waypoint == waypoint) return n;
    return graph.nodes.size();
}

Way shortestWay(const Graph& graph, double x, double z, double level, double toX, double toZ, double toLevel) {
    Way way;
    if (std::abs(level - toLevel) <= 1.0 && std::hypot(toX - x, toZ - z) <= longestLink * 1.5 &&
        clearStraight(x, z, toX, toZ, level)) {
        way.found = true;
        way.direct = true;
        return way;
    }
    const size_t n = graph.nodes.size();
    auto linkCost = [&](const Link& link) {
        const Node& a = graph.nodes[link.from];
        const Node& b = graph.nodes[link.to];
        // Backing up is slower and sees less.
        return std::hypot(b.x - a.x, b.z - a.z) * (link.speed < 0 ? 2.0 : 1.0) + 2.0;
    };
    constexpr double unreached = std::numeric_limits<double>::infinity();
    std::vector<double> cost(n, unreached);
    std::vector<size_t> viaLink(n, graph.links.size());
    using Entry = std::pair<double, size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // Every node in straight reach of the car is a place to start from. A car
    // wedged beside something reaches none with its whole width; then a
    // narrow way out has to do (it turns as it leaves).
    for (double width : {swathWidth, 0.0}) {
        for (size_t k = 0; k < n; ++k) {
            const Node& node = graph.nodes[k];
            if (std::abs(node.level - level) > 1.0) continue;
            const double d = std::hypot(node.x - x, node.z - z);
            if (d > longestLink * 1.5 || !clearStraight(x, z, node.x, node.z, level, width)) continue;
            cost[k] = d;
            open.push({d, k});
        }
        if (!open.empty()) break;
    }
    while (!open.empty()) {
        const auto [d, node] = open.top();
        open.pop();
        if (d > cost[node]) continue;
        for (size_t l : graph.out[node]) {
            const Link& link = graph.links[l];
            const double through = d + linkCost(link);
            if (through < cost[link.to]) {
                cost[link.to] = through;
                viaLink[link.to] = l;
                open.push({through, link.to});
            }
        }
    }
    // The last node: one the destination is in straight reach of.
    double best = unreached;
    size_t last = n;
    for (size_t k = 0; k < n; ++k) {
        const Node& node = graph.nodes[k];
        if (cost[k] == unreached || std::abs(node.level - toLevel) > 1.0) continue;
        const double d = std::hypot(toX - node.x, toZ - node.z);
        if (d > longestLink * 1.5 || cost[k] + d >= best) continue;
        if (d > 1.0 && !clearStraight(node.x, node.z, toX, toZ, toLevel)) continue;
        best = cost[k] + d;
        last = k;
    }
    if (last == n) return way;
    way.found = true;
    size_t k = last;
    while (viaLink[k] != graph.links.size()) {
        way.links.push_back(viaLink[k]);
        k = graph.links[viaLink[k]].from;
    }
    std::reverse(way.links.begin(), way.links.end());
    way.first = k;
    return way;
}

}  // namespace roomgraph
