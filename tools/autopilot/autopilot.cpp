// The autopilot's plan: the routes in order, the close-ups, the paw, and the
// recoveries. Depends on autopilot.h, the game state, the missions, the HUD,
// the room graph and the rejoin table.
#include "tools/autopilot/autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "missions/missions.h"
#include "tools/autopilot/route_rejoin.h"

RouteStartView viewAtRouteStart() {
    RouteStartView view;
    view.lettersPlaced = missionState().lettersPlaced;
    view.heldNumber = missionState().heldNumber;
    view.score = hud().score;
    return view;
}

bool routeGoalMet(const routes::Route& route, const RouteStartView& at, bool slowCupAccepted) {
    using routes::Goal;
    const MissionProgress& progress = missionProgress();
    const MissionState& state = missionState();
    const CarState& car = gameState().car;
    switch (route.goal) {
    case Goal::Reached: return missionTable().targets[route.target].inside;
    case Goal::LampOn: return progress.flags[LampLit];
    case Goal::PickLetter: return state.heldLetter == route.target;  // targets 1..4 are the letters H, E, L, P
    case Goal::PlaceLetter: return state.lettersPlaced > at.lettersPlaced;
    case Goal::PickNumber: return state.heldNumber == route.target - target::number1 + 1;
    case Goal::Deliver: return at.heldNumber > 0 && state.delivered[at.heldNumber - 1];
    case Goal::TuneRadio: return progress.flags[RadioTuned];
    case Goal::PlayRecord: return progress.flags[RecordPlayed];
    case Goal::BreakGlass: return progress.flags[GlassBroken];
    // Only the fast, aimed hit scores 150.
    case Goal::BreakCup: return progress.flags[CupBroken] && (slowCupAccepted || hud().score - at.score == 150);
    case Goal::TvOn: return progress.flags[TvOn];
    case Goal::JumpBoost: return car.boostLevel != 0 && state.boostStartTime != 0;
    case Goal::TvJump: return state.jumpArmed;
    case Goal::Heart: return progress.flags[JumpDone] && !state.jumpArmed;
    case Goal::Book: return progress.flags[BookToppled];
    }
    return false;
}

// The run-up from the back wall gives about this much room to reach the hit's
// speed (from the 300 it rolls at when it turns into the straight).
namespace {
constexpr double cupRunUp = 45;
constexpr int cupRollIn = 300, cupHitSpeed = 960;
constexpr int slowKnockSpeed = 350;
constexpr int tableJumpRunIn = 600;
// Frames this much slower than the measured rate are worth measuring again.
constexpr double remeasureBelow = 0.75;
constexpr int jumpRunIns[] = {650, 500, 600, 450, 550};
// Below the deep corner of the pit there is only the rock under the room.
constexpr double lowestSurface = -41;
}  // namespace

bool fastCupPossible(double frameFactor, double framesPerSecond) {
    // Each input step adds 20 to the speed (50 forward, 30 friction); the car
    // rolls speed x 0.001 / factor per frame, and above 50 frames per second
    // several frames pass between two input steps.
    const double framesPerStep = std::max(1.0, framesPerSecond * tuning::inputStepInterval);
    double distance = 0;
    for (int v = cupRollIn; v < cupHitSpeed; v += 20)
        distance += v * tuning::speedToDistance / frameFactor * framesPerStep;
    return distance <= cupRunUp;
}

