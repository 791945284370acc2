// Mission dispatch: once per frame, every target the car's front-axle point
// fires runs its task when the task's own conditions hold; then the glass
// watch and the expiry of the jump boost and of the TV-jump window. Depends on
// the car state, the frame factor and the tasks.
#include <string_view>

#include "gameplay/game_state.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"
#include "platform/platform.h"

namespace {

// Runs the task of one fired target; `result` takes the jump step's answer.
void runTarget(const MissionTarget& target, double heading, double f, bool& result) {
    const MissionProgress& progress = missionProgress();
    const MissionState& state = missionState();
    const CarState& car = gameState().car;
    const std::string_view name = target.name;

    if (name == "reached lamp") {
        lampSwitch();
    } else if (name == "reached radio") {
        if (!progress.flags[RadioTuned]) radioStep();
    } else if (name == "reached lp") {
        // The record player is only worked facing it.
        if (heading > 200 && heading < 220 && !progress.flags[RecordPlayed]) recordStep(f);
    } else if (name == "reached H") {
        letterStep(1);
    } else if (name == "reached E") {
        letterStep(2);
    } else if (name == "reached L") {
        letterStep(3);
    } else if (name == "reached P") {
        letterStep(4);
    } else if (name == "reached laptop") {
        letterStep(0);
    } else if (name == "reached phone") {
        deliverNumber();
    } else if (name == "phone number 1" || name == "phone number 2" || name == "phone number 3") {
        const int k = name.back() - '0';
        // One note at a time, and a delivered note cannot be taken again.
        if (!progress.flags[NumbersDelivered] && state.heldNumber == 0 && !state.delivered[k - 1]) pickUpNumber(k);
    } else if (name == "reached cup") {
        cupStep();
    } else if (name == "reached tv") {
        televisionSwitch();
    } else if (name == "reached jump") {
        // The ramp launches only towards the switched-on screen.
        if (progress.flags[TvOn] && car.speed > 0 && heading > 0 && heading < 40) jumpStep(false);
    } else if (name == "reached tv jump") {
        if (state.tvJumpWindowStart != 0.0) result = jumpStep(true);
    } else if (name == "reached heart") {
        result = jumpStep(true);
    } else if (name == "reached book") {
        bookStep(f);
    }
    // "reached H2", "reached lamp B" and "reached glass" have no task.
}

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
    if (state.boostStartTime != 0.0 && now > state.boostStartTime + 1.3) {
        // A teleport may already have ended the boost.
        if (car.boostLevel != 0) {
            car.speed = car.speed / car.boostLevel;
            car.accelerationStep = 50;
            car.topSpeed = 1000;
            car.boosted = false;
            car.boostLevel = 0;
        }
        state.boostStartTime = 0.0;
    }
    if (state.tvJumpWindowStart != 0.0 && now > state.tvJumpWindowStart + 2.0) state.tvJumpWindowStart = 0.0;
}

}  // namespace

double missionNow() { return platform::getTime(); }

bool dispatchMissions(double x, double y, double z, double heading) {
    // Taken once at entry: the animations a task starts keep this frame factor.
    const double f = gameState().timing.frameFactor;
    bool result = false;
    for (MissionTarget& target : missionTable().targets) {
        if (targetFires(target, x, y, z)) runTarget(target, heading, f, result);
    }
    watchGlass();
    const double now = missionNow();
    expireJumpTimers(now);
    return result;
}

bool jumpArmed() { return missionState().jumpArmed; }
