// The route proofs' steering controller. Depends on autopilot.h, the car
// motion and game loop of the core, the collision set and the missions' table.
#include "tests/world/autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "assets/scene_object.h"
#include "collision/collision.h"
#include "core/car_motion.h"
#include "core/game_loop.h"
#include "missions/missions.h"
#include "render/hud.h"

namespace {

struct RouteStart {
    int lettersPlaced = 0;
    int heldNumber = 0;
    int score = 0;
};

struct Point {
    double x, z;
};

double degreesOf(double radiansValue) { return radiansValue * 180.0 / tuning::pi; }

double wrap180(double a) {
    while (a > 180) a -= 360;
    while (a <= -180) a += 360;
    return a;
}

Point offsetOf(double heading, double forward, double right) {
    const double t = heading * tuning::pi / 180.0;
    const double s = std::sin(t), c = std::cos(t);
    return {forward * s + right * c, -forward * c + right * s};
}

Point frontMidpoint(const CarState& car) {
    const Point o = offsetOf(car.heading, tuning::wheelForward, tuning::wheelRight / 2);
    return {car.x + o.x, car.z + o.z};
}

Point rearMidpoint(const CarState& car) {
    const Point o = offsetOf(car.heading, 0, tuning::wheelRight / 2);
    return {car.x + o.x, car.z + o.z};
}

std::string describe(const CarState& car, size_t waypoint) {
    std::ostringstream s;
    const Point m = frontMidpoint(car);
    s << "car at (" << car.x << ", " << car.z << ") heading " << car.heading << " speed " << car.speed
      << " wheels " << car.wheelHeights[0] << "/" << car.wheelHeights[2] << ", front axle (" << m.x << ", " << m.z
      << "), next waypoint " << waypoint;
    return s.str();
}

}  // namespace

void placeCar(const routes::Placement& at) {
    CarState& car = gameState().car;
    car.speed = 0;
    if (at.reset) {
        resetCar(static_cast<float>(at.x), 0.0f, static_cast<float>(at.z), static_cast<float>(at.heading));
        return;
    }
    resetCar(static_cast<float>(at.x), 0.0f, static_cast<float>(at.z), static_cast<float>(at.heading));
    const ProbeOffsets o = probeOffsets(car.heading);
    const AxlePoint wheels[4] = {o.frontLeft, o.frontRight, o.rearLeft, o.rearRight};
    for (int k = 0; k < 4; ++k) {
        // The surface within a unit of the placement's ground.
        const SurfaceSearch s =
            searchSurfaces(collisionSet().meshes[collisionRegionFor(at.x + wheels[k].x, at.z + wheels[k].z)],
                           at.x + wheels[k].x, at.z + wheels[k].z, at.ground + 1.0);
        car.wheelHeights[k] = static_cast<float>((s.found ? s.below : at.ground) + tuning::probeOffset);
    }
    car.wheelHeights[0] = car.wheelHeights[1] = std::max(car.wheelHeights[0], car.wheelHeights[1]);
    car.wheelHeights[2] = car.wheelHeights[3] = std::max(car.wheelHeights[2], car.wheelHeights[3]);
    car.frontHistory = {car.wheelHeights[0], car.wheelHeights[0]};
    car.rearHistory = {car.wheelHeights[2], car.wheelHeights[2]};
    car.y = car.wheelHeights[2];
}

bool insideTarget(int index) {
    const MissionTarget& t = missionTable().targets[index];
    const CarState& car = gameState().car;
    const Point m = frontMidpoint(car);
    const double y = car.wheelHeights[FrontRight];
    return m.x > t.x && m.x < t.x + t.size && y > t.y && y < t.y + t.size && m.z > t.z && m.z < t.z + t.size;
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

// Keys for the two fixtures: the radio's dial goes to the station with the
// left key; the record is kept at its speed with the forward key.
bool fixtureKeys(GameHarness& game, double now, double frameTime) {
    const MissionState& state = missionState();
    if (state.radioMode) {
        if (state.dialPosition > -180) game.hold('A', now, now + frameTime);
        return true;
    }
    if (state.recordMode) {
        if (state.recordSpeed < 1.0) game.hold('W', now, now + frameTime);
        return true;
    }
    return false;
}

bool goalMet(const routes::Route& route, const RouteStart& at) {
    using routes::Goal;
    const MissionProgress& progress = missionProgress();
    const MissionState& state = missionState();
    const CarState& car = gameState().car;
    switch (route.goal) {
    case Goal::Reached: return missionTable().targets[route.target].inside;
    case Goal::LampOn: return progress.flags[LampLit];
    case Goal::PickLetter: return state.heldLetter == route.target;  // targets 1..4 are the letters H, E, L, P
    case Goal::PlaceLetter: return state.lettersPlaced > at.lettersPlaced;
    case Goal::PickNumber: return state.heldNumber == route.target - routes::target::number1 + 1;
    case Goal::Deliver: return at.heldNumber > 0 && state.delivered[at.heldNumber - 1];
    case Goal::TuneRadio: return progress.flags[RadioTuned];
    case Goal::PlayRecord: return progress.flags[RecordPlayed];
    case Goal::BreakGlass: return progress.flags[GlassBroken];
    case Goal::BreakCup: return progress.flags[CupBroken] && hud().score - at.score == 150;
    case Goal::TvOn: return progress.flags[TvOn];
    case Goal::JumpBoost: return car.boostLevel != 0 && state.boostStartTime != 0;
    case Goal::TvJump: return state.jumpArmed;
    case Goal::Heart: return progress.flags[JumpDone] && !state.jumpArmed;
    case Goal::Book: return progress.flags[BookToppled];
    }
    return false;
}

}  // namespace