namespace {

// The frame rate lately seen (the median frame length of the last two seconds).
double recentFrameRate(const Autopilot& pilot) {
    if (pilot.frameTimes.size() < 2) return gameState().timing.targetFrameRate;
    std::vector<double> lengths;
    for (size_t k = 1; k < pilot.frameTimes.size(); ++k)
        lengths.push_back(pilot.frameTimes[k] - pilot.frameTimes[k - 1]);
    std::nth_element(lengths.begin(), lengths.begin() + lengths.size() / 2, lengths.end());
    const double median = lengths[lengths.size() / 2];
    return median > 0 ? 1.0 / median : gameState().timing.targetFrameRate;
}

void noteFrame(Autopilot& pilot, double now) {
    pilot.frameTimes.push_back(now);
    while (pilot.frameTimes.size() > 2 && pilot.frameTimes.front() < now - 2.0) pilot.frameTimes.pop_front();
}

void resetProgress(Autopilot& pilot, double now) {
    pilot.bestDistance = 1e9;
    pilot.progressWaypoint = static_cast<size_t>(-1);
    pilot.lastProgress = now;
}

void followPlan(Autopilot& pilot, const routes::Route& plan, double now) {
    pilot.plan = plan;
    pilot.follower = followRoute(pilot.plan);
    pilot.attemptStart = now;
    pilot.mode = PilotMode::Route;
    resetProgress(pilot, now);
}

// The route as planned: the cup's run-up held to a knock when the fast hit
// cannot be made at this frame rate.
routes::Route plannedRoute(Autopilot& pilot, size_t index) {
    routes::Route route = routes::table[index];
    if (route.goal == routes::Goal::BreakCup) {
        pilot.slowCup = !fastCupPossible(gameState().timing.frameFactor, recentFrameRate(pilot));
        if (pilot.slowCup)
            for (routes::Waypoint& w : route.waypoints) w.speed = std::min(w.speed, slowKnockSpeed);
    }
    // The jump's run-in: at 650 the car reaches the television's jump cube at
    // every frame rate from 15 to 144 per second; below, how high it flies
    // depends on the frames, so a missed jump is tried again slower, then faster.
    if (route.goal == routes::Goal::TvJump)
        for (routes::Waypoint& w : route.waypoints)
            if (w.speed == tableJumpRunIn) w.speed = jumpRunIns[pilot.tries % std::size(jumpRunIns)];
    return route;
}

void beginRoute(Autopilot& pilot, double now) {
    followPlan(pilot, plannedRoute(pilot, pilot.route), now);
    pilot.atStart = viewAtRouteStart();
    pilot.routeStart = now;
    pilot.tries = 0;
    pilot.underway = false;
    pilot.startChecked = false;
    pilot.remeasured = false;
}

// In the close-ups the driving keys work the fixture: the radio's dial goes
// to the station with the left key (and back with the right); the record is kept at its speed with the
// forward key.
bool fixtureKeys(PilotKeys& keys) {
    const MissionState& state = missionState();
    if (state.radioMode) {
        // The dial keeps turning until the next input step sees the key let
        // go; at high frame rates it overshoots, so it is brought back too.
        keys.left = state.dialPosition > -179;
        keys.right = state.dialPosition < -181;
        return true;
    }
    if (state.recordMode) {
        keys.forward = state.recordSpeed < 1.0;
        return true;
    }
    return false;
}

// The cup's run-up and the jump cannot be tried twice: a cat's paw in the
// middle of them costs speed (the dodge is the back key) and, in a real
// window, frames. Before either, a player waits for a paw that is due soon.
constexpr double calmNeeded = 25;

bool needsCalm(const routes::Route& route) {
    return route.goal == routes::Goal::BreakCup || route.goal == routes::Goal::TvJump;
}

bool pawDueWithin(const PawEvent& paw, double now, double seconds) {
    return paw.active || (paw.phaseStart != 0 && now + seconds > paw.phaseStart + tuning::pawInterval);
}

// Standing still, dodging the paw when it comes.
PilotKeys standStill(const GameState& g) {
    PilotKeys keys;
    keys.brake = g.car.speed != 0;
    if (g.paw.active && !g.paw.dodged) keys.back = true;
    return keys;
}

// The car's front axle midpoint and the surface its front wheels stand on.
struct CarPlace {
    double x, z, level;
};

CarPlace carPlace(const CarState& car) {
    const double t = car.heading * tuning::pi / 180.0;
    const double forward = tuning::wheelForward, right = tuning::wheelRight / 2;
    return {car.x + forward * std::sin(t) + right * std::cos(t), car.z - forward * std::cos(t) + right * std::sin(t),
            car.wheelHeights[FrontRight] - static_cast<double>(tuning::probeOffset)};
}

// The way from where the car is back to where the route is taken up, then
// the rest of the route. False when there is none.
bool planWayBack(Autopilot& pilot, double now) {
    if (!pilot.graph) pilot.graph = std::make_shared<const roomgraph::Graph>(roomgraph::buildGraph());
    const roomgraph::Graph& graph = *pilot.graph;
    const Rejoin rejoin = rejoinFor(graph, pilot.route);
    if (!rejoin.possible) return false;
    const CarPlace at = carPlace(gameState().car);
    const roomgraph::Way way = roomgraph::shortestWay(graph, at.x, at.z, at.level, rejoin.x, rejoin.z, rejoin.level);
    if (!way.found) return false;
    routes::Route plan = plannedRoute(pilot, pilot.route);
    std::vector<routes::Waypoint> waypoints;
    if (!way.direct) {
        const roomgraph::Node& first = graph.nodes[way.first];
        waypoints.push_back({first.x, first.z, roomgraph::linkSpeed, 4});
        for (size_t l : way.links) {
            const roomgraph::Link& link = graph.links[l];
            const roomgraph::Node& to = graph.nodes[link.to];
            waypoints.push_back({to.x, to.z, link.speed, link.radius});
        }
    }
    waypoints.push_back({rejoin.x, rejoin.z, roomgraph::linkSpeed, 3});
    waypoints.insert(waypoints.end(), rejoin.leadIn.begin(), rejoin.leadIn.end());
    for (size_t w = rejoin.resumeAt; w < plan.waypoints.size(); ++w) waypoints.push_back(plan.waypoints[w]);
    plan.waypoints = waypoints;
    followPlan(pilot, plan, now);
    return true;
}

// How much slower than the calibrated rate the frames come: the car covers
// that much less ground per second than the routes were timed for.
double slowdown(const Autopilot& pilot) {
    const double calibrated = gameState().timing.targetFrameRate;
    const double seen = recentFrameRate(pilot);
    if (calibrated <= 0 || seen <= 0) return 1.0;
    return std::max(1.0, calibrated / seen);
}

// Backing out of whatever stopped the car, as a player wiggles free of a
// corner: back and forth with the wheels turned, each way in turn, until the
// car has got clear or every move has been tried.
struct WiggleMove {
    bool back, left;
};
constexpr WiggleMove wiggle[] = {{true, false}, {false, true}, {true, true}, {false, false}};
constexpr double wiggleMoveTime = 1.0;
constexpr double clearDistance = 4.0;

PilotKeys backOutKeys(const Autopilot& pilot, const CarState& car, double now) {
    const size_t move = std::min<size_t>(std::size(wiggle) - 1,
                                         static_cast<size_t>((now - pilot.attemptStart) / pilot.backOutMoveTime));
    const WiggleMove& m = wiggle[move];
    PilotKeys keys;
    if (m.back) {
        if (car.speed > 60)
            keys.brake = true;
        else
            keys.back = car.speed > -250;
    } else {
        if (car.speed < -60)
            keys.brake = true;
        else
            keys.forward = car.speed < 250;
    }
    (m.left ? keys.left : keys.right) = true;
    return keys;
}

bool backOutDone(const Autopilot& pilot, const CarState& car, double now) {
    if (now >= pilot.backOutUntil) return true;
    // Clear once it has moved off, and at least one move backwards was made.
    return now > pilot.attemptStart + pilot.backOutMoveTime &&
           std::hypot(car.x - pilot.backOutFromX, car.z - pilot.backOutFromZ) > clearDistance;
}

// Farther from a route's start than the routes' chaining allows.
bool farFromStart(const routes::Route& route, const CarState& car) {
    constexpr double chainingSlack = 8;
    return std::hypot(car.x - route.start.x, car.z - route.start.z) > chainingSlack;
}

void giveUp(Autopilot& pilot, const std::string& why) {
    pilot.gaveUp = true;
    pilot.failure =
        std::string(routes::table[pilot.route].name) + ": " + why + "; " + describeCar(gameState().car, pilot.follower);
}

// Something went wrong on the route: back out and try again, then find the
// way back, a few times; then give up.
void recover(Autopilot& pilot, double now, const std::string& reason, bool mishap) {
    const routes::Route& route = routes::table[pilot.route];
    const CarState& car = gameState().car;
    if (!pilot.recover || pilot.tries >= triesPerRoute) {
        const std::string tries = pilot.recover ? " after " + std::to_string(pilot.tries) + " tries" : "";
        giveUp(pilot, reason + tries);
        return;
    }
    ++pilot.tries;
    // A car put somewhere else has nothing to back out of; after a try at
    // the approach has failed, the way back is next.
    // Wheels down in the rock under the room: the car is inside something
    // it cannot drive out of (a missed jump ends there). A player presses Z.
    const bool inside =
        std::min(car.wheelHeights[FrontRight], car.wheelHeights[RearRight]) < lowestSurface + tuning::probeOffset;
    // The third try after the approach and the way back have both failed
    // starts over from the start too: the car may hang on an edge it cannot
    // wiggle off.
    const bool reset = !mishap && (inside || pilot.tries == 3);
    const bool wayBack = mishap || reset || pilot.tries % 2 == 0;
    pilot.resetDue = reset;
    pilot.recoveries.push_back({route.name, reason,
                                pilot.resetDue ? "reset and way back"
                                : wayBack      ? "way back"
                                               : "back out",
                                now, car.x, car.z});
    static const bool trace = std::getenv("AUTOPILOT_TRACE") != nullptr;
    if (trace)
        std::cerr << now << " recovery: " << route.name << ": " << reason << " -> " << pilot.recoveries.back().action
                  << '\n';
    pilot.mode = PilotMode::BackOut;
    pilot.backOutMoveTime = wiggleMoveTime * slowdown(pilot);
    pilot.backOutUntil = now + (mishap || pilot.resetDue ? 0 : pilot.backOutMoveTime * std::size(wiggle));
    pilot.backOutFromX = car.x;
    pilot.backOutFromZ = car.z;
    pilot.travelAfterBackOut = wayBack;
    pilot.attemptStart = now;
    resetProgress(pilot, now);
}

// After backing out: the approach again (aiming at the waypoint before the
// one missed), or the way back.
void endBackOut(Autopilot& pilot, double now) {
    if (pilot.travelAfterBackOut) {
        if (!planWayBack(pilot, now)) {
            // No way from here: try the approach once more from where the car is.
            pilot.mode = PilotMode::Route;
            pilot.attemptStart = now;
            resetProgress(pilot, now);
        }
        return;
    }
    if (pilot.follower.next > 0) --pilot.follower.next;
    pilot.follower.backingUntil = -1;
    pilot.mode = PilotMode::Route;
    pilot.attemptStart = now;
    resetProgress(pilot, now);
}

// Watches for no progress: the distance to the waypoint aimed at must keep
// shrinking (or the waypoint must be passed).
bool stalled(Autopilot& pilot, double now) {
    const CarPlace at = carPlace(gameState().car);
    const routes::Waypoint& w = pilot.plan.waypoints[pilot.follower.next];
    const double d = std::hypot(w.x - at.x, w.z - at.z);
    if (pilot.follower.next != pilot.progressWaypoint || d < pilot.bestDistance - 1.0) {
        pilot.progressWaypoint = pilot.follower.next;
        pilot.bestDistance = d;
        pilot.lastProgress = now;
    }
    return now > pilot.lastProgress + stallTime * slowdown(pilot);
}

}  // namespace

