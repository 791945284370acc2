// The autopilot's plan: the routes in order, the close-ups, the paw.
// Depends on autopilot.h, the game state, the missions and the HUD.
#include "tools/autopilot/autopilot.h"

#include <cstdlib>
#include <iostream>

#include "core/game_state.h"
#include "missions/missions.h"
#include "render/hud.h"

RouteStartView viewAtRouteStart() {
    RouteStartView view;
    view.lettersPlaced = missionState().lettersPlaced;
    view.heldNumber = missionState().heldNumber;
    view.score = hud().score;
    return view;
}

bool routeGoalMet(const routes::Route& route, const RouteStartView& at) {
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
    // Only the fast, aimed hit scores 150.
    case Goal::BreakCup: return progress.flags[CupBroken] && hud().score - at.score == 150;
    case Goal::TvOn: return progress.flags[TvOn];
    case Goal::JumpBoost: return car.boostLevel != 0 && state.boostStartTime != 0;
    case Goal::TvJump: return state.jumpArmed;
    case Goal::Heart: return progress.flags[JumpDone] && !state.jumpArmed;
    case Goal::Book: return progress.flags[BookToppled];
    }
    return false;
}

namespace {

void beginRoute(Autopilot& pilot, double now) {
    pilot.follower = followRoute(routes::table[pilot.route]);
    pilot.atStart = viewAtRouteStart();
    pilot.routeStart = now;
    pilot.underway = false;
}

// In the close-ups the driving keys work the fixture: the radio's dial goes
// to the station with the left key; the record is kept at its speed with the
// forward key.
bool fixtureKeys(PilotKeys& keys) {
    const MissionState& state = missionState();
    if (state.radioMode) {
        keys.left = state.dialPosition > -180;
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

}  // namespace

PilotKeys decideKeys(Autopilot& pilot, double now) {
    PilotKeys keys;
    const GameState& g = gameState();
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
    // Goals met (several at once when a route ends inside the next one's goal).
    while (routeGoalMet(routes::table[pilot.route], pilot.atStart)) {
        pilot.done.push_back({routes::table[pilot.route].name, now, hud().score, g.car.x, g.car.z, g.car.heading});
        if (++pilot.route == routes::table.size()) {
            pilot.routeStart = now;
            return keys;
        }
        beginRoute(pilot, now);
    }
    const routes::Route& route = routes::table[pilot.route];
    // Waiting before a route: it starts (and its time limit counts) when the wait ends.
    if (!pilot.underway && ((pilot.route == pilot.waitBeforeRoute && g.clock.gameTime < pilot.waitUntilGameTime) ||
                            (needsCalm(route) && pawDueWithin(g.paw, now, calmNeeded)))) {
        beginRoute(pilot, now);
        return standStill(g);
    }
    pilot.underway = true;
    if (now > pilot.routeStart + route.timeLimit) {
        pilot.gaveUp = true;
        pilot.failure = std::string(route.name) + ": no goal after " + std::to_string(static_cast<int>(route.timeLimit)) +
                        " s; " + describeCar(g.car, pilot.follower);
        return keys;
    }

    if (!fixtureKeys(keys)) keys = steer(pilot.follower, g.car, now);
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
