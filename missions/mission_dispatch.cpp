// Mission dispatch: once per frame, every target the car's front-axle point
// fires runs its task (the table holds each target's task with its
// conditions); then the glass watch and the expiry of the jump boost and of
// the TV-jump window. Depends on the car state, the frame factor and the
// tasks.
#include "gameplay/game_state.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"
#include "platform/platform.h"

namespace {

// The ramp's boost lasts this long, and the screen takes the car within this
// long of the ramp.
constexpr double boostSeconds = 1.3;
constexpr double tvJumpWindowSeconds = 2.0;

// A landed glass breaks for good one second later.
void watchGlass() {
    MissionState& state = missionState();
    if (missionProgress().flags[GlassBroken]) return;
    if (state.glassLanded) {
        glassCompletionStep();
        return;
    }
    for (const ObjectAnimation& animation : objectAnimations()) {
        if (animation.landed) {
            state.glassLanded = true;
            return;
        }
    }
}

void expireJumpTimers(double now) {
    MissionState& state = missionState();
    CarState& car = gameState().car;
    if (state.boostStartTime != 0.0 && now > state.boostStartTime + boostSeconds) {
        // A teleport may already have ended the boost.
        if (car.boostLevel != 0) {
            car.speed = car.speed / car.boostLevel;
            car.accelerationStep = tuning::accelerationStep;
            car.topSpeed = tuning::topSpeed;
            car.boosted = false;
            car.boostLevel = 0;
        }
        state.boostStartTime = 0.0;
    }
    if (state.tvJumpWindowStart != 0.0 && now > state.tvJumpWindowStart + tvJumpWindowSeconds)
        state.tvJumpWindowStart = 0.0;
}

}  // namespace

double missionNow() { return platform::getTime(); }

bool dispatchMissions(double x, double y, double z, double heading) {
    // Taken once at entry: the animations a task starts keep this frame factor.
    const double f = gameState().timing.frameFactor;
    bool result = false;
    for (MissionTarget& target : missionTable().targets) {
        if (targetFires(target, x, y, z) && target.task && target.task({heading, f, target.argument})) result = true;
    }
    watchGlass();
    const double now = missionNow();
    expireJumpTimers(now);
    return result;
}

bool jumpArmed() { return missionState().jumpArmed; }