PilotKeys decideKeys(Autopilot& pilot, double now) {
    PilotKeys keys;
    const GameState& g = gameState();
    noteFrame(pilot, now);
    if (hud().endScreen >= 1 && hud().endScreen <= 3 && hud().allRewardsEarned) pilot.won = true;
    if (pilot.route >= routes::table.size() && !pilot.won && now > pilot.routeStart + 5) {
        pilot.gaveUp = true;
        pilot.failure = "every route driven, but no winning end screen";
    }
    if (pilot.won || pilot.gaveUp) return standStill(g);
    if (pilot.route >= routes::table.size()) return keys;
    if (!pilot.started) {
        pilot.started = true;
        beginRoute(pilot, now);
    }
    pilot.follower.route = &pilot.plan;
    // Goals met (several at once when a route ends inside the next one's goal).
    bool goalMet = false;
    for (;;) {
        const routes::Route& current = routes::table[pilot.route];
        bool met = routeGoalMet(current, pilot.atStart, pilot.slowCup);
        // A fast hit planned but the cup broken slowly all the same: it cannot be tried again.
        if (!met && current.goal == routes::Goal::BreakCup && missionProgress().flags[CupBroken]) {
            pilot.cupKnockedSlowly = met = true;
        }
        if (!met) break;
        goalMet = true;
        pilot.done.push_back({current.name, now, hud().score, g.car.x, g.car.z, g.car.heading});
        if (++pilot.route == routes::table.size()) {
            pilot.routeStart = now;
            return keys;
        }
        beginRoute(pilot, now);
    }
    const routes::Route& route = routes::table[pilot.route];
    // The car put somewhere else (the paw's strike, a reset) is a mishap.
    // At a few frames per second a fast car covers many units in one frame;
    // only a jump well beyond that counts.
    const double oneFrame = std::abs(g.car.speed) * tuning::speedToDistance / g.timing.frameFactor;
    const bool moved = pilot.havePlace && !pilot.resetTapped &&
                       std::hypot(g.car.x - pilot.lastX, g.car.z - pilot.lastZ) > 15 + 2 * oneFrame;
    pilot.resetTapped = false;
    pilot.havePlace = true;
    pilot.lastX = g.car.x;
    pilot.lastZ = g.car.z;

    // Frames much slower than the game measured at its start move the car
    // that much slower in real time: the jump's boost runs out before the
    // television, run-ups fall short. Before a route the autopilot has the
    // game measure again (and waits for it), as it does after F8.
    if (!pilot.underway && pilot.recover && !pilot.remeasured && !g.timing.calibrating &&
        recentFrameRate(pilot) < remeasureBelow * g.timing.targetFrameRate) {
        pilot.remeasured = true;
        keys = standStill(g);
        keys.remeasure = true;
        return keys;
    }
    // Waiting before a route: it starts (and its time limit counts) when the wait ends.
    if (!pilot.underway &&
        (g.timing.calibrating || (pilot.route == pilot.waitBeforeRoute && g.clock.gameTime < pilot.waitUntilGameTime) ||
         (needsCalm(route) && pawDueWithin(g.paw, now, calmNeeded)))) {
        const bool remeasured = pilot.remeasured;
        beginRoute(pilot, now);
        pilot.remeasured = remeasured;
        return standStill(g);
    }
    pilot.underway = true;
    // The route starts where the one before it usually ends; a car that
    // finished that one elsewhere (after a recovery, at another frame rate)
    // first goes to where this route is taken up.
    if (!pilot.startChecked) {
        pilot.startChecked = true;
        if (pilot.recover && !route.start.reset && farFromStart(route, g.car) && planWayBack(pilot, now))
            pilot.recoveries.push_back(
                {route.name, "the car is not where the route starts", "way back", now, g.car.x, g.car.z});
    }

    const bool inCloseUp = g.camera.closeUp || missionState().radioMode || missionState().recordMode;
    if (moved && !goalMet) {
        recover(pilot, now, "the car was put elsewhere", true);
    } else if (pilot.mode == PilotMode::Route && !inCloseUp) {
        if (now > pilot.attemptStart + route.timeLimit * slowdown(pilot)) {
            recover(pilot, now, "no goal after " + std::to_string(static_cast<int>(now - pilot.attemptStart)) + " s",
                    false);
        } else if (pilot.recover && stalled(pilot, now)) {
            recover(pilot, now, "no progress for " + std::to_string(static_cast<int>(now - pilot.lastProgress)) + " s",
                    false);
        }
    }
    if (pilot.gaveUp) return standStill(g);

    if (pilot.resetDue) {
        // Z now; the way back is planned from the start in the next frame.
        pilot.resetDue = false;
        pilot.resetTapped = true;
        keys.reset = true;
        return keys;
    }
    if (pilot.mode == PilotMode::BackOut) {
        if (backOutDone(pilot, g.car, now))
            endBackOut(pilot, now);
        else
            keys = backOutKeys(pilot, g.car, now);
    }
    if (pilot.mode == PilotMode::Route && !fixtureKeys(keys)) keys = steer(pilot.follower, g.car, now);
    // The paw coming down: the back key makes it slide aside and miss.
    if (g.paw.active && !g.paw.dodged) {
        keys.back = true;
        keys.forward = false;
    }
    // AUTOPILOT_TRACE=1 prints the car's state every frame, for working on a route.
    static const bool trace = std::getenv("AUTOPILOT_TRACE") != nullptr;
    if (trace) std::cerr << now << " " << route.name << ": " << describeCar(g.car, pilot.follower) << '\n';
    return keys;
}
