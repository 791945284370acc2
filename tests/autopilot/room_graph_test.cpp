// The room graph's links are ways the car can really drive: every straight
// link, driven on the real frame loop (headless, on the virtual clock) from
// its first node to its second at two frame rates, reaches the second node
// without touching a trigger cube. And the graph leads from the floor, the
// podium and the pit back to every route that can be taken up again.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "collision/collision.h"
#include "gameplay/car_motion.h"
#include "missions/missions.h"
#include "tests/support/game_harness.h"
#include "tests/world/route_driver.h"
#include "tests/world/world_data.h"
#include "tools/autopilot/room_graph.h"
#include "tools/autopilot/route_follower.h"
#include "tools/autopilot/route_rejoin.h"

namespace {

// The car placed on the link facing along it, its rear axle's midpoint on
// `node`: the swath the link keeps clear is where its body goes. (How the car
// turns onto a link depends on where it comes from; a turn that goes wrong is
// the autopilot's recoveries' business.)
routes::Placement placementAt(const roomgraph::Node& node, const roomgraph::Node& towards) {
    const double heading = std::atan2(towards.x - node.x, -(towards.z - node.z)) * 180.0 / tuning::pi;
    const double t = heading * tuning::pi / 180.0;
    const double right = tuning::wheelRight / 2;
    return {node.x - right * std::cos(t), node.z - right * std::sin(t), heading < 0 ? heading + 360 : heading,
            node.level};
}

struct LinkDrive {
    bool reached = false;
    bool cubeTouched = false;
    std::string where;
};

LinkDrive driveLink(GameHarness& game, const roomgraph::Graph& graph, const roomgraph::Link& link) {
    const roomgraph::Node& from = graph.nodes[link.from];
    const roomgraph::Node& to = graph.nodes[link.to];
    const routes::Placement start = placementAt(from, to);
    placeCar(start);
    for (int i = 0; i < 3; ++i) game.frame();
    placeCar(start);
    routes::Route route{"link", 0, routes::Goal::Reached, start, {{to.x, to.z, link.speed, link.radius}}};
    RouteFollower follower = followRoute(route);
    const double frameTime = 1.0 / game.backend.frameRate();
    const double limit = game.now() + 25;
    LinkDrive out;
    CarState& car = game.car();
    while (game.now() < limit) {
        const PilotKeys keys = steer(follower, car, game.now());
        for (int key : pilotKeyCodes)
            if (holdsKey(keys, key)) game.hold(key, game.now(), game.now() + frameTime);
        game.frame();
        for (int i = 0; i < missionTargetCount; ++i)
            if (missionTable().targets[i].inside && !roomgraph::harmlessCube(i)) out.cubeTouched = true;
        const AxlePoint front = frontAxleMidpoint();
        if (std::hypot(front.x - to.x, front.z - to.z) < link.radius) {
            out.reached = true;
            break;
        }
    }
    // Stop before the next link's placement.
    car.speed = 0;
    out.where = describeCar(car, follower);
    return out;
}

class RoomGraphLinks : public testing::TestWithParam<double> {};

TEST_P(RoomGraphLinks, AreDrivable) {
    ASSERT_FALSE(worldDataFolder().empty()) << "the generator failed";
    GameHarness game(GetParam());
    loadCollisionSet(collisionSet(), worldDataFolder());
    buildMissionTable();
    testing::internal::CaptureStdout();
    game.start(worldDataFolder());
    testing::internal::GetCapturedStdout();
    while (game.state().timing.calibrating) game.frame();
    // No paw strikes while the links are driven: the paw would put the car elsewhere.
    const roomgraph::Graph graph = roomgraph::buildGraph();
    int straight = 0;
    for (const roomgraph::Link& link : graph.links) {
        if (link.routeLeg) continue;
        ++straight;
        const double length = std::hypot(graph.nodes[link.to].x - graph.nodes[link.from].x,
                                         graph.nodes[link.to].z - graph.nodes[link.from].z);
        // A link shorter than the car: the car standing on it reaches its end.
        if (length < tuning::wheelForward + link.radius) continue;
        game.state().paw.phaseStart = game.now();
        const LinkDrive drive = driveLink(game, graph, link);
        const roomgraph::Node& from = graph.nodes[link.from];
        const roomgraph::Node& to = graph.nodes[link.to];
        EXPECT_TRUE(drive.reached && !drive.cubeTouched)
            << "link from (" << from.x << ", " << from.z << ") to (" << to.x << ", " << to.z << ") on level "
            << from.level << (drive.cubeTouched ? ": touched a trigger cube; " : ": not reached; ") << drive.where;
    }
    std::cout << straight << " straight links driven at " << GetParam() << " fps" << std::endl;
    EXPECT_GT(straight, 50);
}

INSTANTIATE_TEST_SUITE_P(Autopilot, RoomGraphLinks, testing::Values(15.0, 41.3),
                         [](const testing::TestParamInfo<double>& info) {
                             return "at_" + std::to_string(static_cast<int>(info.param)) + "fps";
                         });

// From a spread of places on the floor, the podium and the pit the graph
// finds a way to every route's place of taking up again (but the one behind
// the television, which no way leads to).
TEST(RoomGraph, LeadsBackToEveryRoute) {
    ASSERT_FALSE(worldDataFolder().empty()) << "the generator failed";
    resetGameGlobals();
    loadCollisionSet(collisionSet(), worldDataFolder());
    buildMissionTable();
    const roomgraph::Graph graph = roomgraph::buildGraph();
    struct Place {
        double x, z, level;
    };
    const Place places[] = {{2, -8, 10}, {-6, -40, 10}, {165, -100, 0}, {50, -180.6, 0}, {78.5, -96, -22}};
    for (size_t r = 0; r < routes::table.size(); ++r) {
        const Rejoin rejoin = rejoinFor(graph, r);
        if (std::string(routes::table[r].name) == "the heart behind the television") {
            EXPECT_FALSE(rejoin.possible);
            continue;
        }
        ASSERT_TRUE(rejoin.possible) << routes::table[r].name;
        for (const Place& p : places) {
            const roomgraph::Way way =
                roomgraph::shortestWay(graph, p.x, p.z, p.level, rejoin.x, rejoin.z, rejoin.level);
            EXPECT_TRUE(way.found) << "no way from (" << p.x << ", " << p.z << ") on level " << p.level << " to \""
                                   << routes::table[r].name << "\" at (" << rejoin.x << ", " << rejoin.z << ") level "
                                   << rejoin.level;
        }
    }
}

}  // namespace
