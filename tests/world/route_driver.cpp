// Route proofs' driver: placing the car and setting up a route's start, then
// the autopilot's keys. Depends on route_driver.h, the car motion, the
// collision set, the missions' records and the autopilot.
#include "tests/world/route_driver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "collision/collision.h"
#include "gameplay/car_motion.h"
#include "missions/missions.h"
#include "tests/support/car_placement.h"
#include "tools/autopilot/autopilot.h"

void startInWorld(GameHarness& game, const std::string& folder) {
    loadCollisionSet(collisionSet(), folder);
    buildMissionTable();
    testing::internal::CaptureStdout();
    game.start(folder);
    testing::internal::GetCapturedStdout();
}

void placeCar(const routes::Placement& at) {
    if (at.reset) {
        gameState().car.speed = 0;
        resetCar(static_cast<float>(at.x), 0.0f, static_cast<float>(at.z), static_cast<float>(at.heading));
        return;
    }
    // The surface within a unit of the placement's ground.
    placeCarOnGround(at.x, at.z, at.heading, at.ground + 1.0, at.ground);
}

namespace {

void applyBefore(const routes::Before& before) {
    MissionProgress& progress = missionProgress();
    for (int f : before.flags) progress.flags[f] = true;
    MissionState& state = missionState();
    state.heldLetter = before.heldLetter;
    state.lettersPlaced = before.lettersPlaced;
    state.heldNumber = before.heldNumber;
    for (int k : before.delivered) state.delivered[k - 1] = true;
    state.jumpArmed = before.jumpArmed;
}

void holdFor(GameHarness& game, const PilotKeys& keys, double from, double to) {
    for (int key : pilotKeyCodes)
        if (holdsKey(keys, key)) game.hold(key, from, to);
}

}  // namespace

RouteOutcome driveRoute(GameHarness& game, size_t routeIndex) {
    const routes::Route& route = routes::table[routeIndex];
    RouteOutcome out;
    CarState& car = game.car();
    const double frameTime = 1.0 / game.backend.frameRate();

    // Let the frame timing calibrate (its first twenty frames) with the car standing.
    applyBefore(route.before);
    placeCar(route.start);
    while (game.state().timing.calibrating) game.frame();
    placeCar(route.start);
    for (int i = 0; i < 3; ++i) game.frame();

    Autopilot pilot;
    pilot.route = routeIndex;
    pilot.recover = false;  // a route proof drives the route as it is, without second tries
    const double start = game.now();
    while (!pilot.gaveUp) {
        const double now = game.now();
        holdFor(game, decideKeys(pilot, now), now, now + frameTime);
        game.frame();
        if (pilot.route > routeIndex || routeGoalMet(route, pilot.atStart)) {
            out.done = true;
            out.time = game.now() - start;
            break;
        }
    }
    out.x = car.x;
    out.z = car.z;
    out.heading = car.heading;
    out.speed = car.speed;
    out.wheel = car.wheelHeights[FrontRight];
    if (!out.done) out.report = pilot.failure;
    return out;
}