RouteOutcome driveRoute(GameHarness& game, const routes::Route& route) {
    RouteOutcome out;
    CarState& car = game.car();
    const double frameTime = 1.0 / game.backend.frameRate();

    // Let the frame timing calibrate (its first twenty frames) with the car standing.
    applyBefore(route.before);
    placeCar(route.start);
    while (game.state().timing.calibrating) game.frame();
    placeCar(route.start);
    for (int i = 0; i < 3; ++i) game.frame();

    RouteStart at;
    at.lettersPlaced = missionState().lettersPlaced;
    at.heldNumber = missionState().heldNumber;
    at.score = hud().score;
    const double start = game.now();
    size_t next = 0;
    double backingUntil = -1;
    while (game.now() < start + route.timeLimit) {
        const routes::Waypoint& w = route.waypoints[next];
        const bool reverse = w.speed < 0;
        const Point front = frontMidpoint(car), rear = rearMidpoint(car);
        const Point from = reverse ? rear : front;
        const double dist = std::hypot(w.x - from.x, w.z - from.z);
        // Steer the front (or, backing up, the rear) towards the waypoint.
        const double wanted = degreesOf(std::atan2(w.x - from.x, -(w.z - from.z)));
        const double facing = reverse ? car.heading + 180 : car.heading;
        const double err = wrap180(wanted - facing);
        // A waypoint is reached when close, or when close and already behind the car.
        const bool passed = dist < 2.5 * w.radius && std::abs(err) > 100;
        if ((dist < w.radius || passed) && next + 1 < route.waypoints.size()) {
            ++next;
            continue;
        }
        const double now = game.now();
        // A target inside the car's turning circle: back up while turning, then try again.
        if (!reverse && backingUntil < now && std::abs(err) > 110 && dist < 14) backingUntil = now + 1.2;
        if (!reverse && backingUntil >= now && (std::abs(err) < 50 || dist > 16)) backingUntil = -1;
        if (!fixtureKeys(game, now, frameTime) && backingUntil >= now) {
            if (car.speed > -120) game.hold('S', now, now + frameTime);
            // Backing up, A raises the heading.
            if (car.speed < 0) game.hold(err > 0 ? 'A' : 'D', now, now + frameTime);
        } else if (!fixtureKeys(game, now, frameTime)) {
            // Steering only helps once the car rolls the way it is meant to go.
            const bool rollingRightWay = reverse ? car.speed < 0 : car.speed > 0;
            if (std::abs(err) > 1.5 && rollingRightWay) {
                const bool increase = err > 0;
                // Forward, D raises the heading; backing up, A does.
                game.hold(increase != reverse ? 'D' : 'A', now, now + frameTime);
            }
            // Slow down for sharp turns: below half the top speed the car turns
            // at its slow rate, so its circle shrinks with the speed.
            int target = w.speed;
            const double turn = std::abs(err);
            const int slow = turn > 90 && dist < 15 ? 80 : (turn > 60 ? 120 : (turn > 30 ? 160 : 100000));
            if (target > 0) target = std::min(target, slow);
            else target = std::max(target, -slow);
            if (!reverse) {
                if (car.speed < target - 10 || car.speed == 0) game.hold('W', now, now + frameTime);
                else if (car.speed > target + 40) game.hold(' ', now, now + frameTime);
            } else {
                if (car.speed > target + 10 || car.speed == 0) game.hold('S', now, now + frameTime);
                else if (car.speed < target - 40) game.hold(' ', now, now + frameTime);
            }
        }
        // ROUTE_TRACE=1 prints the car's state every frame, for working on a route.
        static const bool trace = std::getenv("ROUTE_TRACE") != nullptr;
        if (trace)
            std::cerr << game.now() - start << ": " << describe(car, next) << " latch " << frameLoop().contactSoundLatch
                      << " boost " << car.boostLevel << '\n';
        game.frame();
        if (goalMet(route, at)) {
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
    if (!out.done) out.report = "time limit; " + describe(car, next);
    return out;
}
